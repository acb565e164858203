#include "games/common/Blink.h"

#include "ui/Controls.h"

namespace games {

QColor blinkColor(QColor current) {
    return current == kBlinkBlue ? kBlinkRed : kBlinkBlue;
}

void blink(ui::Label* label) {
    label->setForeColor(blinkColor(label->foreColor()));
}

void blink(ui::Label* label, QColor first, QColor second) {
    label->setForeColor(label->foreColor() == first ? second : first);
}

}  // namespace games
