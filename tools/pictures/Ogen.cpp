// ogen.gif: a pair of big friendly eyes in the skull of game 4, looking about and blinking.

#include <array>

#include "Animations.h"
#include "Cartoon.h"

namespace pictures {

using namespace cartoon;

namespace {

struct Look {
    QPointF gaze;  // -1 .. 1 each way
    qreal lid;     // 0 open .. 1 shut
};

// One row per frame of the table in beeld2Animations().
constexpr std::array<Look, 9> kLooks{{
    {{0, 0}, 0},
    {{-1, 0.1}, 0},
    {{-0.8, -0.75}, 0},
    {{0, 0}, 0},
    {{1, 0.15}, 0},
    {{0.55, -0.85}, 0},
    {{0, 0}, 0.55},
    {{0, 0}, 1},
    {{0, 0}, 0.55},
}};

const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kShade(0xDD, 0xE4, 0xF6);
const QColor kIris(0x3D, 0xB5, 0x4A);
const QColor kIrisRing(0x1E, 0x7A, 0x2C);
const QColor kLid(0xB4, 0x8C, 0xE8);
const QColor kLidEdge(0x5A, 0x2E, 0x8C);
constexpr qreal kRx = 228;
constexpr qreal kRy = 240;

void eye(QPainter& p, QPointF centre, const Look& look, bool left) {
    const QPainterPath ball = ellipse(centre, kRx, kRy);
    outlined(p, ball, kWhite, 0);
    p.save();
    p.setClipPath(ball);
    // A soft shadow along the bottom makes the ball round.
    outlined(p, ellipse(centre + QPointF(0, kRy * 0.55), kRx * 1.1, kRy * 0.6), kShade, 0);
    outlined(p, ellipse(centre + QPointF(0, kRy * 0.25), kRx * 0.98, kRy * 0.9), kWhite, 0);
    const QPointF iris = centre + QPointF(look.gaze.x() * 95, look.gaze.y() * 95);
    outlined(p, ellipse(iris, 122, 126), kIris, 22, kIrisRing);
    outlined(p, ellipse(iris, 62, 66), kInk, 0);
    outlined(p, ellipse(iris + QPointF(-38, -42), 30, 30), kWhite, 0);
    outlined(p, ellipse(iris + QPointF(34, 36), 13, 13), kWhite, 0);
    if (look.lid > 0) {
        // The lid comes down from the top with a curved edge and lashes.
        const qreal top = centre.y() - kRy - 20;
        const qreal edge = top + (2 * kRy + 40) * look.lid;
        QPainterPath lid;
        lid.moveTo(centre.x() - kRx - 20, top);
        lid.lineTo(centre.x() + kRx + 20, top);
        lid.lineTo(centre.x() + kRx + 20, edge - 40);
        lid.quadTo(centre.x(), edge + 50, centre.x() - kRx - 20, edge - 40);
        lid.closeSubpath();
        outlined(p, lid, kLid, 0);
        if (look.lid < 1) {
            p.setPen(QPen(kLidEdge, 26, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            QPainterPath rim;
            rim.moveTo(centre.x() - kRx - 20, edge - 40);
            rim.quadTo(centre.x(), edge + 50, centre.x() + kRx + 20, edge - 40);
            p.drawPath(rim);
        }
    }
    p.restore();
    outlined(p, ball, Qt::NoBrush, kLine);
    if (look.lid >= 1) {
        // Shut tight in a happy curve, with three lashes.
        QPainterPath smile;
        smile.moveTo(centre + QPointF(-kRx * 0.75, -10));
        smile.quadTo(centre + QPointF(0, kRy * 0.55), centre + QPointF(kRx * 0.75, -10));
        p.save();
        p.setPen(QPen(kLidEdge, 34, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(smile);
        const qreal side = left ? -1 : 1;
        for (qreal t : {-0.45, 0.0, 0.45}) {
            const QPointF root = centre + QPointF(t * kRx * 1.1, kRy * 0.2 + 30 * (1 - t * t));
            line(p, root, root + QPointF((t + side * 0.15) * 70, 85), kLidEdge, 22);
        }
        p.restore();
    }
}

}  // namespace

void drawEyes(QPainter& p, int frame) {
    const Look& look = kLooks[std::size_t(frame) % kLooks.size()];
    eye(p, QPointF(282, 278), look, true);
    eye(p, QPointF(798, 278), look, false);
}

}  // namespace pictures
