// Galgje9.jpg stands where game 2's gallows frame will appear, until the first wrong letter:
// a sunny meadow where the figure waves good luck.

#include "Cartoon.h"
#include "Drawings.h"

namespace pictures {

using namespace cartoon;

void drawWaitingMeadow(QPainter& p) {
    const QRectF all(0, 0, 5655, 6225);
    Dice dice(9);

    sky(p, all, QColor(0xD8, 0xF0, 0xFF), QColor(0xA8, 0xDC, 0xFA));
    sun(p, QPointF(4750, 850), 430);
    cloud(p, QPointF(1500, 900), 1300);
    hill(p, QRectF(-1500, 3600, 6000, 3000), 3900, QColor(0x9B, 0xD8, 0x6A));
    hill(p, QRectF(2500, 3500, 5000, 3000), 3750, QColor(0x86, 0xCC, 0x5A));
    QPainterPath front;
    front.moveTo(-50, 4700);
    front.cubicTo(1800, 4500, 3800, 4850, 5700, 4600);
    front.lineTo(5700, 6300);
    front.lineTo(-50, 6300);
    front.closeSubpath();
    outlined(p, front, QColor(0x5C, 0xBE, 0x45), kLine, QColor(0x3C, 0x8E, 0x2E));

    happyFigure(p, QPointF(3300, 1900), 0.75, true);
    speechBubble(p, QRectF(500, 1900, 2500, 900), QPointF(3100, 2500), QStringLiteral("Succes !"),
                 boldFont(420), QColor(0xC0, 0x00, 0x00));

    grassTufts(p, QRectF(0, 5000, 5655, 1200), 30, QColor(0x3E, 0x9A, 0x34), dice);
    flowers(p,
            {QPointF(500, 5900), QPointF(1400, 5600), QPointF(2300, 6000), QPointF(4200, 5700),
             QPointF(5200, 6000)},
            220);
}

}  // namespace pictures
