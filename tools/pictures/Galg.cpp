// Galgje5.gif lies over the landscape at (240, 480); the game draws its figure over both in
// screen twips, so this gallows is drawn in screen twips too and leaves the figure's place free.

#include "Cartoon.h"
#include "Drawings.h"

namespace pictures {

using namespace cartoon;

void drawGallows(QPainter& p) {
    p.translate(-240, -480);

    // The figure's head starts at (3600, 1200) and its feet stand on y = 4920.
    constexpr qreal kRopeX = 3960;
    constexpr qreal kHeadTop = 1200;
    constexpr qreal kDeckTop = 4995;
    constexpr qreal kDeckBottom = 5230;

    // The wooden stage: legs, then the deck with its front edge.
    for (qreal x : {900.0, 2400.0, 4200.0})
        woodBeam(p, roundedRect(QRectF(x, kDeckBottom - 40, 180, 820), 30), true, 70);
    woodBeam(p, roundedRect(QRectF(560, kDeckTop, 4100, kDeckBottom - kDeckTop), 40), false, 80);
    for (qreal x = 1050; x < 4600; x += 700)
        line(p, QPointF(x, kDeckTop + 30), QPointF(x, kDeckBottom - 30), QColor(0x8A, 0x55, 0x25),
             24);

    gallows(p, {.postFoot = {1130, kDeckTop + 20},
                .postWidth = 330,
                .topY = 760,
                .beamEndX = 4380,
                .ropeX = kRopeX,
                .ropeEndY = kHeadTop + 80});

    // The noose: its loop lies behind where the head appears.
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 72 + kLine * 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawEllipse(QPointF(kRopeX, 1480), 160, 220);
    p.setPen(QPen(QColor(0xE0, 0xBE, 0x72), 72, Qt::SolidLine, Qt::RoundCap));
    p.drawEllipse(QPointF(kRopeX, 1480), 160, 220);
    p.restore();
    for (int coil = 0; coil < 3; ++coil)
        outlined(p, roundedRect(QRectF(kRopeX - 70, 1020 + coil * 70, 140, 62), 28),
                 QColor(0xE0, 0xBE, 0x72), kLine * 0.6);

    // A friendly bird on the beam, small enough that its head stays inside the picture, and
    // some flowers by the stage.
    p.save();
    p.translate(2500, 730);
    p.scale(0.8, 0.8);
    outlined(p, ellipse({0, 0}, 170, 130), QColor(0x4F, 0xA8, 0xFF));
    outlined(p, ellipse({150, -110}, 95, 90), QColor(0x4F, 0xA8, 0xFF));
    QPainterPath beak;
    beak.moveTo(230, -130);
    beak.lineTo(330, -95);
    beak.lineTo(230, -70);
    beak.closeSubpath();
    outlined(p, beak, QColor(0xFF, 0xA5, 0x20), kLine * 0.6);
    outlined(p, ellipse({170, -125}, 22, 26), kInk, 0);
    outlined(p, ellipse({-60, -10}, 95, 55), QColor(0x2D, 0x7F, 0xE0), kLine * 0.6);
    p.restore();
    flower(p, QPointF(450, 6100), 170, QColor(0xFF, 0x5C, 0x8A));
    flower(p, QPointF(4600, 6120), 160, QColor(0xB0, 0x6C, 0xFF));
}

}  // namespace pictures
