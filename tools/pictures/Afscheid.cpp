// Galgje1.jpg on the farewell screen: the figure has stepped away from the gallows and waves.

#include "Cartoon.h"
#include "Drawings.h"

namespace pictures {

using namespace cartoon;

void drawFarewell(QPainter& p) {
    const QRectF all(0, 0, 6375, 6015);
    Dice dice(1);

    sky(p, all, QColor(0x6C, 0xC0, 0xF5), QColor(0xFF, 0xEC, 0xC0));
    sun(p, QPointF(5650, 2350), 420);
    cloud(p, QPointF(1500, 700), 1100);

    hill(p, QRectF(-1500, 4200, 6000, 2600), 4450, QColor(0x9B, 0xD8, 0x6A));
    hill(p, QRectF(2800, 4300, 5500, 2600), 4650, QColor(0x86, 0xCC, 0x5A));
    QPainterPath front;
    front.moveTo(-50, 5150);
    front.cubicTo(2000, 4950, 4200, 5250, 6450, 5050);
    front.lineTo(6450, 6100);
    front.lineTo(-50, 6100);
    front.closeSubpath();
    outlined(p, front, QColor(0x5C, 0xBE, 0x45), kLine, QColor(0x3C, 0x8E, 0x2E));
    grassTufts(p, QRectF(0, 5300, 6375, 715), 30, QColor(0x3E, 0x9A, 0x34), dice);

    // The figure got away: nothing hangs from the beam any more, a bird sits on it.
    gallows(p, {.postFoot = {900, 5250},
                .postWidth = 300,
                .topY = 1500,
                .beamEndX = 2700,
                .ropeX = 2350,
                .ropeEndY = 2500,
                .withRope = false});
    bird(p, QPointF(2150, 1400), QColor(0xFF, 0x7A, 0xB8));

    // Feet in the grass of the front field.
    happyFigure(p, QPointF(3350, 2100), 0.85, true);
    speechBubble(p, QRectF(2250, 350, 3300, 950), QPointF(3600, 2050), QStringLiteral("Tot ziens!"),
                 boldFont(560), QColor(0xE0, 0x30, 0x30));

    flowers(p,
            {QPointF(400, 5800), QPointF(1700, 5600), QPointF(2800, 5900), QPointF(5300, 5700),
             QPointF(6000, 5950)},
            180);
}

}  // namespace pictures
