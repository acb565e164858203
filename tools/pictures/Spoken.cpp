// spoken.gif: three friendly little ghosts floating about for game 6.

#include <cmath>
#include <numbers>

#include "Animations.h"
#include "Cartoon.h"

namespace pictures {

using namespace cartoon;

namespace {

// Frames and shifts are counted in these units, so one full bob takes 8 frames.
constexpr int kPhases = 8;  // frames in one round

// This maps a frame, offset by shift frames, to an angle; for example, frame 2 with shift 2 gives
// 2π * 4 / 8 = π.
qreal turn(int frame, qreal shift) {
    return 2 * std::numbers::pi * (frame + shift) / kPhases;
}

struct Ghost {
    QPointF centre;  // of the head
    qreal size;      // width of the body
    qreal shift;     // where in its round it starts
    QColor cheeks;
    bool openMouth;
};

void ghost(QPainter& p, const Ghost& g, int frame) {
    const qreal a = turn(frame, g.shift);
    // The head drifts on a small loop 35 wide and 38 tall, and the body sways up to 6 degrees.
    const QPointF at = g.centre + QPointF(std::sin(a) * 35, std::cos(a) * 38);
    const qreal w = g.size;
    const qreal h = w * 1.18;
    p.save();
    p.translate(at);
    p.rotate(std::sin(a) * 6);

    // A round head, sides that flare a little, and a hem of scallops that ripple.
    QPainterPath body;
    body.moveTo(-w / 2, 0);
    // From the left side of the head, the arc sweeps clockwise over the top to (w / 2, 0); the
    // body then flares down to the hem corner at (0.6w, 0.62h).
    body.arcTo(QRectF(-w / 2, -w / 2, w, w), 180, -180);
    body.cubicTo(w / 2, h * 0.35, w * 0.58, h * 0.55, w * 0.6, h * 0.62);
    constexpr int kScallops = 4;
    // The hem runs right to left in four steps of 0.3w (66 for w = 220). Each scallop dips 0.16w
    // below the hem, and neighbouring scallops move in opposite directions by up to 0.05w at twice
    // the bob rate.
    const qreal step = w * 1.2 / kScallops;
    for (int i = 0; i < kScallops; ++i) {
        const qreal x0 = w * 0.6 - i * step;
        const qreal ripple = (i % 2 ? 1 : -1) * std::sin(a * 2) * w * 0.05;
        body.quadTo(x0 - step / 2, h * 0.62 + w * 0.16 + ripple, x0 - step, h * 0.62);
    }
    body.cubicTo(-w * 0.58, h * 0.55, -w / 2, h * 0.35, -w / 2, 0);
    body.closeSubpath();
    outlined(p, body, QColor(0xFF, 0xFF, 0xFF), kLine * 0.85, QColor(0x6A, 0x5A, 0x8A));
    // A bit of soft shade down one side.
    p.save();
    p.setClipPath(body);
    outlined(p, ellipse(QPointF(w * 0.55, h * 0.25), w * 0.22, h * 0.6), QColor(0xE6, 0xEC, 0xFA),
             0);
    p.restore();

    // Little waving arms.
    const qreal wave = std::sin(a * 2) * w * 0.06;
    // The two arms move at twice the bob rate and in opposite directions.
    outlined(p, ellipse(QPointF(-w * 0.58, h * 0.12 - wave), w * 0.13, w * 0.09),
             QColor(0xFF, 0xFF, 0xFF), kLine * 0.7, QColor(0x6A, 0x5A, 0x8A));
    outlined(p, ellipse(QPointF(w * 0.58, h * 0.12 + wave), w * 0.13, w * 0.09),
             QColor(0xFF, 0xFF, 0xFF), kLine * 0.7, QColor(0x6A, 0x5A, 0x8A));

    // Face: big eyes with a shine, rosy cheeks, a smile.
    const qreal eye = w * 0.085;
    for (qreal side : {-1.0, 1.0}) {
        const QPointF c(side * w * 0.18, -w * 0.05);
        outlined(p, ellipse(c, eye, eye * 1.35), kInk, 0);
        outlined(p, ellipse(c + QPointF(-eye * 0.35, -eye * 0.5), eye * 0.38, eye * 0.38),
                 QColor(0xFF, 0xFF, 0xFF), 0);
        outlined(p, ellipse(QPointF(side * w * 0.3, w * 0.13), w * 0.07, w * 0.045), g.cheeks, 0);
    }
    if (g.openMouth) {
        QPainterPath mouth;
        mouth.moveTo(-w * 0.1, w * 0.1);
        mouth.quadTo(0, w * 0.3, w * 0.1, w * 0.1);
        mouth.closeSubpath();
        outlined(p, mouth, QColor(0xE8, 0x5A, 0x7A), kLine * 0.5, kInk);
    } else {
        QPainterPath smile;
        smile.moveTo(-w * 0.1, w * 0.1);
        smile.quadTo(0, w * 0.22, w * 0.1, w * 0.1);
        // The pen and brush set here are undone by the restore at the end of ghost().
        p.setPen(QPen(kInk, kLine * 0.6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(smile);
    }
    p.restore();
}

}  // namespace

void drawGhosts(QPainter& p, int frame) {
    // Frames past 8 wrap round, so the animation loops.
    const int f = frame % kPhases;
    // Twinkles behind them.
    for (const auto& [at, shift] :
         {std::pair{QPointF(110, 820), 0.0}, {QPointF(950, 760), 3.0}, {QPointF(560, 110), 5.0}}) {
        // The star radius swings between 20 and 48.
        const qreal r = 34 + 14 * std::sin(turn(f, shift));
        star(p, at, r, QColor(0xFF, 0xC8, 0x3D));
    }
    ghost(p, {QPointF(225, 300), 220, 2, QColor(0xFF, 0x9C, 0xB8), false}, f);
    ghost(p, {QPointF(830, 330), 210, 5, QColor(0xFF, 0xB0, 0x80), false}, f);
    // Shifts of 2, 5 and 0 keep the ghosts out of step. The largest, open-mouthed ghost is drawn
    // last, in front of the other two.
    ghost(p, {QPointF(525, 520), 300, 0, QColor(0xFF, 0x8A, 0xA6), true}, f);
}

}  // namespace pictures
