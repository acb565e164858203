// Game 7's pictures. The gallows, the rope, the ground and the figure are laid out on the level
// screen in separate pictures, so they are all drawn in screen twips and each picture moves the
// painter to its own place on the screen first.

#include <cmath>
#include <numbers>

#include "Cartoon.h"
#include "Drawings.h"

namespace pictures {

using namespace cartoon;

namespace {

// Where the pieces stand on the level screen.
constexpr qreal kRopeX = 4267;
constexpr QPointF kHead(kRopeX, 2700);
constexpr qreal kHeadRadius = 340;
constexpr qreal kKnotTop = 1950;
// The noose's loop lies round the head, high enough that the picture (3135 twips tall) holds
// it whole.
constexpr qreal kLoopY = 2650;
constexpr qreal kLoopRadiusX = 420, kLoopRadiusY = 380;

const QColor kRopeColour(0xE0, 0xBE, 0x72);
const QColor kSkin(0xFF, 0xD9, 0xB3);
const QColor kCheeks(0xFF, 0x9E, 0x9E);

void toScreen(QPainter& p, qreal left, qreal top) {
    p.translate(-left, -top);
}

void ring(QPainter& p, QPointF centre, qreal rx, qreal ry, qreal width) {
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, width + kLine * 1.2));
    p.drawEllipse(centre, rx, ry);
    p.setPen(QPen(kRopeColour, width));
    p.drawEllipse(centre, rx, ry);
    p.restore();
}

// The hangman's knot: coils of rope round the line.
void knot(QPainter& p, qreal x, qreal top, int coils, qreal width) {
    for (int i = 0; i < coils; ++i)
        outlined(p,
                 roundedRect(QRectF(x - width, top + i * width * 0.9, width * 2, width * 0.8),
                             width * 0.35),
                 kRopeColour, kLine * 0.6);
}

void stroke(QPainter& p, const QPainterPath& path, const QColor& colour, qreal width) {
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.restore();
}

void limb(QPainter& p, QPointF a, QPointF b, const QColor& colour, qreal width) {
    line(p, a, b, kInk, width + kLine * 1.2);
    line(p, a, b, colour, width);
}

// A spiral for a dizzy eye.
void spiral(QPainter& p, QPointF centre, qreal radius) {
    QPainterPath path;
    constexpr int kSteps = 60;
    for (int i = 0; i <= kSteps; ++i) {
        const qreal t = qreal(i) / kSteps;
        const qreal a = t * 4 * std::numbers::pi;
        const QPointF at = centre + QPointF(std::cos(a), std::sin(a)) * radius * t;
        if (i == 0)
            path.moveTo(at);
        else
            path.lineTo(at);
    }
    stroke(p, path, kInk, 22);
}

struct Outfit {
    QColor shirt;
    QColor stripes;  // invalid: a plain shirt
    QColor trousers;
    QColor shoes;
    QColor hat;  // invalid: hair instead
};

struct Parts {
    bool head = false, body = false, leftArm = false, rightArm = false;
    bool leftLeg = false, rightLeg = false, dizzy = false;
};

