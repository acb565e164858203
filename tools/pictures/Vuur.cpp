// vuur.gif: a merry camp fire for game 5, its flames dancing over two crossed logs.

#include <cmath>
#include <numbers>

#include "Animations.h"
#include "Cartoon.h"

namespace pictures {

using namespace cartoon;

namespace {

constexpr int kPhases = 6;  // frames in one round of the dance
constexpr qreal kBaseY = 1130;

qreal wave(int frame, qreal shift) {
    return std::sin(2 * std::numbers::pi * (frame + shift) / kPhases);
}

// A flame with three tongues: the middle one tallest. Heights sway with the frame.
QPainterPath flame(qreal cx, qreal width, qreal height, int frame, qreal shift) {
    const qreal half = width / 2;
    const qreal sway = wave(frame, shift) * width * 0.06;
    const QPointF leftBase(cx - half, kBaseY);
    const QPointF rightBase(cx + half, kBaseY);
    const QPointF leftTip(cx - half * 0.62 + sway,
                          kBaseY - height * (0.62 + 0.07 * wave(frame, shift + 2)));
    const QPointF middleTip(cx + sway * 1.5,
                            kBaseY - height * (0.94 + 0.06 * wave(frame, shift + 1)));
    const QPointF rightTip(cx + half * 0.62 + sway,
                           kBaseY - height * (0.58 + 0.08 * wave(frame, shift + 4)));
    const QPointF leftDip(cx - half * 0.3, kBaseY - height * 0.36);
    const QPointF rightDip(cx + half * 0.3, kBaseY - height * 0.34);

    QPainterPath path;
    path.moveTo(leftBase);
    path.cubicTo(leftBase + QPointF(-half * 0.25, -height * 0.3),
                 leftTip + QPointF(-half * 0.1, height * 0.25), leftTip);
    path.cubicTo(leftTip + QPointF(half * 0.05, height * 0.2),
                 leftDip + QPointF(-half * 0.1, -height * 0.05), leftDip);
    path.cubicTo(leftDip + QPointF(0, -height * 0.3),
                 middleTip + QPointF(-half * 0.2, height * 0.35), middleTip);
    path.cubicTo(middleTip + QPointF(half * 0.2, height * 0.35),
                 rightDip + QPointF(0, -height * 0.3), rightDip);
    path.cubicTo(rightDip + QPointF(half * 0.1, -height * 0.05),
                 rightTip + QPointF(-half * 0.05, height * 0.2), rightTip);
    path.cubicTo(rightTip + QPointF(half * 0.1, height * 0.25),
                 rightBase + QPointF(half * 0.25, -height * 0.3), rightBase);
    path.cubicTo(rightBase + QPointF(0, height * 0.12), leftBase + QPointF(0, height * 0.12),
                 leftBase);
    path.closeSubpath();
    return path;
}

void log(QPainter& p, QPointF from, QPointF to) {
    const QLineF axis(from, to);
    const qreal angle = axis.angle();
    p.save();
    p.translate(from);
    p.rotate(-angle);
    const qreal length = axis.length();
    outlined(p, roundedRect(QRectF(0, -62, length, 124), 50), QColor(0x9A, 0x5B, 0x2E));
    line(p, QPointF(60, -20), QPointF(length * 0.6, -24), QColor(0x6E, 0x3B, 0x18), 16);
    line(p, QPointF(length * 0.35, 22), QPointF(length - 80, 18), QColor(0x6E, 0x3B, 0x18), 16);
    outlined(p, ellipse(QPointF(length, 0), 48, 62), QColor(0xF2, 0xC7, 0x8A), kLine * 0.8);
    outlined(p, ellipse(QPointF(length, 0), 20, 28), Qt::NoBrush, 12, QColor(0xB8, 0x7C, 0x3C));
    p.restore();
}

void spark(QPainter& p, QPointF at, qreal size) {
    star(p, at, size, QColor(0xFF, 0xE1, 0x4D));
}

}  // namespace

void drawFire(QPainter& p, int frame) {
    // A ring of stones and the shadow on the ground.
    outlined(p, ellipse(QPointF(570, 1300), 500, 95), QColor(0xA6, 0xA6, 0xA6), 0);
    // The logs, crossed, under the flames.
    log(p, QPointF(150, 1290), QPointF(920, 1150));
    log(p, QPointF(990, 1290), QPointF(220, 1150));

    const int f = frame % kPhases;
    outlined(p, flame(570, 760, 1000, f, 0), QColor(0xFF, 0x5A, 0x1F), kLine,
             QColor(0xB3, 0x2A, 0x00));
    outlined(p, flame(575, 540, 740, f, 1.5), QColor(0xFF, 0x9F, 0x1C), 0);
    outlined(p, flame(580, 320, 470, f, 3), QColor(0xFF, 0xE1, 0x4D), 0);
    outlined(p, ellipse(QPointF(580, 1075), 110, 55), QColor(0xFF, 0xF6, 0xB8), 0);

    // Sparks rise and come round again, each at its own pace.
    // Each starts from its lowest point; the highest stays a spark's width below the top.
    const qreal rise = 640.0 / kPhases;
    const QPointF sparks[] = {{250, 700}, {880, 760}, {420, 660}, {760, 720}};
    for (int i = 0; i < 4; ++i) {
        const qreal y = sparks[i].y() - std::fmod((f + i * 1.5) * rise, 640.0);
        const qreal x = sparks[i].x() + 30 * wave(f, i);
        spark(p, QPointF(x, y), 34 + 8 * (i % 2));
    }
}

}  // namespace pictures
