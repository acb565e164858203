// Galgje4.jpg, at (240, 240) on the game screen: sky and meadow behind the gallows and figure.
// Drawn in screen twips; the sky where the figure hangs stays plain so the figure stands out.

#include "Cartoon.h"
#include "Drawings.h"

namespace pictures {

using namespace cartoon;

void drawLandscape(QPainter& p) {
    p.translate(-240, -240);
    const QRectF all(240, 240, 4740, 6120);
    Dice dice(4);

    sky(p, all, QColor(0x4F, 0xAE, 0xF0), QColor(0xC8, 0xEC, 0xFF));
    sun(p, QPointF(660, 700), 230, false);  // its rays end inside the picture
    cloud(p, QPointF(2350, 2900), 1000);
    cloud(p, QPointF(800, 3700), 800);

    hill(p, QRectF(-800, 3900, 4200, 2600), 4150, QColor(0x9B, 0xD8, 0x6A));
    hill(p, QRectF(2200, 4000, 3600, 2400), 4350, QColor(0x86, 0xCC, 0x5A));
    // A tree on the far hill.
    line(p, QPointF(1900, 4330), QPointF(1900, 4050), QColor(0x8A, 0x55, 0x25), 90);
    outlined(p, ellipse(QPointF(1900, 3930), 230, 200), QColor(0x3F, 0xA9, 0x3A), kLine * 0.7);

    // Meadow in front.
    QPainterPath meadow;
    meadow.moveTo(200, 4720);
    meadow.cubicTo(1500, 4600, 3200, 4820, 5020, 4680);
    meadow.lineTo(5020, 6400);
    meadow.lineTo(200, 6400);
    meadow.closeSubpath();
    outlined(p, meadow, QColor(0x5C, 0xBE, 0x45), kLine * 0.8, QColor(0x3C, 0x8E, 0x2E));
    grassTufts(p, QRectF(240, 5000, 4740, 1400), 38, QColor(0x3E, 0x9A, 0x34), dice);
    flowers(p,
            {QPointF(1800, 6200), QPointF(3000, 6280), QPointF(2500, 5950), QPointF(3650, 6050),
             QPointF(4800, 5600)},
            120);
}

}  // namespace pictures