void head(QPainter& p, const Outfit& outfit, bool dizzy) {
    const QPointF c = kHead;
    const qreal r = kHeadRadius;
    // Ears, then the face over them.
    outlined(p, ellipse(c + QPointF(-r * 0.98, r * 0.05), r * 0.2, r * 0.26), kSkin);
    outlined(p, ellipse(c + QPointF(r * 0.98, r * 0.05), r * 0.2, r * 0.26), kSkin);
    outlined(p, ellipse(c, r, r * 0.98), kSkin);
    if (outfit.hat.isValid()) {
        // A bandana knotted at the side.
        QPainterPath cloth;
        cloth.moveTo(c + QPointF(-r * 0.98, -r * 0.15));
        cloth.cubicTo(c + QPointF(-r * 0.9, -r * 1.25), c + QPointF(r * 0.9, -r * 1.25),
                      c + QPointF(r * 0.98, -r * 0.15));
        cloth.quadTo(c + QPointF(0, -r * 0.45), c + QPointF(-r * 0.98, -r * 0.15));
        outlined(p, cloth, outfit.hat);
        for (qreal dx : {-0.5, 0.0, 0.5})
            outlined(p, ellipse(c + QPointF(r * dx, -r * 0.7), r * 0.07, r * 0.07), Qt::white, 0);
        QPainterPath tail;
        tail.moveTo(c + QPointF(r * 0.9, -r * 0.3));
        tail.lineTo(c + QPointF(r * 1.45, -r * 0.05));
        tail.lineTo(c + QPointF(r * 1.3, -r * 0.45));
        tail.closeSubpath();
        outlined(p, tail, outfit.hat, kLine * 0.8);
    } else {
        // Three tufts of hair.
        QPainterPath hair;
        hair.moveTo(c + QPointF(-r * 0.35, -r * 0.9));
        hair.quadTo(c + QPointF(-r * 0.3, -r * 1.45), c + QPointF(-r * 0.05, -r * 0.98));
        hair.quadTo(c + QPointF(0, -r * 1.6), c + QPointF(r * 0.15, -r * 0.98));
        hair.quadTo(c + QPointF(r * 0.45, -r * 1.4), c + QPointF(r * 0.38, -r * 0.9));
        outlined(p, hair, QColor(0xC4, 0x6A, 0x1C), kLine * 0.8);
    }
    outlined(p, ellipse(c + QPointF(-r * 0.55, r * 0.32), r * 0.16, r * 0.1), kCheeks, 0);
    outlined(p, ellipse(c + QPointF(r * 0.55, r * 0.32), r * 0.16, r * 0.1), kCheeks, 0);
    if (dizzy) {
        spiral(p, c + QPointF(-r * 0.35, -r * 0.1), r * 0.24);
        spiral(p, c + QPointF(r * 0.35, -r * 0.1), r * 0.24);
        // A wobbly grin with the tongue out.
        QPainterPath mouth;
        mouth.moveTo(c + QPointF(-r * 0.4, r * 0.42));
        mouth.cubicTo(c + QPointF(-r * 0.15, r * 0.3), c + QPointF(r * 0.15, r * 0.6),
                      c + QPointF(r * 0.4, r * 0.42));
        outlined(p, ellipse(c + QPointF(r * 0.12, r * 0.6), r * 0.14, r * 0.18),
                 QColor(0xFF, 0x6F, 0x91), kLine * 0.7);
        stroke(p, mouth, kInk, 26);
        // Little stars turn round the head.
        for (int i = 0; i < 4; ++i) {
            const qreal a = std::numbers::pi * (1.1 + 0.27 * i);
            star(p, c + QPointF(std::cos(a) * r * 1.35, std::sin(a) * r * 0.75 - r * 0.55), r * 0.2,
                 QColor(0xFF, 0xD7, 0x00));
        }
        return;
    }
    // Worried eyes looking up at the rope, raised brows, a small round mouth and a drop of sweat.
    for (qreal side : {-1.0, 1.0}) {
        const QPointF eye = c + QPointF(side * r * 0.35, -r * 0.12);
        outlined(p, ellipse(eye, r * 0.2, r * 0.24), Qt::white, kLine * 0.7);
        outlined(p, ellipse(eye + QPointF(side * r * 0.02, -r * 0.1), r * 0.09, r * 0.1), kInk, 0);
        QPainterPath brow;
        brow.moveTo(eye + QPointF(-r * 0.2, -r * 0.34 - side * r * 0.06));
        brow.lineTo(eye + QPointF(r * 0.2, -r * 0.34 + side * r * 0.06));
        stroke(p, brow, kInk, 24);
    }
    outlined(p, ellipse(c + QPointF(0, r * 0.5), r * 0.12, r * 0.15), QColor(0x9B, 0x2C, 0x3A),
             kLine * 0.7);
    QPainterPath drop;
    const QPointF d = c + QPointF(r * 0.85, -r * 0.45);
    drop.moveTo(d + QPointF(0, -r * 0.2));
    drop.cubicTo(d + QPointF(r * 0.12, 0), d + QPointF(r * 0.12, r * 0.12),
                 d + QPointF(0, r * 0.12));
    drop.cubicTo(d + QPointF(-r * 0.12, r * 0.12), d + QPointF(-r * 0.12, 0),
                 d + QPointF(0, -r * 0.2));
    outlined(p, drop, QColor(0x9E, 0xDC, 0xFF), kLine * 0.5);
}

