// The little steam train of game 2, 585 x 450 twips: three frames running right ("trein4b.gif"
// to "trein6b.gif") and the same mirrored running left ("trein1b.gif" to "trein3b.gif"). The
// wheels turn and the smoke drifts back from frame to frame.

#include <cmath>
#include <numbers>

#include "Cartoon.h"
#include "Drawings.h"

namespace pictures {

using namespace cartoon;

namespace {

constexpr qreal kWidth = 585;
constexpr qreal kHeight = 450;
constexpr qreal kThin = 16;  // outlines stay fine on so small a picture

void wheel(QPainter& p, QPointF centre, qreal radius, qreal turn) {
    outlined(p, ellipse(centre, radius, radius), QColor(0xFF, 0xC8, 0x2E), kThin);
    for (int i = 0; i < 3; ++i) {
        const qreal a = turn + std::numbers::pi * i / 3;
        const QPointF d(std::cos(a) * radius * 0.8, std::sin(a) * radius * 0.8);
        line(p, centre - d, centre + d, kInk, 12);
    }
    outlined(p, ellipse(centre, radius * 0.22, radius * 0.22), QColor(0xE0, 0x3A, 0x3A), 8);
}

void puff(QPainter& p, QPointF centre, qreal radius) {
    outlined(p, ellipse(centre, radius, radius * 0.85), QColor(0xF4, 0xF4, 0xFA), 10,
             QColor(0x9A, 0x9A, 0xB0));
}

}  // namespace

void steamTrain(QPainter& p, int frame) {
    // Smoke first, so the chimney stands in front of it.
    const qreal drift = frame * 45;
    puff(p, QPointF(440 - drift, 95 - frame * 12), 48);
    puff(p, QPointF(330 - drift, 60 - frame * 8), 40 - frame * 4);
    if (frame > 0) puff(p, QPointF(420 - frame * 20, 120), 26 + frame * 6);

    // Chassis and cow-catcher.
    outlined(p, roundedRect(QRectF(25, 318, 520, 44), 12), QColor(0x4A, 0x3A, 0x5C), kThin);
    QPainterPath catcher;
    catcher.moveTo(540, 322);
    catcher.lineTo(575, 430);
    catcher.lineTo(520, 430);
    catcher.closeSubpath();
    outlined(p, catcher, QColor(0xFF, 0xC8, 0x2E), kThin);

    // Boiler with its dome, the chimney and the lamp.
    outlined(p, roundedRect(QRectF(215, 180, 320, 148), 60), QColor(0xFF, 0x4D, 0x4D), kThin);
    line(p, QPointF(300, 186), QPointF(300, 322), QColor(0xFF, 0xC8, 0x2E), 16);
    line(p, QPointF(420, 186), QPointF(420, 322), QColor(0xFF, 0xC8, 0x2E), 16);
    outlined(p, roundedRect(QRectF(340, 140, 70, 60), 30), QColor(0xFF, 0xC8, 0x2E), kThin);
    outlined(p, roundedRect(QRectF(455, 105, 56, 82), 8), QColor(0x4A, 0x3A, 0x5C), kThin);
    outlined(p, roundedRect(QRectF(440, 88, 86, 30), 10), QColor(0x4A, 0x3A, 0x5C), kThin);
    outlined(p, ellipse(QPointF(538, 230), 22, 22), QColor(0xFF, 0xF3, 0x9A), kThin);

    // The cab, with a window and its roof.
    outlined(p, roundedRect(QRectF(40, 110, 195, 220), 14), QColor(0x3D, 0x8B, 0xFF), kThin);
    outlined(p, roundedRect(QRectF(78, 150, 118, 82), 12), QColor(0xD8, 0xF2, 0xFF), kThin);
    outlined(p, roundedRect(QRectF(22, 82, 232, 42), 14), QColor(0xC0, 0x2E, 0x2E), kThin);

    // Three wheels; the spokes turn a little with every frame.
    const qreal turn = frame * std::numbers::pi / 9;
    wheel(p, QPointF(135, 372), 70, turn);
    wheel(p, QPointF(300, 385), 56, turn * 1.25);
    wheel(p, QPointF(440, 385), 56, turn * 1.25);
    line(p, QPointF(135, 372) + QPointF(std::cos(turn) * 40, std::sin(turn) * 40),
         QPointF(440, 385) + QPointF(std::cos(turn) * 32, std::sin(turn) * 32),
         QColor(0xB0, 0xB0, 0xC0), 14);
}

namespace {

template <int Frame, bool Right>
void trainFrame(QPainter& p) {
    if (!Right) {
        p.translate(kWidth, 0);
        p.scale(-1, 1);
    }
    // A little smaller about its bottom centre, so the wheels and the cow-catcher stay whole.
    p.translate(kWidth / 2, kHeight);
    p.scale(0.96, 0.96);
    p.translate(-kWidth / 2, -kHeight - 14);
    steamTrain(p, Frame);
}

}  // namespace

void drawTrainLeft1(QPainter& p) {
    trainFrame<0, false>(p);
}
void drawTrainLeft2(QPainter& p) {
    trainFrame<1, false>(p);
}
void drawTrainLeft3(QPainter& p) {
    trainFrame<2, false>(p);
}
void drawTrainRight1(QPainter& p) {
    trainFrame<0, true>(p);
}
void drawTrainRight2(QPainter& p) {
    trainFrame<1, true>(p);
}
void drawTrainRight3(QPainter& p) {
    trainFrame<2, true>(p);
}

}  // namespace pictures
