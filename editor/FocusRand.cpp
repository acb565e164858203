/*
 * Draws push buttons as the base style does, then, only when the button has focus, adds a 2-pixel
 * dark blue rectangle 2 pixels inside its rect; all other controls are left to the base style.
 */
#include "editor/FocusRand.h"

#include <QPainter>
#include <QStyleOption>

namespace editor {

// Dark blue: well over 4.5:1 against the light face of a button.
const QColor FocusRand::kKleur(0x0B, 0x4F, 0xB0);

void FocusRand::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element != CE_PushButton || !(option->state & State_HasFocus)) return;
    // save and restore keep the pen, brush and antialiasing the base style had set.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(kKleur, 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(option->rect).adjusted(2, 2, -2, -2));
    painter->restore();
}

}  // namespace editor
