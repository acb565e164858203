/*
 * Creates and drives the 26 letter buttons of a game screen. makeLetterButtons places button N
 * either on a grid through letterPlace or wherever the caller's function says, gives it its
 * colour, and sends its click to onClick(N); the grid overload only wraps letterPlace into such a
 * function. keyPlace finds a key's spot in a keyboard-like layout. The other helpers restore
 * visibility and background colours, and lightLetter relies on restLetterColours to clear any
 * earlier highlight before it lights one button.
 */
#include "games/common/LetterButtons.h"

#include "ui/Controls.h"
#include "ui/Events.h"

namespace games {

QString letterOf(int index) {
    // Index 0 to 25 gives 'a' to 'z'; for example, u'a' + 3 is 'd'.
    return QString(QChar(u'a' + index));
}

QRect letterPlace(int index, const LetterGrid& grid) {
    // Example: with perRow 6, index 8 lands in column 2 of row 1.
    const int column = index % grid.perRow;
    const int row = index / grid.perRow;
    return QRect(grid.left + grid.stepX * column, grid.top + grid.stepY * row, grid.width,
                 grid.height);
}

QPoint keyPlace(std::span<const KeyRow> rows, char key, int step) {
    for (const KeyRow& row : rows) {
        const auto column = row.keys.find(key);
        // The column is the key's position in the row's string: with keys "qwerty", the key 'e' is
        // in column 2, at x = left + 2 * step.
        if (column != std::string_view::npos)
            return {row.left + step * static_cast<int>(column), row.top};
    }
    return {};
}

LetterButtons makeLetterButtons(QWidget* parent, const LetterGrid& grid, const ui::FontSpec& font,
                                const std::function<QColor(int index)>& colorOf,
                                const std::function<void(int index)>& onClick) {
    return makeLetterButtons(
        parent, [&grid](int i) { return letterPlace(i, grid); }, font, colorOf, onClick);
}

LetterButtons makeLetterButtons(QWidget* parent, const std::function<QRect(int index)>& placeOf,
                                const ui::FontSpec& font,
                                const std::function<QColor(int index)>& colorOf,
                                const std::function<void(int index)>& onClick) {
    LetterButtons buttons{};
    for (int i = 0; i < kLetterCount; ++i) {
        // colorOf(i) is asked once, when the button is made.
        auto* button = new ui::CommandButton(parent, letterOf(i), colorOf(i));
        // Meant for the mouse: a button with the focus would be pressed again by Space or
        // Enter, and one that hides itself would hand the focus to its neighbour.
        button->setFocusPolicy(Qt::NoFocus);
        ui::setTwips(button, placeOf(i));
        ui::setFont(button, font);
        // onClick is copied into the lambda, so the caller's function need not outlive this call,
        // and the button as context object ties the connection to the button.
        QObject::connect(button, &QPushButton::clicked, button, [onClick, i] { onClick(i); });
        buttons[i] = button;
    }
    return buttons;
}

void showAllLetters(const LetterButtons& buttons) {
    for (ui::CommandButton* button : buttons) {
        button->setEnabled(true);
        button->show();
    }
}

void onLetterMouseMove(const LetterButtons& buttons, const std::function<void(int index)>& onMove) {
    for (int i = 0; i < kLetterCount; ++i) ui::onMouseMove(buttons[i], [onMove, i] { onMove(i); });
}

void lightLetter(const LetterButtons& buttons, int index, QColor rest, QColor highlight) {
    restLetterColours(buttons, rest);
    ui::CommandButton* button = buttons.at(index);
    // A disabled button keeps the resting colour it was just given.
    if (button->isEnabled()) button->setBackColor(highlight);
}

void restLetterColours(const LetterButtons& buttons, QColor rest) {
    // Only the buttons that change: a move of the pointer should not repaint all 26.
    for (ui::CommandButton* button : buttons)
        if (button->backColor() != rest) button->setBackColor(rest);
}

}  // namespace games
