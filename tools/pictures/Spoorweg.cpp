// Galgje2.jpg covers game 2's whole screen until a level is chosen. The blinking prompt stands
// at (240, 720) across most of the width, so the top of the sky stays pale and empty.

#include "Cartoon.h"
#include "Drawings.h"

namespace pictures {

using namespace cartoon;

namespace {

void track(QPainter& p, qreal y) {
    const QColor sleeper(0x9A, 0x62, 0x34);
    for (qreal x = -100; x < 12100; x += 420)
        outlined(p, roundedRect(QRectF(x, y - 40, 260, 130), 30), sleeper, 25);
    line(p, QPointF(-50, y), QPointF(12100, y), QColor(0x6E, 0x6E, 0x80), 70);
    line(p, QPointF(-50, y), QPointF(12100, y), QColor(0xB8, 0xB8, 0xC8), 30);
}

void sign(QPainter& p) {
    // The game's number on a signpost beside the track.
    line(p, QPointF(1150, 6950), QPointF(1150, 5200), kInk, 150);
    line(p, QPointF(1150, 6950), QPointF(1150, 5200), QColor(0xD0, 0x92, 0x52), 90);
    const QRectF board(500, 4250, 1300, 1000);
    woodBeam(p, roundedRect(board, 120), false, 140);
    outlinedText(p, QStringLiteral("2"), boldFont(900), board.center(), QColor(0xFF, 0xD9, 0x3D));
}

}  // namespace

void drawTrainOpening(QPainter& p) {
    const QRectF all(0, 0, 12015, 8415);
    Dice dice(22);

    sky(p, all, QColor(0xF4, 0xFB, 0xFF), QColor(0x9C, 0xD6, 0xF6));
    sun(p, QPointF(11080, 1050), 560);  // its rays end inside the picture
    cloud(p, QPointF(2300, 2350), 1700);
    cloud(p, QPointF(6400, 2050), 1300);
    cloud(p, QPointF(9300, 2700), 1000);

    hill(p, QRectF(-1500, 4200, 8000, 4000), 4700, QColor(0x9B, 0xD8, 0x6A));
    hill(p, QRectF(5000, 4000, 8500, 4200), 4400, QColor(0x86, 0xCC, 0x5A));
    QPainterPath front;
    front.moveTo(-50, 6200);
    front.cubicTo(3500, 5950, 8000, 6350, 12100, 6050);
    front.lineTo(12100, 8500);
    front.lineTo(-50, 8500);
    front.closeSubpath();
    outlined(p, front, QColor(0x5C, 0xBE, 0x45), kLine, QColor(0x3C, 0x8E, 0x2E));

    // The gallows on the far hill, small and friendly, with its figure waving beside it.
    gallows(p, {.postFoot = {8300, 4700},
                .postWidth = 240,
                .topY = 2350,
                .beamEndX = 9500,
                .ropeX = 9150,
                .ropeEndY = 3050});
    happyFigure(p, QPointF(9850, 2420), 0.6, true);

    // Letter tiles spell the game's name along the left hill.
    const QString word = QStringLiteral("GALGJE");
    const QColor faces[] = {QColor(0xFF, 0x6B, 0x6B), QColor(0xFF, 0xD9, 0x3D),
                            QColor(0x6B, 0xCB, 0x77), QColor(0x4D, 0x96, 0xFF),
                            QColor(0xC7, 0x7D, 0xFF), QColor(0xFF, 0x9F, 0x45)};
    for (int i = 0; i < word.size(); ++i)
        letterTile(p, QPointF(2350 + i * 820, 3900 + (i % 2 ? 70 : -50)), 740, word.mid(i, 1),
                   faces[i], i % 2 ? 5 : -4);

    track(p, 7150);
    sign(p);
    // The train, four times its size in the game, puffing to the right.
    p.save();
    p.translate(3600, 7150 - 4 * 435);
    p.scale(4, 4);
    steamTrain(p, 1);
    p.restore();

    grassTufts(p, QRectF(0, 7500, 12015, 900), 60, QColor(0x3E, 0x9A, 0x34), dice);
    flowers(p,
            {QPointF(600, 8200), QPointF(2300, 7950), QPointF(4400, 8250), QPointF(6200, 7900),
             QPointF(7900, 8200), QPointF(9700, 7950), QPointF(11300, 8250)},
            200);
}

}  // namespace pictures
