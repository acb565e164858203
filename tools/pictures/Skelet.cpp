/*
 * Draws the skeleton in figure units centred on x = 0, with y growing downward from the top of the
 * skull. Each limb is built by chaining reach() from a joint with angles that add up along the
 * limb, and its bones are united into one path so the limb gets a single outline with no seams at
 * the joints. skeleton() applies the translate, scale and tilt once, then draws the chosen parts
 * from back to front, so later parts cover earlier ones. skull() sets up its own transform, so it
 * can also be drawn on its own.
 */
#include "Skelet.h"

#include <QLineF>
#include <QtMath>

#include "Cartoon.h"

namespace pictures::skelet {

using namespace cartoon;

namespace {

const QColor kBone(0xFF, 0xF8, 0xE7);
const QColor kBoneShade(0xE6, 0xD9, 0xBC);
const QColor kSocket(0x3B, 0x2A, 0x55);
const QColor kTear(0x6C, 0xC8, 0xFF);
const QColor kCheek(0xFF, 0xA3, 0xB8);

// A bone from a to b: a shaft with two knobs at each end.
QPainterPath bone(QPointF a, QPointF b, qreal width) {
    const QLineF axis(a, b);
    const QLineF normal = axis.normalVector().unitVector();
    // across is perpendicular to the bone and 0.42 of its width long. For width 100, the knob
    // circles (radius 50) sit 42 to either side of each end, and the shaft edges sit 0.6 of that,
    // 25.2, from the axis.
    const QPointF across = (normal.p2() - normal.p1()) * width * 0.42;
    QPainterPath shaft;
    shaft.moveTo(a + across * 0.6);
    shaft.lineTo(b + across * 0.6);
    shaft.lineTo(b - across * 0.6);
    shaft.lineTo(a - across * 0.6);
    shaft.closeSubpath();
    for (QPointF end : {a, b})
        for (qreal side : {-1.0, 1.0})
            shaft.addEllipse(end + across * side, width * 0.5, width * 0.5);
    // The two knobs at each end overlap each other and the shaft, so simplified() merges the
    // subpaths into one outline; otherwise the hidden circle edges would show when the path is
    // stroked.
    return shaft.simplified();
}

// Where a limb ends, from `from`, at `angle` degrees from straight down, away from the body on
// the given side (-1 left, 1 right).
QPointF reach(QPointF from, qreal length, qreal angle, qreal side) {
    const qreal a = qDegreesToRadians(angle);
    // Because y grows downward, angle 0 gives a point straight below; side mirrors x. For example,
    // length 480 at 12 degrees ends at about (side * 99.8, 469.5).
    return from + QPointF(side * std::sin(a) * length, std::cos(a) * length);
}

constexpr qreal kBoneLine = kLine * 0.6;

void bones(QPainter& p, const QPainterPath& path) {
    outlined(p, path, kBone, kBoneLine);
}

void arm(QPainter& p, QPointF shoulder, qreal upper, qreal lower, qreal side) {
    const QPointF elbow = reach(shoulder, 480, upper, side);
    // The forearm angle is upper + lower, so lower bends relative to the upper arm rather than to
    // vertical.
    const QPointF wrist = reach(elbow, 430, upper + lower, side);
    // Uniting everything instead of drawing bone by bone keeps one outline around the whole arm
    // and hand.
    QPainterPath path = bone(shoulder, elbow, 95).united(bone(elbow, wrist, 85));
    // A little round hand with three fingers.
    const QPointF palm = reach(wrist, 70, upper + lower, side);
    path = path.united(ellipse(palm, 85, 80));
    for (qreal spread : {-28.0, 0.0, 28.0})
        path = path.united(bone(palm, reach(palm, 160, upper + lower + spread * side, side), 46));
    bones(p, path);
}

void leg(QPainter& p, QPointF hip, qreal thigh, qreal shin, qreal side) {
    const QPointF knee = reach(hip, 600, thigh, side);
    // As in arm(), the shin angle adds to the thigh angle.
    const QPointF ankle = reach(knee, 580, thigh + shin, side);
    QPainterPath path = bone(hip, knee, 115).united(bone(knee, ankle, 100));
    // The foot points outwards.
    path = path.united(
        roundedRect(QRectF(ankle.x() + (side < 0 ? -210 : -40), ankle.y() - 30, 250, 105), 50));
    // The foot is 250 wide with 210 of it beyond the outer side of the ankle: the left foot spans
    // ankle.x - 210 to + 40, the right foot - 40 to + 210.
    bones(p, path);
}

void ribs(QPainter& p) {
    QPainterPath cage;
    for (int i = 0; i < 4; ++i) {
        const qreal y = 780 + i * 125;
        // There are four rib pairs 125 apart, at y 780 to 1155, each narrower than the last by 22,
        // giving half-widths 300, 278, 256 and 234.
        const qreal w = 300 - i * 22;
        for (qreal side : {-1.0, 1.0}) {
            QPainterPath rib;
            rib.moveTo(0, y);
            // Each rib starts on the centre line and curves out and down, ending 0.8 * w to the
            // side and 110 lower.
            rib.cubicTo(side * w * 0.7, y - 60, side * w * 1.1, y + 20, side * w * 0.8, y + 110);
            QPainterPathStroker stroker;
            stroker.setWidth(72);
            stroker.setCapStyle(Qt::RoundCap);
            // The stroker turns each curve into a filled 72-wide shape with round caps, so it can
            // be united like the other bones and the cage outlined once.
            cage = cage.united(stroker.createStroke(rib));
        }
    }
    // The breastbone spans y 720 to 1190 on the centre line, covering the inner ends of the ribs.
    cage = cage.united(roundedRect(QRectF(-40, 720, 80, 470), 40));  // the breastbone
    bones(p, cage);
}

void spine(QPainter& p) {
    // Vertebrae start every 92 from y 560 and are 80 tall, leaving a 12 gap between them: 15
    // blocks, the last at 1848. Each one is outlined on its own, unlike the united limbs.
    for (qreal y = 560; y < 1870; y += 92)
        outlined(p, roundedRect(QRectF(-52, y, 104, 80), 30), kBone, kBoneLine);
}

void pelvis(QPainter& p) {
    QPainterPath hips =
        ellipse(QPointF(-135, 1920), 150, 105).united(ellipse(QPointF(135, 1920), 150, 105));
    hips = hips.united(roundedRect(QRectF(-70, 1860, 140, 170), 50));
    outlined(p, hips, kBone, kBoneLine);
    // Two holes make it read as a pelvis.
    outlined(p, ellipse(QPointF(-120, 1935), 48, 36), kSocket, kLine * 0.5);
    outlined(p, ellipse(QPointF(120, 1935), 48, 36), kSocket, kLine * 0.5);
}

void collarBones(QPainter& p) {
    // Its ends match the shoulder points that skeleton() passes to arm(), so the arms hang from
    // its tips.
    bones(p, bone(QPointF(-310, 700), QPointF(310, 700), 80));
}

}  // namespace

void skull(QPainter& p, QPointF centre, qreal scale, Face face) {
    p.save();
    p.translate(centre);
    // From here on, shapes are in skull units around the cranium centre. At scale 1 the head spans
    // x -265 to 265 and y -245 to 320, from the top of the ellipse to the bottom of the jaw.
    p.scale(scale, scale);
    QPainterPath head = ellipse(QPointF(0, 0), 265, 245);
    head = head.united(roundedRect(QRectF(-175, 70, 350, 250), 95));
    outlined(p, head, kBone);
    // A soft shade on one side gives it some roundness.
    p.save();
    p.setClipPath(head);
    outlined(p, ellipse(QPointF(230, 60), 120, 300), kBoneShade, 0);
    p.restore();
    // The shade is clipped to the head and drawn without an outline. The head outline is then
    // stroked again with no fill, so the shade does not cover the edge.
    outlined(p, head, Qt::NoBrush);

    // Grin swaps the sockets for arches. Every other face keeps round sockets, 100 tall for
    // Surprised and 92 otherwise.
    const bool happyEyes = face == Face::Grin;
    for (qreal side : {-1.0, 1.0}) {
        const QPointF eye(side * 108, -5);
        if (happyEyes) {
            // Closed in laughter: two arches.
            QPainterPath arch;
            arch.moveTo(eye + QPointF(-70, 25));
            arch.quadTo(eye + QPointF(0, -80), eye + QPointF(70, 25));
            p.save();
            p.setPen(QPen(kSocket, 46, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(arch);
            p.restore();
        } else {
            outlined(p, ellipse(eye, 82, face == Face::Surprised ? 100 : 92), kSocket, 0);
            // A friendly shine in each eye.
            outlined(p, ellipse(eye + QPointF(-22, -28), 26, 26), Qt::white, 0);
            outlined(p, ellipse(eye + QPointF(24, 24), 12, 12), Qt::white, 0);
        }
        if (face == Face::Crying) {
            // Brows raised in the middle, and a big tear.
            line(p, eye + QPointF(-side * 10 - 60, -120 + side * 0),
                 eye + QPointF(side * 0 + 60, -150), kSocket, 26);
            QPainterPath tear;
            // The tear hangs 175 below the eye centre, shifted 20 outward, and reaches from 85
            // above that point to 55 below it.
            const QPointF drop = eye + QPointF(side * 20, 175);
            tear.moveTo(drop + QPointF(0, -85));
            tear.cubicTo(drop + QPointF(60, -10), drop + QPointF(55, 55), drop + QPointF(0, 55));
            tear.cubicTo(drop + QPointF(-55, 55), drop + QPointF(-60, -10), drop + QPointF(0, -85));
            outlined(p, tear, kTear, kLine * 0.6);
        }
        // Cheeks are drawn for every face except Crying.
        if (face != Face::Crying) outlined(p, ellipse(QPointF(side * 185, 125), 50, 30), kCheek, 0);
    }
    // The nose: a little upside-down heart.
    QPainterPath nose;
    nose.moveTo(0, 150);
    nose.cubicTo(-60, 110, -45, 65, 0, 90);
    nose.cubicTo(45, 65, 60, 110, 0, 150);
    outlined(p, nose, kSocket, 0);

    p.save();
    // One pen serves every mouth branch. This inner save keeps that pen and the brushes from
    // leaking out, and the two restores at the end match the two saves.
    p.setPen(QPen(kSocket, 22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (face) {
        case Face::Happy:
        case Face::Grin: {
            // Happy and Grin share one shape. The lower edge's control sits at 250 + open (295 for
            // Happy, 345 for Grin) against 235 for the upper edge, so the Grin mouth is deeper.
            const qreal open = face == Face::Grin ? 95 : 45;
            QPainterPath mouth;
            mouth.moveTo(-140, 210);
            mouth.quadTo(0, 250 + open, 140, 210);
            mouth.quadTo(0, 235, -140, 210);
            p.setBrush(face == Face::Grin ? kSocket : kBone);
            p.drawPath(mouth);
            if (face == Face::Grin) {
                p.setBrush(kBone);
                // The Grin mouth is filled dark, and a bone-coloured strip from y 222 to 267 forms
                // the teeth; the tooth lines below divide it.
                p.drawPath(roundedRect(QRectF(-95, 222, 190, 45), 12));
            }
            for (qreal x : {-70.0, -23.0, 23.0, 70.0}) p.drawLine(QPointF(x, 222), QPointF(x, 262));
            break;
        }
        case Face::Surprised:
            p.setBrush(kSocket);
            p.drawEllipse(QPointF(0, 245), 55, 65);
            break;
        case Face::Crying: {
            QPainterPath mouth;
            mouth.moveTo(-120, 270);
            mouth.cubicTo(-60, 200, 60, 200, 120, 270);
            p.setBrush(Qt::NoBrush);
            p.drawPath(mouth);
            for (qreal x : {-55.0, 0.0, 55.0}) p.drawLine(QPointF(x, 222), QPointF(x, 258));
            break;
        }
    }
    p.restore();
    p.restore();
}

void skeleton(QPainter& p, QPointF top, qreal scale, int parts, Face face, const Pose& pose) {
    p.save();
    p.translate(top);
    p.scale(scale, scale);
    p.translate(0, 1100);
    // The rotation is about (0, 1100) in figure units, so the tilt turns the figure around a point
    // partway down the body, not around the top of the skull.
    p.rotate(pose.tilt);
    p.translate(0, -1100);
    // parts is a bitmask of Part values, and Whole selects all four. Legs come first so the body
    // and arms cover them.
    if (parts & Legs) {
        leg(p, QPointF(-150, 1975), pose.thighLeft, pose.shinLeft, -1);
        leg(p, QPointF(150, 1975), pose.thighRight, pose.shinRight, 1);
    }
    if (parts & Body) {
        spine(p);
        pelvis(p);
        ribs(p);
    }
    if (parts & Arms) {
        collarBones(p);
        arm(p, QPointF(-310, 700), pose.upperArmLeft, pose.lowerArmLeft, -1);
        arm(p, QPointF(310, 700), pose.upperArmRight, pose.lowerArmRight, 1);
    }
    // Scale is 1 here because the figure scale is already applied. Centre y 245 with a cranium
    // radius of 245 puts the top of the skull exactly at top.
    if (parts & Skull) skull(p, QPointF(0, 245), 1, face);
    p.restore();
}

}  // namespace pictures::skelet
