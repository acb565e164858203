/*
 * Swaps a label's text colour between two colours on each call; the one-colour overloads pass dark
 * blue and red to the three-colour ones.
 */
#include "games/common/Blink.h"

#include "ui/Controls.h"

namespace games {

QColor blinkColor(QColor current) {
    return blinkColor(current, kBlinkBlue, kBlinkRed);
}

void blink(ui::Label* label) {
    label->setForeColor(blinkColor(label->foreColor()));
}

QColor blinkColor(QColor current, QColor first, QColor second) {
    // Any colour other than first, an invalid one included, gives first.
    return current == first ? second : first;
}

void blink(ui::Label* label, QColor first, QColor second) {
    label->setForeColor(blinkColor(label->foreColor(), first, second));
}

}  // namespace games
