#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <span>
#include <string_view>

#include "ui/Twips.h"

class QWidget;

namespace ui {
class CommandButton;
}

// The 26 letter buttons a .. z, placed in rows.
namespace games {

inline constexpr int kLetterCount = 26;
using LetterButtons = std::array<ui::CommandButton*, kLetterCount>;

// Where button 0 stands, how far apart the buttons are, how many to a row, in twips.
struct LetterGrid {
    int left = 0;
    int top = 0;
    int stepX = 0;
    int stepY = 0;
    int perRow = 6;
    int width = 0;
    int height = 0;
};

// A row of keys as on a keyboard: where its first key stands, in twips, and its keys from left
// to right, each named by a character.
struct KeyRow {
    int left = 0;
    int top = 0;
    std::string_view keys;
};

// Letter N of the alphabet, N = 0 for "a".
QString letterOf(int index);
// Button N at x = left + stepX * (N mod perRow), y = top + stepY * (N div perRow).
QRect letterPlace(int index, const LetterGrid& grid);
// The top left of `key` in the first row that holds it, keys `step` apart within a row; (0, 0)
// when no row holds it.
QPoint keyPlace(std::span<const KeyRow> rows, char key, int step);

LetterButtons makeLetterButtons(QWidget* parent, const LetterGrid& grid, const ui::FontSpec& font,
                                const std::function<QColor(int index)>& colorOf,
                                const std::function<void(int index)>& onClick);
// The same with each button's place (in twips) given by the caller, for layouts not in rows.
LetterButtons makeLetterButtons(QWidget* parent, const std::function<QRect(int index)>& placeOf,
                                const ui::FontSpec& font,
                                const std::function<QColor(int index)>& colorOf,
                                const std::function<void(int index)>& onClick);

// Every button enabled and visible again, for a new word.
void showAllLetters(const LetterButtons& buttons);

// Calls onMove(N) whenever the pointer moves over button N.
void onLetterMouseMove(const LetterButtons& buttons, const std::function<void(int index)>& onMove);
// The pointer over button N: every button back to `rest`, then N in `highlight`. A button that
// cannot be pressed passes the pointer on to the screen, so it does not light up.
void lightLetter(const LetterButtons& buttons, int index, QColor rest, QColor highlight);
// Every button in `rest`, as when the pointer reaches the bare screen; this also gives the black
// buttons of an ended round their colour back, though they stay disabled.
void restLetterColours(const LetterButtons& buttons, QColor rest);

}  // namespace games
