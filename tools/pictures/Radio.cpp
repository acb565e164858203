// radio.gif, a decoration under game 1's letters: an old radio playing a tune.

#include "Cartoon.h"
#include "Drawings.h"

namespace pictures {

using namespace cartoon;

namespace {

void radio(QPainter& p) {
    // Antenna first, behind the cabinet.
    line(p, QPointF(1250, 330), QPointF(1545, 110), kInk, 50);
    outlined(p, ellipse(QPointF(1555, 105), 50, 50), QColor(0xFF, 0xD9, 0x3D), kLine * 0.6);

    QPainterPath cabinet;
    cabinet.moveTo(230, 1010);
    cabinet.lineTo(230, 560);
    cabinet.cubicTo(230, 150, 1570, 150, 1570, 560);
    cabinet.lineTo(1570, 1010);
    cabinet.closeSubpath();
    outlined(p, cabinet, QColor(0xE8, 0x4A, 0x4A));
    outlined(p, roundedRect(QRectF(330, 430, 1140, 500), 60), QColor(0xFF, 0xF1, 0xD0),
             kLine * 0.8);

    // Speaker with its cloth grille.
    const QPointF speaker(620, 680);
    outlined(p, ellipse(speaker, 210, 210), QColor(0xC9, 0x8B, 0x4E), kLine * 0.8);
    p.save();
    p.setClipPath(ellipse(speaker, 200, 200));
    for (qreal y = speaker.y() - 180; y < speaker.y() + 200; y += 60)
        line(p, QPointF(speaker.x() - 220, y), QPointF(speaker.x() + 220, y),
             QColor(0x8A, 0x55, 0x25), 22);
    p.restore();

    // Tuning dial with its needle, and two knobs.
    outlined(p, roundedRect(QRectF(930, 490, 460, 190), 50), QColor(0xFF, 0xE0, 0x6A), kLine * 0.7);
    for (qreal x = 980; x < 1360; x += 60) line(p, QPointF(x, 520), QPointF(x, 575), kInk, 14);
    line(p, QPointF(1140, 505), QPointF(1185, 665), QColor(0xE0, 0x20, 0x20), 26);
    for (QPointF at : {QPointF(1030, 810), QPointF(1290, 810)}) {
        outlined(p, ellipse(at, 95, 95), QColor(0x4D, 0x96, 0xFF), kLine * 0.7);
        line(p, at, at + QPointF(0, -70), kInk, 24);
    }
    // Little feet.
    for (qreal x : {380.0, 1420.0})
        outlined(p, roundedRect(QRectF(x - 70, 1000, 140, 60), 25), kInk, 0);
}

}  // namespace

void drawRadio(QPainter& p) {
    radio(p);
    // The tune flies out to the right, along the top: game 1's clock digits stand on the
    // lower half of this strip and must stay readable.
    QPainterPath wave;
    wave.moveTo(1650, 430);
    wave.cubicTo(2100, 150, 2600, 420, 3100, 250);
    wave.cubicTo(3500, 120, 3800, 330, 4100, 200);
    p.save();
    p.setPen(QPen(QColor(0xFF, 0xB0, 0x20), 26, Qt::DashLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);
    p.restore();
    musicNote(p, QPointF(1800, 370), 115, QColor(0xFF, 0x4D, 0x8A));
    musicNote(p, QPointF(2350, 380), 105, QColor(0x3D, 0x8B, 0xFF), true);
    musicNote(p, QPointF(3100, 370), 115, QColor(0x4C, 0xB8, 0x3A));
    musicNote(p, QPointF(3600, 380), 105, QColor(0xB0, 0x5C, 0xFF), true);
    star(p, QPointF(2900, 110), 80, QColor(0xFF, 0xD9, 0x3D));
    star(p, QPointF(4020, 380), 70, QColor(0xFF, 0x9F, 0x45));
    star(p, QPointF(2100, 110), 60, QColor(0xFF, 0x9F, 0x45));
}

}  // namespace pictures