// The figure hangs from the rope's loop; each stage adds parts to the ones before.
void figure(QPainter& p, const Parts& parts, const Outfit& outfit) {
    const qreal neck = kHead.y() + kHeadRadius - 20;
    const QRectF torso(kRopeX - 380, neck + 40, 760, 1480);
    const QPointF shoulderL(torso.left() + 80, torso.top() + 160);
    const QPointF shoulderR(torso.right() - 80, torso.top() + 160);
    const QPointF hipL(kRopeX - 190, torso.bottom() - 60);
    const QPointF hipR(kRopeX + 190, torso.bottom() - 60);

    if (parts.leftLeg || parts.rightLeg) {
        for (auto [on, hip, foot, toe] :
             {std::tuple{parts.leftLeg, hipL, QPointF(kRopeX - 330, 5950), -1.0},
              std::tuple{parts.rightLeg, hipR, QPointF(kRopeX + 330, 5950), 1.0}}) {
            if (!on) continue;
            limb(p, hip, foot, outfit.trousers, 210);
            outlined(p, ellipse(foot + QPointF(toe * 120, 90), 230, 120), outfit.shoes);
        }
    }
    if (parts.leftArm || parts.rightArm) {
        for (auto [on, shoulder, hand] :
             {std::tuple{parts.leftArm, shoulderL, QPointF(kRopeX - 880, 4350)},
              std::tuple{parts.rightArm, shoulderR, QPointF(kRopeX + 880, 4350)}}) {
            if (!on) continue;
            const QPointF elbow = (shoulder + hand) / 2 + QPointF(0, -120);
            limb(p, shoulder, elbow, outfit.shirt, 170);
            limb(p, elbow, hand, outfit.shirt, 170);
            outlined(p, ellipse(hand, 120, 130), kSkin, kLine * 0.8);
        }
    }
    if (parts.body) {
        const QPainterPath shirt = roundedRect(torso, 260);
        outlined(p, shirt, outfit.shirt);
        if (outfit.stripes.isValid()) {
            p.save();
            p.setClipPath(shirt);
            for (qreal y = torso.top() + 180; y < torso.bottom(); y += 260)
                p.fillRect(QRectF(torso.left(), y, torso.width(), 110), outfit.stripes);
            p.restore();
            outlined(p, shirt, Qt::NoBrush);
        } else {
            for (int i = 0; i < 3; ++i)
                outlined(p, ellipse(QPointF(kRopeX, torso.top() + 330 + i * 360), 45, 45),
                         QColor(0xFF, 0xF0, 0x80), kLine * 0.5);
        }
        // The belt.
        outlined(p,
                 roundedRect(
                     QRectF(torso.left() + 10, torso.bottom() - 250, torso.width() - 20, 130), 30),
                 outfit.trousers, kLine * 0.7);
    }
    if (parts.head) {
        // The neck, with the rope round it under the chin.
        outlined(p, roundedRect(QRectF(kRopeX - 110, neck - 80, 220, 200), 60), kSkin);
        head(p, outfit, parts.dizzy);
        outlined(p, roundedRect(QRectF(kRopeX - 170, neck + 10, 340, 90), 40), kRopeColour,
                 kLine * 0.7);
    }
}

const Outfit kMann{QColor(0x3C, 0xB0, 0x43), QColor(), QColor(0x2F, 0x6F, 0xE0),
                   QColor(0xE5, 0x3A, 0x35), QColor()};
const Outfit kPiraat{QColor(0xF4, 0xF4, 0xF4), QColor(0xE5, 0x3A, 0x35), QColor(0x8A, 0x5A, 0x2B),
                     QColor(0x33, 0x2A, 0x38), QColor(0xE5, 0x3A, 0x35)};

}  // namespace

