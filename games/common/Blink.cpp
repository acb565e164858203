#include "games/common/Blink.h"

#include "ui/Controls.h"

namespace games {

QColor blinkColor(QColor current) {
    return alternateColor(current, kBlinkBlue, kBlinkRed);
}

QColor alternateColor(QColor current, QColor first, QColor second) {
    return current == first ? second : first;
}

void blink(ui::Label* label) {
    label->setForeColor(blinkColor(label->foreColor()));
}

}  // namespace games
