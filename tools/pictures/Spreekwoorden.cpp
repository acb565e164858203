// The pictures of the proverb game. The gallows, its stages and the ground piece are drawn in
// the screen's twips, so that the stages shown at their own size meet the stretched gallows:
// galg0.gif and galg1.gif lie at (240, 240), the stages galg2.gif .. galg7.gif at (3120, 1080),
// galg8.gif at (2640, 5280), and the fire burns at (2880, 4080) .. (4215, 5535) after a loss.

#include <cmath>

#include "Cartoon.h"
#include "Drawings.h"

namespace pictures {

using namespace cartoon;

namespace {

// Screen x of the rope in the proverb game. The stage pictures start at x 3120, so the rope falls
// 630 twips inside each of them.
constexpr qreal kRopeX = 3750;
// Screen y of the head's top. The stage pictures start at y 1080, so this is 120 twips below their
// top edge.
constexpr qreal kHeadTop = 1200;
constexpr qreal kGroundY = 5560;  // screen twips; the fire's place above it stays free

const QColor kNight(0x1B, 0x22, 0x52);
const QColor kGrass(0x5C, 0xB8, 0x4A);
const QColor kGrassDark(0x3F, 0x93, 0x38);
const QColor kSkin(0xFF, 0xE0, 0x6A);
const QColor kShirt(0x3C, 0xC8, 0x5A);
const QColor kTrousers(0x3C, 0x78, 0xE6);
const QColor kBone(0xFF, 0xFB, 0xEE);
const QColor kGhostInk(0x6A, 0x5A, 0x8A);

// The ground under the gallows: a low hill on the left, a strip of grass along the bottom.
void groundAndPost(QPainter& p, bool withBeam) {
    // Moves screen twips onto this picture, which lies at (240, 240). For example, the post foot
    // at screen x 1150 lands at x 910 here. The shift stays on the painter after the call.
    p.translate(-240, -240);
    hill(p, QRectF(240, 4700, 2700, 1140), 4950, kGrass, 0.55);
    outlined(p, roundedRect(QRectF(240, kGroundY, 2440, 290), 60), kGrassDark);
    Dice dice(55);
    grassTufts(p, QRectF(300, kGroundY - 120, 2300, 130), 9, kGrassDark, dice);
    flower(p, QPointF(560, kGroundY + 20), 150, QColor(0xFF, 0x5C, 0x8A));
    flower(p, QPointF(2200, kGroundY + 10), 130, QColor(0xFF, 0xC8, 0x3D));
    // Both variants share these values. The bare post below is placed by hand with the same x 1150
    // and width 330.
    const Gallows g{.postFoot = {1150, kGroundY + 60},
                    .postWidth = 330,
                    .topY = 520,
                    .beamEndX = 4160,
                    .ropeX = kRopeX,
                    .ropeEndY = kHeadTop + 60};
    // The stroke is drawn twice, once wide in ink and then 40 wide in grey on top, so the hook
    // gets a dark rim of kLine / 2 on each side.
    if (withBeam) {
        gallows(p, g);
        // A little hook at the rope's end: the figure hangs from it like a puppet.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kInk, 40 + kLine, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree. This is a 300° hook that starts at 200°,
        // inside a box that ends 10 twips above the head's top.
        p.drawArc(QRectF(kRopeX - 70, kHeadTop - 150, 140, 160), 200 * 16, 300 * 16);
        p.setPen(QPen(QColor(0x9A, 0x9A, 0xB0), 40, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(kRopeX - 70, kHeadTop - 150, 140, 160), 200 * 16, 300 * 16);
    } else {
        // The bare post runs from y 700 down to the gallows foot at kGroundY + 60 = 5620, so its
        // height is 4920. Its left edge at 985 centres the 330-wide post on x 1150.
        woodBeam(p, roundedRect(QRectF(1150 - 165, 700, 330, kGroundY + 60 - 700), 40), true, 105);
    }
}

// The figure's parts, each in screen twips from the stage's corner (3120, 1080).
void figurePart(QPainter& p, int part) {
    // Moves screen twips onto the stage picture at (3120, 1080). This is why all parts below can
    // share kRopeX and kHeadTop with the gallows.
    p.translate(-3120, -1080);
    switch (part) {
        // The ring spans y 1185 to 1275. It overlaps the head's top edge at kHeadTop + 20, so the
        // ring and the head touch.
        case 0: {  // head, with the rope's hook in a little ring on top
            outlined(p, ellipse(QPointF(kRopeX, kHeadTop + 30), 55, 45), QColor(0x9A, 0x9A, 0xB0),
                     kLine * 0.7);
            const QPointF c(kRopeX, kHeadTop + 340);
            outlined(p, ellipse(c, 330, 320), kSkin);
            // Each side gets an eye and a cheek. The side value -1 or 1 mirrors the offsets.
            for (qreal side : {-1.0, 1.0}) {
                const QPointF eye = c + QPointF(side * 120, -50);
                outlined(p, ellipse(eye, 62, 80), QColor(0xFF, 0xFF, 0xFF), kLine * 0.6);
                // Both pupils sit 10 to the right and 12 down inside their eyes, so the figure
                // looks the same way with both eyes.
                outlined(p, ellipse(eye + QPointF(10, 12), 32, 40), kInk, 0);
                outlined(p, ellipse(c + QPointF(side * 200, 110), 60, 38), QColor(0xFF, 0x9C, 0x8A),
                         0);
            }
            QPainterPath smile;
            smile.moveTo(c + QPointF(-140, 110));
            // The control point lies 250 below the centre, while the ends lie 110 below it. This
            // bends the curve downward into a smile.
            smile.quadTo(c + QPointF(0, 250), c + QPointF(140, 110));
            p.setPen(QPen(kInk, kLine * 0.9, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(smile);
            // A tuft of hair.
            p.drawArc(QRectF(c.x() - 120, c.y() - 380, 150, 140), 0, 180 * 16);
            break;
        }
        case 1:  // body: a green shirt with buttons
            // The shirt spans x 3480 to 4020 and y 1880 to 2880. The arms start at y 2060 and the
            // legs at y 2800, and both fall inside it.
            outlined(p, roundedRect(QRectF(kRopeX - 270, 1880, 540, 1000), 230), kShirt);
            for (int i = 0; i < 3; ++i)
                outlined(p, ellipse(QPointF(kRopeX, 2120 + i * 230), 40, 40),
                         QColor(0xFF, 0xFF, 0xFF), kLine * 0.5);
            break;
        case 2:
        case 3: {  // arms, waving
            // Part 2 is the left arm and part 3 the right one.
            const qreal side = part == 2 ? -1 : 1;
            const QPointF shoulder(kRopeX + side * 230, 2060);
            // The hand stays inside the picture, which starts 630 twips left of the rope.
            const QPointF elbow(kRopeX + side * 440, 2380);
            // For the left arm the hand is at screen x 3300. With a radius of 105 it reaches x
            // 3195, which is 75 twips inside the picture's left edge at 3120.
            const QPointF hand(kRopeX + side * 450, 2760);
            line(p, shoulder, elbow, kInk, 150 + kLine * 2);
            line(p, elbow, hand, kInk, 150 + kLine * 2);
            // The wide ink strokes come first and the narrower skin strokes go over them, so each
            // limb gets an outline.
            line(p, shoulder, elbow, kSkin, 150);
            line(p, elbow, hand, kSkin, 150);
            outlined(p, ellipse(hand, 105, 105), kSkin);
            break;
        }
        default: {  // legs with their shoes
            // Only part 4 gives the left leg. Part 5 and any other value draw the right leg.
            const qreal side = part == 4 ? -1 : 1;
            const QPointF hip(kRopeX + side * 130, 2800);
            const QPointF foot(kRopeX + side * 220, 3760);
            line(p, hip, foot, kInk, 170 + kLine * 2);
            line(p, hip, foot, kTrousers, 170);
            // The shoe is moved 60 outward on each side, so the toes point away from the other
            // leg.
            outlined(p,
                     roundedRect(QRectF(foot.x() - 130 + side * 60, foot.y() - 60, 260, 170), 80),
                     QColor(0xC8, 0x3C, 0x3C));
            break;
        }
    }
}

// The size is the skull's full width. The wink replaces only the right eye.
void skull(QPainter& p, QPointF centre, qreal size, bool wink) {
    const qreal w = size;
    // One outline round skull and jaw: where they overlap the bone stays filled.
    const QPainterPath head =
        ellipse(centre + QPointF(0, -w * 0.1), w * 0.5, w * 0.46)
            .united(roundedRect(
                QRectF(centre.x() - w * 0.3, centre.y() + w * 0.15, w * 0.6, w * 0.38), w * 0.12));
    // For example, at size 860 the skull is 860 wide and 792 tall, with its centre 86 above the
    // centre. The jaw is 516 wide.
    outlined(p, head, kBone);
    for (qreal side : {-1.0, 1.0}) {
        const QPointF eye = centre + QPointF(side * w * 0.2, -w * 0.08);
        // The winking eye is an upper half arc, which reads as a closed, smiling eye.
        if (wink && side > 0) {
            p.setPen(QPen(kInk, kLine, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(eye.x() - w * 0.12, eye.y() - w * 0.08, w * 0.24, w * 0.16), 0,
                      180 * 16);
        } else {
            outlined(p, ellipse(eye, w * 0.12, w * 0.14), kInk, 0);
            // The white highlight sits up and to the left in the open eye.
            outlined(p, ellipse(eye + QPointF(-w * 0.04, -w * 0.05), w * 0.04, w * 0.04),
                     QColor(0xFF, 0xFF, 0xFF), 0);
        }
    }
    QPainterPath nose;
    nose.moveTo(centre + QPointF(0, w * 0.06));
    nose.lineTo(centre + QPointF(-w * 0.06, w * 0.16));
    nose.lineTo(centre + QPointF(w * 0.06, w * 0.16));
    nose.closeSubpath();
    outlined(p, nose, kInk, 0);
    // A broad grin with its teeth.
    QPainterPath grin;
    grin.moveTo(centre + QPointF(-w * 0.24, w * 0.26));
    // The grin runs from 0.26w below the centre. Its control point is at 0.44w, so the curve's
    // lowest point is at 0.35w. The teeth from 0.3w to 0.4w therefore cross it.
    grin.quadTo(centre + QPointF(0, w * 0.44), centre + QPointF(w * 0.24, w * 0.26));
    p.setPen(QPen(kInk, kLine, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(grin);
    for (qreal x : {-0.12, 0.0, 0.12})
        line(p, centre + QPointF(w * x, w * 0.3), centre + QPointF(w * x, w * 0.4), kInk,
             kLine * 0.6);
    // The pink cheeks sit 0.33w to each side, just outside the eyes at 0.2w.
    outlined(p, ellipse(centre + QPointF(-w * 0.33, w * 0.12), w * 0.07, w * 0.045),
             QColor(0xFF, 0x9C, 0xB8), 0);
    outlined(p, ellipse(centre + QPointF(w * 0.33, w * 0.12), w * 0.07, w * 0.045),
             QColor(0xFF, 0x9C, 0xB8), 0);
}

void friendlyGhost(QPainter& p, QPointF centre, qreal w) {
    // The ghost is 1.2 times as tall as it is wide. The hem lies 0.62h below the centre.
    const qreal h = w * 1.2;
    QPainterPath body;
    body.moveTo(centre + QPointF(-w / 2, 0));
    // Qt starts this arc at the left point, 180°, and sweeps -180° through the top, which forms
    // the round dome.
    body.arcTo(QRectF(centre.x() - w / 2, centre.y() - w / 2, w, w), 180, -180);
    body.cubicTo(centre + QPointF(w / 2, h * 0.35), centre + QPointF(w * 0.6, h * 0.55),
                 centre + QPointF(w * 0.62, h * 0.62));
    const int scallops = 5;
    // The 5 scallops divide the hem width of 1.24w. At w 1200 each step is 297.6, and the hem runs
    // from x 744 to x -744.
    const qreal step = w * 1.24 / scallops;
    for (int i = 0; i < scallops; ++i) {
        const qreal x0 = w * 0.62 - i * step;
        // Each scallop dips 0.14w below the hem line, for example 168 at w 1200.
        body.quadTo(centre + QPointF(x0 - step / 2, h * 0.62 + w * 0.14),
                    centre + QPointF(x0 - step, h * 0.62));
    }
    body.cubicTo(centre + QPointF(-w * 0.6, h * 0.55), centre + QPointF(-w / 2, h * 0.35),
                 centre + QPointF(-w / 2, 0));
    body.closeSubpath();
    outlined(p, body, QColor(0xFF, 0xFF, 0xFF), kLine, kGhostInk);
    p.save();
    // The pale shading is clipped to the body so that it stays inside the outline. The restore
    // then removes the clip.
    p.setClipPath(body);
    outlined(p, ellipse(centre + QPointF(w * 0.55, h * 0.25), w * 0.22, h * 0.6),
             QColor(0xE6, 0xEC, 0xFA), 0);
    p.restore();
    // Both arms up: hooray.
    for (qreal side : {-1.0, 1.0}) {
        QPainterPath arm;
        arm.moveTo(centre + QPointF(side * w * 0.45, h * 0.1));
        arm.quadTo(centre + QPointF(side * w * 0.75, h * 0.05),
                   centre + QPointF(side * w * 0.78, -h * 0.22));
        // The wide ghost-ink stroke and then the white stroke on top give each arm an outline. The
        // arms are drawn after the body, so they lie over it.
        p.setPen(QPen(kGhostInk, w * 0.13 + kLine * 2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(arm);
        p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF), w * 0.13, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(arm);
    }
    const qreal eye = w * 0.08;
    for (qreal side : {-1.0, 1.0}) {
        const QPointF c = centre + QPointF(side * w * 0.17, -w * 0.06);
        outlined(p, ellipse(c, eye, eye * 1.35), kInk, 0);
        outlined(p, ellipse(c + QPointF(-eye * 0.35, -eye * 0.5), eye * 0.38, eye * 0.38),
                 QColor(0xFF, 0xFF, 0xFF), 0);
        outlined(p, ellipse(centre + QPointF(side * w * 0.3, w * 0.12), w * 0.07, w * 0.045),
                 QColor(0xFF, 0x9C, 0xB8), 0);
    }
    QPainterPath mouth;
    mouth.moveTo(centre + QPointF(-w * 0.12, w * 0.1));
    mouth.quadTo(centre + QPointF(0, w * 0.32), centre + QPointF(w * 0.12, w * 0.1));
    // Closing the path adds a straight top edge to the curve, which makes the mouth a filled
    // half-moon.
    mouth.closeSubpath();
    outlined(p, mouth, QColor(0xE8, 0x5A, 0x7A), kLine * 0.6, kInk);
}

}  // namespace

void drawProverbOpening(QPainter& p) {
    // A calm night sky: the prompt blinks in pink and yellow in the band 1200 .. 2055.
    sky(p, QRectF(0, 0, 12015, 8415), kNight, QColor(0x3A, 0x3F, 0x8C));
    // The first pair fixes the type of the list as std::pair<QPointF, double>. Each later brace
    // list is built as that type.
    for (const auto& [at, r] : {std::pair{QPointF(900, 500), 70.0},
                                {QPointF(2600, 850), 55.0},
                                {QPointF(5200, 420), 80.0},
                                {QPointF(8300, 700), 60.0},
                                {QPointF(11200, 2600), 70.0},
                                {QPointF(700, 3000), 55.0},
                                {QPointF(6400, 2700), 50.0},
                                {QPointF(9600, 3300), 60.0}})
        star(p, at, r, QColor(0xFF, 0xE0, 0x6A));
    // The moon, smiling, above the band's end.
    outlined(p, ellipse(QPointF(11200, 700), 420, 420), QColor(0xFF, 0xF2, 0xB0));
    // The moon's eyes sit 150 left and 130 right of its centre, 100 above it.
    outlined(p, ellipse(QPointF(11050, 600), 60, 60), kInk, 0);
    outlined(p, ellipse(QPointF(11330, 600), 60, 60), kInk, 0);
    p.setPen(QPen(kInk, kLine, Qt::SolidLine, Qt::RoundCap));
    // The arc starts at 200° and spans 140°, so it covers the lower part of the box and draws a
    // smile below the eyes.
    p.drawArc(QRectF(11030, 650, 340, 220), 200 * 16, 140 * 16);

    hill(p, QRectF(0, 5200, 12015, 3215), 5600, kGrassDark, 0.5);
    hill(p, QRectF(-1500, 6100, 9000, 2315), 6300, kGrass, 0.6);
    const Gallows g{.postFoot = {9000, 6500},
                    .postWidth = 300,
                    .topY = 3400,
                    .beamEndX = 10900,
                    .ropeX = 10500,
                    .ropeEndY = 4500};
    gallows(p, g);
    friendlyGhost(p, QPointF(4100, 4300), 1200);
    // The skull lies at (7600, 6800) with a width of 700, so it spans about x 7250 to 7950 on the
    // grass.
    skull(p, QPointF(7600, 6800), 700, true);
    Dice dice(8);
    grassTufts(p, QRectF(300, 7400, 11400, 200), 16, kGrassDark, dice);
    flowers(p,
            {QPointF(600, 7800), QPointF(1500, 7700), QPointF(2500, 7850), QPointF(5800, 7800),
             QPointF(9700, 7750), QPointF(11200, 7850)},
            260);
    // The title on a scroll of letters, under the prompt.
    outlinedText(p, QStringLiteral("Spreekwoorden raden"), boldFont(900), QPointF(6000, 3000),
                 QColor(0xFF, 0xC8, 0x3D), kLine * 2);
}

void drawLetterBoard(QPainter& p) {
    // A school board in a wooden frame; the buttons stand on the green.
    const QRectF all(0, 0, 7185, 8055);
    // The green board lies 180 inside the frame on every side, so it spans 6825 by 7695.
    const QRectF board = all.adjusted(180, 180, -180, -180);
    woodFrame(p, all, board, 120, 150);
    outlined(p, roundedRect(board, 60), QColor(0x2F, 0x6B, 0x4F));
    // Old chalk, wiped away.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3A, 0x78, 0x5B));
    // The smudges are flat ellipses whose height is 0.35 of their width.
    for (const auto& [at, rx] : {std::pair{QPointF(1300, 1800), 700.0},
                                 {QPointF(5600, 4200), 900.0},
                                 {QPointF(2500, 6600), 800.0}})
        p.drawEllipse(at, rx, rx * 0.35);
}

void drawGallowsGround(QPainter& p) {
    // This is the ground and a bare post without the beam or the hook.
    groundAndPost(p, false);
}

void drawGallowsFull(QPainter& p) {
    groundAndPost(p, true);
}

void drawStageHead(QPainter& p) {
    // Each stage function draws one part of the figure through figurePart, numbered 0 to 5 in the
    // order head, body, left arm, right arm, left leg and right leg.
    figurePart(p, 0);
}
void drawStageBody(QPainter& p) {
    figurePart(p, 1);
}
void drawStageLeftArm(QPainter& p) {
    figurePart(p, 2);
}
void drawStageRightArm(QPainter& p) {
    figurePart(p, 3);
}
void drawStageLeftLeg(QPainter& p) {
    figurePart(p, 4);
}
void drawStageRightLeg(QPainter& p) {
    figurePart(p, 5);
}

void drawFirePlace(QPainter& p) {
    // Screen twips from (2640, 5280); the fire stands on the stones from y = 5535.
    p.translate(-2640, -5280);
    outlined(p, roundedRect(QRectF(2640, 5560, 1815, 270), 60), kGrassDark);
    for (int i = 0; i < 6; ++i) {
        // The six stones are 250 apart, from x 2820 to 4070. Every second one sits 40 lower.
        const QPointF at(2820 + i * 250, 5600 + (i % 2) * 40);
        outlined(p, ellipse(at, 130, 85), QColor(0x9C, 0x9C, 0xAC));
    }
    Dice dice(21);
    grassTufts(p, QRectF(2660, 5700, 1780, 120), 6, kGrass, dice);
}

void drawGhost(QPainter& p) {
    for (const auto& [at, r] : {std::pair{QPointF(500, 600), 110.0},
                                {QPointF(3500, 500), 130.0},
                                {QPointF(3300, 2200), 90.0},
                                {QPointF(700, 2100), 100.0}})
        star(p, at, r, QColor(0xFF, 0xC8, 0x3D));
    // The ghost is centred at (2010, 1050) with a width of 1350.
    friendlyGhost(p, QPointF(2010, 1050), 1350);
}

void drawFlowerRow(QPainter& p) {
    Dice dice(13);
    grassTufts(p, QRectF(0, 820, 3975, 200), 10, kGrass, dice);
    // Six flowers spaced evenly, each whole with room to its neighbours.
    flowers(p,
            {QPointF(330, 1000), QPointF(990, 980), QPointF(1650, 1010), QPointF(2310, 990),
             QPointF(2970, 1000), QPointF(3630, 985)},
            330);
}

void drawFlowerStrip(QPainter& p) {
    Dice dice(31);
    outlined(p, roundedRect(QRectF(20, 300, 4220, 120), 50), kGrassDark, kLine * 0.6);
    grassTufts(p, QRectF(0, 180, 4260, 140), 14, kGrass, dice);
    // Nine flowers are placed 480 apart, from x 220 to 4060. Their colours cycle pink, yellow,
    // purple by i % 3.
    for (int i = 0; i < 9; ++i)
        flower(p, QPointF(220 + i * 480, 330), 120,
               i % 3 == 0 ? QColor(0xFF, 0x5C, 0x8A)
                          : (i % 3 == 1 ? QColor(0xFF, 0xC8, 0x3D) : QColor(0xB0, 0x6C, 0xFF)));
}

void drawSkull(QPainter& p) {
    // At width 860 the skull spans x 57 to 917. Its dome starts near y 78.
    skull(p, QPointF(487, 560), 860, false);
    flower(p, QPointF(250, 1110), 160, QColor(0xFF, 0x5C, 0x8A));
}

void drawPartySkull(QPainter& p) {
    skull(p, QPointF(667, 640), 860, true);
    // A party hat with a pompom.
    QPainterPath hat;
    // This is a triangle from (420, 250) up to its tip at (700, 130) and down to (880, 300).
    hat.moveTo(420, 250);
    hat.lineTo(700, 130);
    hat.lineTo(880, 300);
    hat.closeSubpath();
    outlined(p, hat, QColor(0xB0, 0x6C, 0xFF));
    // The pompom sits below the picture's top edge, whole.
    outlined(p, ellipse(QPointF(700, 125), 62, 62), QColor(0xFF, 0xC8, 0x3D));
}

}  // namespace pictures