void drawFigure7(QPainter& p, int stage, bool level3) {
    Parts parts;
    parts.head = true;
    if (!level3) {
        // mann05 .. mann01: head; body; arms; legs; the figure gives up.
        toScreen(p, 1320, 240);
        parts.body = stage >= 2;
        parts.leftArm = parts.rightArm = stage >= 3;
        parts.leftLeg = parts.rightLeg = stage >= 4;
        parts.dizzy = stage >= 5;
        figure(p, parts, kMann);
        return;
    }
    // man09, man06 .. man01: head; body; left arm; right arm; left leg; right leg; gives up.
    toScreen(p, 2160, 1320);
    parts.body = stage >= 2;
    parts.leftArm = stage >= 3;
    parts.rightArm = stage >= 4;
    parts.leftLeg = stage >= 5;
    parts.rightLeg = stage >= 6;
    parts.dizzy = stage >= 7;
    figure(p, parts, kPiraat);
}

// hout4.gif: the post, standing in the ground.
void drawPost7(QPainter& p) {
    toScreen(p, 120, 0);
    woodBeam(p, roundedRect(QRectF(230, 40, 620, 8255), 60), true, 170);
    outlined(p, roundedRect(QRectF(230, 40, 620, 8255), 60), Qt::NoBrush);
}

// hout2.gif: the beam, reaching over the rope.
void drawBeam7(QPainter& p) {
    toScreen(p, 960, 0);
    const QRectF beam(960, 90, 4300, 540);
    woodBeam(p, roundedRect(beam, 60), false, 150);
    outlined(p, roundedRect(beam, 60), Qt::NoBrush);
    for (qreal x : {1180.0, 5060.0})
        outlined(p, ellipse(QPointF(x, 360), 50, 50), QColor(0x7A, 0x7A, 0x88), kLine * 0.5);
}

// hout3.gif: the brace from the post up to the beam.
void drawBrace7(QPainter& p) {
    toScreen(p, 840, 600);
    QPainterPath brace;
    brace.moveTo(860, 2600);
    brace.lineTo(2380, 640);
    brace.lineTo(2620, 640);
    brace.lineTo(2620, 820);
    brace.lineTo(860, 2760);
    brace.closeSubpath();
    woodBeam(p, brace, false, 110);
    outlined(p, brace, Qt::NoBrush);
}

// strop2.gif: the rope from the beam, its knot and the open loop.
void drawRope7(QPainter& p) {
    toScreen(p, 3720, 0);
    rope(p, QPointF(kRopeX, 300), QPointF(kRopeX, kKnotTop + 80), 90);
    // Tied round the beam.
    outlined(p, roundedRect(QRectF(kRopeX - 110, 60, 220, 600), 50), kRopeColour, kLine * 0.8);
    ring(p, QPointF(kRopeX, kLoopY), kLoopRadiusX, kLoopRadiusY, 80);
    knot(p, kRopeX, kKnotTop, 4, 110);
}

// strop.gif: one small noose, counting a chance used.
void drawNoose7(QPainter& p) {
    rope(p, QPointF(367, 20), QPointF(367, 700), 60);
    ring(p, QPointF(367, 1150), 250, 320, 60);
    knot(p, 367, 560, 4, 80);
}

namespace {

void groundStrip(QPainter& p, qreal left, qreal width) {
    const qreal top = 7200;
    QPainterPath soil;
    soil.moveTo(left, 8370);
    soil.lineTo(left, top + 520);
    soil.cubicTo(left + width * 0.3, top + 420, left + width * 0.7, top + 600, left + width,
                 top + 480);
    soil.lineTo(left + width, 8370);
    soil.closeSubpath();
    p.fillPath(soil, QColor(0x9B, 0x6B, 0x3F));
    // Pebbles in the earth.
    Dice dice(static_cast<std::uint32_t>(left) + 7);
    for (int i = 0; i < int(width / 260); ++i)
        outlined(
            p,
            ellipse(QPointF(left + dice.between(60, width - 60), dice.between(top + 720, 8300)),
                    dice.between(30, 55), dice.between(20, 35)),
            QColor(0xC9, 0xA2, 0x77), kLine * 0.4);
    QPainterPath grass;
    grass.moveTo(left, top + 560);
    grass.cubicTo(left + width * 0.3, top + 460, left + width * 0.7, top + 640, left + width,
                  top + 520);
    grass.lineTo(left + width, top + 400);
    grass.cubicTo(left + width * 0.7, top + 500, left + width * 0.3, top + 320, left, top + 420);
    grass.closeSubpath();
    p.fillPath(grass, QColor(0x4C, 0xB8, 0x48));
    grassTufts(p, QRectF(left, top + 250, width, 250), int(width / 220), QColor(0x3E, 0xA0, 0x3A),
               dice);
}

}  // namespace

