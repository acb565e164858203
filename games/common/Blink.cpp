#include "games/common/Blink.h"

#include "ui/Controls.h"

namespace games {

QColor blinkColor(QColor current) {
    return current == kBlinkBlue ? kBlinkRed : kBlinkBlue;
}

void blink(ui::Label* label) {
    label->setForeColor(blinkColor(label->foreColor()));
}

}  // namespace games
