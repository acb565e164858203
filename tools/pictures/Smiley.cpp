// The faces of game 3's figure, 585 x 675 twips: smiley1 before any wrong letter, smiley2 for a
// word found, smiley3 to smiley3f ever sadder with each wrong letter, smiley3g for a word lost.
// Even the last one stays a friendly cartoon: dizzy, not hurt.

#include <cmath>
#include <numbers>

#include "Cartoon.h"
#include "Drawings.h"

namespace pictures {

using namespace cartoon;

namespace {

enum class Eyes { Round, Happy, Dizzy };

// One Mood describes a whole face. smile and worry have no defaults, so every caller sets them;
// the other fields fall back to the values given here.
struct Mood {
    qreal smile;  // 1 a broad smile, 0 a straight mouth, -1 a deep frown
    qreal worry;  // 0 calm brows, 1 brows raised high in the middle
    Eyes eyes = Eyes::Round;
    bool grin = false;   // mouth open wide
    bool sweat = false;  // a drop on the forehead
    int tears = 0;       // 0, 1 or 2
    QColor skin = QColor(0xFF, 0xDD, 0x3C);
};

// The centre is half of 585 x 675. With radii 262 and 305, the face leaves 30.5 at the sides and
// 32.5 at the top and bottom, enough for half of its 22-wide outline.
constexpr QPointF kCentre(292.5, 337.5);
constexpr qreal kRx = 262;
constexpr qreal kRy = 305;

void eyes(QPainter& p, const Mood& m) {
    for (int side : {-1, 1}) {
        // The eyes sit 95 either side of the centre and 55 above it.
        const QPointF at = kCentre + QPointF(side * 95, -55);
        switch (m.eyes) {
            case Eyes::Round:
                outlined(p, ellipse(at, 38, 50), kInk, 0);
                outlined(p, ellipse(at + QPointF(12, -16), 13, 13), Qt::white, 0);
                break;
            case Eyes::Happy: {
                QPainterPath arc;
                arc.moveTo(at + QPointF(-45, 15));
                arc.quadTo(at + QPointF(0, -60), at + QPointF(45, 15));
                p.save();
                p.setPen(QPen(kInk, 26, Qt::SolidLine, Qt::RoundCap));
                p.setBrush(Qt::NoBrush);
                p.drawPath(arc);
                p.restore();
                break;
            }
            case Eyes::Dizzy: {
                QPainterPath spiral;
                for (int i = 0; i <= 40; ++i) {
                    const qreal a = i * 0.45;
                    // The spiral has 41 points. The angle grows 0.45 radians per step up to 18,
                    // almost three turns, while the radius grows from 4 to 50, drawn as straight
                    // segments.
                    const qreal r = 4 + i * 1.15;
                    const QPointF pt = at + QPointF(std::cos(a) * r, std::sin(a) * r);
                    if (i == 0)
                        spiral.moveTo(pt);
                    else
                        spiral.lineTo(pt);
                }
                p.save();
                p.setPen(QPen(kInk, 12, Qt::SolidLine, Qt::RoundCap));
                p.setBrush(Qt::NoBrush);
                p.drawPath(spiral);
                p.restore();
                break;
            }
        }
        // Brows: their inner ends rise as the worry grows.
        if (m.eyes == Eyes::Round) {
            const QPointF outer = at + QPointF(side * 50, -80);
            // Brows go only with round eyes. The inner end rises by worry * 55, so worry 1 lifts
            // it 55 above the outer end.
            const QPointF inner = at + QPointF(-side * 45, -80 - m.worry * 55);
            line(p, outer, inner, kInk, 18);
        }
    }
}

void mouth(QPainter& p, const Mood& m) {
    const QPointF left = kCentre + QPointF(-110, 120 - m.smile * 10);
    const QPointF right = kCentre + QPointF(110, 120 - m.smile * 10);
    // The corners sit 120 below the centre, lifted by smile * 10, and the quad control at 120 +
    // smile * 110 bends the line. Smile 1 puts the control at 230 with the corners at 110, giving
    // a smile; smile -1 puts it at 10 with the corners at 130, giving a frown.
    const QPointF bend = kCentre + QPointF(0, 120 + m.smile * 110);
    if (m.grin) {
        QPainterPath open;
        open.moveTo(left);
        // The grin is a closed dark shape pulled toward 380 below the centre, with a tongue
        // clipped inside it. It returns early so no line mouth is drawn over it.
        open.quadTo(kCentre + QPointF(0, 120 + 260), right);
        open.closeSubpath();
        outlined(p, open, QColor(0xB0, 0x20, 0x30), 16);
        p.save();
        p.setClipPath(open);
        outlined(p, ellipse(kCentre + QPointF(0, 250), 70, 50), QColor(0xFF, 0x80, 0x90), 0);
        p.restore();
        return;
    }
    QPainterPath line;
    if (m.eyes == Eyes::Dizzy) {
        // A wobbly mouth.
        line.moveTo(left);
        // Four bumps of 55 cover the 220 between the corners, so the wobble ends exactly at the
        // right corner. Odd steps bow up and even steps bow down.
        for (int i = 1; i <= 4; ++i)
            line.quadTo(left + QPointF(55 * i - 27, i % 2 ? -30 : 30), left + QPointF(55 * i, 0));
    } else {
        line.moveTo(left);
        line.quadTo(bend, right);
    }
    p.save();
    p.setPen(QPen(kInk, 22, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);
    p.restore();
}

void drop(QPainter& p, QPointF tip, qreal size, const QColor& colour) {
    QPainterPath d;
    // This is a teardrop with its point at tip and its round bottom 2 * size below.
    d.moveTo(tip);
    d.cubicTo(tip + QPointF(size * 0.9, size * 1.2), tip + QPointF(size * 0.6, size * 2),
              tip + QPointF(0, size * 2));
    d.cubicTo(tip + QPointF(-size * 0.6, size * 2), tip + QPointF(-size * 0.9, size * 1.2), tip);
    outlined(p, d, colour, 8, QColor(0x20, 0x60, 0xB0));
}

void face(QPainter& p, const Mood& m) {
    // Layers go skin, cheeks, eyes, mouth, sweat, tears and stars, each drawn over the ones
    // before. Cheeks need smile strictly above 0.3, so drawSmiley3, at exactly 0.3, has none.
    outlined(p, ellipse(kCentre, kRx, kRy), m.skin, 22);
    // Rosy cheeks while the face is glad.
    if (m.smile > 0.3)
        for (int side : {-1, 1})
            outlined(p, ellipse(kCentre + QPointF(side * 165, 75), 45, 28),
                     QColor(0xFF, 0x90, 0x70, 200), 0);
    eyes(p, m);
    mouth(p, m);
    if (m.sweat) drop(p, kCentre + QPointF(170, -250), 30, QColor(0x9A, 0xD8, 0xFF));
    for (int t = 0; t < m.tears; ++t) {
        // The first tear goes under the left eye, the second under the right.
        const int side = t == 0 ? -1 : 1;
        drop(p, kCentre + QPointF(side * 110, 10), 28, QColor(0x7C, 0xC8, 0xFF));
    }
    if (m.eyes == Eyes::Dizzy) {
        star(p, kCentre + QPointF(-185, -240), 46, QColor(0xFF, 0xA5, 0x20));
        star(p, kCentre + QPointF(190, -232), 40, QColor(0xFF, 0xA5, 0x20));
    }
}

}  // namespace

// Designated initializers must follow Mood's member order, and any field left out keeps its
// default, such as round eyes and no tears.
void drawSmiley1(QPainter& p) {
    face(p, {.smile = 0.8, .worry = 0});
}
void drawSmiley2(QPainter& p) {
    face(p, {.smile = 1, .worry = 0, .eyes = Eyes::Happy, .grin = true});
}
void drawSmiley3(QPainter& p) {
    face(p, {.smile = 0.3, .worry = 0.3});
}
void drawSmiley3b(QPainter& p) {
    face(p, {.smile = 0, .worry = 0.5});
}
void drawSmiley3c(QPainter& p) {
    face(p, {.smile = -0.3, .worry = 0.6, .sweat = true});
}
void drawSmiley3d(QPainter& p) {
    face(p, {.smile = -0.5, .worry = 0.8, .sweat = true, .skin = QColor(0xFF, 0xE4, 0x6A)});
}
void drawSmiley3e(QPainter& p) {
    face(p, {.smile = -0.7, .worry = 1, .tears = 1, .skin = QColor(0xFF, 0xEA, 0x90)});
}
void drawSmiley3f(QPainter& p) {
    face(p, {.smile = -1, .worry = 1, .sweat = true, .tears = 2, .skin = QColor(0xEE, 0xEE, 0xB0)});
}
// Dizzy eyes also change the rest of the face: the brows disappear, the mouth wobbles and two
// stars are added.
void drawSmiley3g(QPainter& p) {
    face(p, {.smile = 0, .worry = 0, .eyes = Eyes::Dizzy, .skin = QColor(0xE4, 0xEE, 0xC8)});
}

}  // namespace pictures