// planten2.gif: a strip of ground with plants and flowers.
void drawPlants7(QPainter& p) {
    toScreen(p, 1800, 7200);
    groundStrip(p, 1800, 3465);
    // Small enough that every head stays below the picture's top.
    flowers(p,
            {QPointF(2150, 7680), QPointF(2700, 7650), QPointF(3350, 7700), QPointF(4050, 7660),
             QPointF(4650, 7690), QPointF(5050, 7650)},
            170);
}

// schedel3.gif: the ground under the post, with a cheerful skull wearing a flower.
void drawSkullGround7(QPainter& p) {
    toScreen(p, 0, 7200);
    groundStrip(p, 0, 2040);
    const QPointF c(1500, 7700);
    const QColor bone(0xFA, 0xF6, 0xE8);
    outlined(p, roundedRect(QRectF(c.x() - 170, c.y() + 120, 340, 200), 60), bone);
    outlined(p, ellipse(c, 290, 250), bone);
    for (qreal x : {-110.0, 110.0})
        outlined(p, ellipse(c + QPointF(x, 10), 85, 95), QColor(0x3A, 0x2F, 0x4A), kLine * 0.6);
    for (qreal x : {-95.0, 125.0}) outlined(p, ellipse(c + QPointF(x, -15), 25, 25), Qt::white, 0);
    QPainterPath nose;
    nose.moveTo(c + QPointF(0, 80));
    nose.lineTo(c + QPointF(-35, 140));
    nose.lineTo(c + QPointF(35, 140));
    nose.closeSubpath();
    outlined(p, nose, QColor(0x3A, 0x2F, 0x4A), 0);
    QPainterPath grin;
    grin.moveTo(c + QPointF(-130, 200));
    grin.quadTo(c + QPointF(0, 290), c + QPointF(130, 200));
    stroke(p, grin, kInk, 26);
    for (qreal x : {-65.0, 0.0, 65.0}) line(p, c + QPointF(x, 218), c + QPointF(x, 262), kInk, 14);
    // Low enough that its petals stay inside the picture.
    flower(p, c + QPointF(235, -140), 130, QColor(0xFF, 0x5C, 0x8A));
    flowers(p, {QPointF(300, 7680), QPointF(700, 7660)}, 180);
}

// Galgje12.jpg: the right half of a level screen before the first word.
void drawLevelWaiting7(QPainter& p) {
    const QRectF all(0, 0, 6150, 8400);
    sky(p, all, QColor(0x7F, 0xC8, 0xFF), QColor(0xDD, 0xF3, 0xFF));
    sun(p, QPointF(5200, 900), 420);
    cloud(p, QPointF(1200, 900), 1500);
    cloud(p, QPointF(3400, 1500), 1200);
    hill(p, QRectF(-600, 6200, 4400, 2400), 6400, QColor(0x7C, 0xCB, 0x5E));
    hill(p, QRectF(2600, 6000, 4200, 2600), 6300, QColor(0x5E, 0xB8, 0x4A));
    outlinedText(p, QStringLiteral("RAADWOORD 7"), boldFont(760), QPointF(3075, 2300),
                 QColor(0xFF, 0xC8, 0x2E), kLine * 1.4);

    // A big stopwatch: one minute for every word.
    const QPointF c(3075, 4400);
    const qreal r = 1250;
    outlined(p, roundedRect(QRectF(c.x() - 180, c.y() - r - 330, 360, 260), 60),
             QColor(0xE5, 0x3A, 0x35));
    outlined(p, ellipse(c, r + 110, r + 110), QColor(0xE5, 0x3A, 0x35));
    outlined(p, ellipse(c, r, r), Qt::white);
    for (int i = 0; i < 60; ++i) {
        const qreal a = 2 * std::numbers::pi * i / 60;
        const QPointF dir(std::sin(a), -std::cos(a));
        const qreal inner = i % 5 == 0 ? r * 0.8 : r * 0.9;
        line(p, c + dir * inner, c + dir * r * 0.96, kInk, i % 5 == 0 ? 40 : 18);
    }
    outlinedText(p, QStringLiteral("60"), boldFont(300), c + QPointF(0, -r * 0.55),
                 QColor(0x2F, 0x6F, 0xE0), kLine * 0.6);
    line(p, c, c + QPointF(r * 0.5, -r * 0.55), kInk, 70);
    outlined(p, ellipse(c, 80, 80), kInk, 0);

    const QString letters = QStringLiteral("WOORD");
    const QColor faces[] = {QColor(0xFF, 0xE0, 0x66), QColor(0xA8, 0xE6, 0x7A),
                            QColor(0x9E, 0xDC, 0xFF), QColor(0xFF, 0xB0, 0xD0),
                            QColor(0xFF, 0xC8, 0x8A)};
    for (int i = 0; i < letters.size(); ++i)
        letterTile(p, QPointF(1100 + i * 990, 7000 + (i % 2) * 160), 760, letters.mid(i, 1),
                   faces[i], (i % 2 ? 6 : -6));
}

