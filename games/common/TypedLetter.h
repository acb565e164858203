#pragma once

#include <QAbstractButton>
#include <array>

#include "games/common/LetterButtons.h"
#include "ui/Controls.h"
#include "ui/Image.h"

// A letter typed on the keyboard plays as a click on that letter's control: through the same
// signal, so the same handler, sound and rules follow, and only when the control would take a
// click (shown and enabled: a round running, the letter not played yet).
namespace games {

// The letter a typed character stands for, 0 for "a" (either case), or -1 for anything else:
// Space, Return, digits, accented letters and control characters play nothing.
int typedLetterIndex(int keyAscii);

// Whether a click on the control would reach it now.
bool takesClick(const QWidget* control);

inline void clickControl(QAbstractButton* button) {
    button->click();
}
inline void clickControl(ui::Label* label) {
    emit label->clicked();
}
inline void clickControl(ui::Image* image) {
    emit image->clicked();
}

// For a screen's key handler: returns whether the key was a letter (then it is used up, played
// or not). A key held down plays once: its repeats are used up without playing.
template <typename Control>
bool playTypedLetter(const std::array<Control*, kLetterCount>& controls, int keyAscii,
                     bool autoRepeat) {
    const int index = typedLetterIndex(keyAscii);
    if (index < 0) return false;
    Control* control = controls[index];
    if (!autoRepeat && control && takesClick(control)) clickControl(control);
    return true;
}

}  // namespace games