// Galgje11.jpg: the level chooser; the prompt blinks green and yellow on the dark board.
void drawChooser7(QPainter& p) {
    const QRectF all(0, 0, 12015, 8415);
    sky(p, all, QColor(0x6E, 0xC1, 0xFF), QColor(0xD6, 0xF0, 0xFF));
    sun(p, QPointF(10900, 1000), 480);
    cloud(p, QPointF(6500, 900), 1700);
    cloud(p, QPointF(3300, 1500), 1300);
    hill(p, QRectF(-800, 5600, 7600, 3200), 5900, QColor(0x7C, 0xCB, 0x5E));
    hill(p, QRectF(5200, 5400, 7600, 3400), 5700, QColor(0x5E, 0xB8, 0x4A));

    // The title starts right of the rope, so the rope crosses no letter.
    outlinedText(p, QStringLiteral("RAADWOORD 7"), boldFont(900), QPointF(7450, 2300),
                 QColor(0xFF, 0xC8, 0x2E), kLine * 1.6);

    // The dark board behind the blinking prompt, as far as the prompt's line reaches, and a
    // slim frame that ends inside the picture.
    const QRectF board(3900, 5220, 8005, 860);
    const QRectF frame = board.adjusted(-60, -60, 60, 60);

    // Three steps, one for each level, each a little higher, standing on the board's frame so
    // that every number shows whole.
    const QColor steps[] = {QColor(0x8E, 0xE0, 0x6A), QColor(0xFF, 0xC8, 0x2E),
                            QColor(0xFF, 0x7A, 0x5C)};
    for (int i = 0; i < 3; ++i) {
        const qreal height = 700 + i * 500;
        const QRectF block(4700 + i * 2300, frame.top() - height, 2000, height);
        outlined(p, roundedRect(block, 80), steps[i]);
        outlinedText(p, QString::number(i + 1), boldFont(520), block.center(), Qt::white,
                     kLine * 1.1);
        for (int s = 0; s <= i; ++s)
            star(p, QPointF(block.center().x() - i * 280 + s * 560, block.top() - 330), 200,
                 QColor(0xFF, 0xD7, 0x00));
    }

    gallows(p, {.postFoot = {1200, 6900},
                .postWidth = 300,
                .topY = 1500,
                .beamEndX = 3600,
                .ropeX = 3200,
                .ropeEndY = 3000});
    happyFigure(p, QPointF(2000, 3050), 0.95, true);

    outlined(p, roundedRect(frame, 90), QColor(0xB5, 0x7A, 0x3E));
    outlined(p, roundedRect(board, 60), QColor(0x16, 0x20, 0x4A), kLine * 0.6);
    flowers(p, {QPointF(900, 7600), QPointF(4300, 7700), QPointF(8000, 7750), QPointF(11200, 7600)},
            260);
}

}  // namespace pictures
