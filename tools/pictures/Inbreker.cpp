// inbreker2.gif, the main menu's picture: a cheerful burglar tiptoes off with a sack of letters,
// past a little gallows on the hill. Evening, but bright: a smiling moon and plenty of stars.

#include <cmath>

#include "Cartoon.h"
#include "Drawings.h"

namespace pictures {

using namespace cartoon;

namespace {

const QColor kSkin(0xFF, 0xCF, 0xA0);
const QColor kTrousers(0x35, 0x4A, 0x8C);
const QColor kShoe(0x3A, 0x2A, 0x22);
const QColor kSack(0xE2, 0xBC, 0x82);
const QColor kGlove(0xFF, 0xFF, 0xFF);

void backdrop(QPainter& p, Dice& dice) {
    sky(p, QRectF(0, 0, 6000, 5200), QColor(0x2A, 0x3C, 0x8E), QColor(0x9C, 0x8C, 0xE0));
    for (int i = 0; i < 26; ++i) {
        const QPointF at(dice.between(150, 5850), dice.between(150, 3200));
        if (QLineF(at, QPointF(4700, 1050)).length() < 950) continue;
        star(p, at, dice.between(50, 110),
             i % 3 ? QColor(0xFF, 0xF0, 0x8A) : QColor(0xFF, 0xFF, 0xFF));
    }
    // The moon watches, amused.
    const QPointF moon(4700, 1050);
    outlined(p, ellipse(moon, 620, 620), QColor(0xFF, 0xF3, 0xA6), kLine, QColor(0xE0, 0xB8, 0x40));
    for (QPointF crater : {QPointF(4450, 700), QPointF(5050, 1350), QPointF(5080, 760)})
        outlined(p, ellipse(crater, 85, 70), QColor(0xF4, 0xE0, 0x8A), 0);
    outlined(p, ellipse(moon + QPointF(-220, -60), 55, 75), kInk, 0);
    outlined(p, ellipse(moon + QPointF(200, -60), 55, 75), kInk, 0);
    QPainterPath smile;
    smile.moveTo(moon + QPointF(-250, 170));
    smile.quadTo(moon + QPointF(0, 420), moon + QPointF(250, 170));
    p.save();
    p.setPen(QPen(kInk, 55, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smile);
    p.restore();

    // The house he just left, windows lit.
    const QRectF house(4250, 3300, 1650, 1500);
    QPainterPath roof;
    roof.moveTo(house.left() - 200, house.top() + 50);
    roof.lineTo(house.center().x(), house.top() - 900);
    roof.lineTo(house.right() + 200, house.top() + 50);
    roof.closeSubpath();
    outlined(p, roundedRect(QRectF(5350, 2300, 260, 700), 30), QColor(0xB0, 0x50, 0x40));
    outlined(p, roundedRect(house, 30), QColor(0xF0, 0xA8, 0x6A));
    outlined(p, roof, QColor(0xD8, 0x4A, 0x3C));
    for (QRectF window : {QRectF(4450, 3550, 450, 450), QRectF(5300, 3550, 450, 450)}) {
        outlined(p, roundedRect(window, 30), QColor(0xFF, 0xE8, 0x6A));
        line(p, window.center() - QPointF(0, 225), window.center() + QPointF(0, 225), kInk, 30);
        line(p, window.center() - QPointF(225, 0), window.center() + QPointF(225, 0), kInk, 30);
    }
    outlined(p, roundedRect(QRectF(4950, 4150, 350, 650), 50), QColor(0x7A, 0x48, 0x28));

    hill(p, QRectF(-1500, 4100, 5600, 2600), 4350, QColor(0x6C, 0xB8, 0x5A));
    QPainterPath ground;
    ground.moveTo(-50, 5000);
    ground.cubicTo(2000, 4650, 4000, 4950, 6050, 4700);
    ground.lineTo(6050, 7050);
    ground.lineTo(-50, 7050);
    ground.closeSubpath();
    outlined(p, ground, QColor(0x55, 0xAE, 0x4A), kLine, QColor(0x34, 0x80, 0x30));
    grassTufts(p, QRectF(0, 5200, 6000, 1800), 40, QColor(0x3E, 0x94, 0x38), dice);
}

void littleGallows(QPainter& p) {
    gallows(p, {.postFoot = {520, 4500},
                .postWidth = 190,
                .topY = 2500,
                .beamEndX = 1600,
                .ropeX = 1370,
                .ropeEndY = 3050});
    const QRectF board(1100, 3050, 540, 480);
    woodBeam(p, roundedRect(board, 60), false, 100);
    outlinedText(p, QStringLiteral("?"), boldFont(440), board.center(), QColor(0xFF, 0x4D, 0x4D),
                 kLine * 0.6);
}

// A limb as a thick rounded stroke with the ink outline around it.
void limb(QPainter& p, const QPainterPath& path, const QColor& colour, qreal width) {
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, width + kLine * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.restore();
}

QPainterPath polyline(std::initializer_list<QPointF> points) {
    QPainterPath path;
    auto it = points.begin();
    path.moveTo(*it);
    for (++it; it != points.end(); ++it) path.lineTo(*it);
    return path;
}

void sack(QPainter& p) {
    // Letters pop out of the sack.
    letterTile(p, QPointF(1150, -4250), 430, QStringLiteral("A"), QColor(0xFF, 0xD9, 0x3D), -15);
    letterTile(p, QPointF(1700, -4050), 400, QStringLiteral("Z"), QColor(0x6B, 0xCB, 0x77), 12);
    letterTile(p, QPointF(1500, -4600), 380, QStringLiteral("K"), QColor(0xFF, 0x6B, 0x6B), 5);
    letterTile(p, QPointF(2000, -4450), 330, QStringLiteral("?"), QColor(0x4D, 0x96, 0xFF), -8);

    QPainterPath bag;
    bag.moveTo(1150, -3700);
    bag.cubicTo(350, -3450, 450, -1900, 1400, -1850);
    bag.cubicTo(2400, -1850, 2500, -3300, 1750, -3700);
    bag.closeSubpath();
    outlined(p, bag, kSack);
    // A patch and the big question mark.
    outlined(p, roundedRect(QRectF(1800, -2500, 300, 260), 40), QColor(0xC8, 0x9C, 0x5E),
             kLine * 0.6);
    outlinedText(p, QStringLiteral("?"), boldFont(1000), QPointF(1400, -2800),
                 QColor(0x8A, 0x3F, 0xD8), kLine * 0.7);
    // The open neck of the sack.
    outlined(p, ellipse(QPointF(1450, -3720), 330, 110), QColor(0x8A, 0x5A, 0x2A));
}

void burglar(QPainter& p) {
    // Local coordinates: origin on the ground below his body, y upwards is negative.
    // Back leg on tiptoe, front leg lifted for the next sneaky step.
    limb(p, polyline({{150, -1750}, {420, -1000}, {420, -330}}), kTrousers, 380);
    outlined(p, ellipse(QPointF(300, -180), 300, 150), kShoe);
    limb(p, polyline({{-150, -1750}, {-700, -1300}, {-650, -700}}), kTrousers, 380);
    p.save();
    p.translate(-820, -560);
    p.rotate(-25);
    outlined(p, ellipse(QPointF(0, 0), 310, 150), kShoe);
    p.restore();

    // Arm behind, holding the sack over his shoulder.
    limb(p, polyline({{350, -2800}, {800, -3050}, {1100, -3600}}), QColor(0x20, 0x20, 0x30), 300);
    sack(p);
    outlined(p, ellipse(QPointF(1120, -3620), 170, 150), kGlove);

    // Striped shirt, leaning forwards.
    p.save();
    p.translate(0, -2400);
    p.rotate(-12);
    const QPainterPath shirt = ellipse(QPointF(0, 0), 640, 820);
    outlined(p, shirt, Qt::white, 0);
    p.save();
    p.setClipPath(shirt);
    for (qreal y = -820; y < 820; y += 260)
        p.fillRect(QRectF(-700, y, 1400, 130), QColor(0x22, 0x22, 0x33));
    p.restore();
    outlined(p, shirt, Qt::NoBrush);
    p.restore();
    outlined(p, roundedRect(QRectF(-650, -1880, 1250, 220), 80), kTrousers);

    // Head: round face, black mask, big nose, happy grin, striped cap.
    const QPointF head(-250, -3450);
    outlined(p, ellipse(head + QPointF(430, 40), 110, 150), kSkin);
    outlined(p, ellipse(head, 500, 480), kSkin);
    QPainterPath mask;
    mask.moveTo(head + QPointF(-520, -170));
    mask.cubicTo(head + QPointF(-200, -280), head + QPointF(200, -280), head + QPointF(520, -150));
    mask.lineTo(head + QPointF(500, 80));
    mask.cubicTo(head + QPointF(200, 30), head + QPointF(-200, 30), head + QPointF(-510, 90));
    mask.closeSubpath();
    outlined(p, mask, QColor(0x1C, 0x1C, 0x28), kLine * 0.6);
    for (qreal x : {-250.0, 150.0}) {
        outlined(p, ellipse(head + QPointF(x, -90), 115, 95), Qt::white, 0);
        outlined(p, ellipse(head + QPointF(x - 45, -85), 52, 58), kInk, 0);
        outlined(p, ellipse(head + QPointF(x - 60, -105), 16, 16), Qt::white, 0);
    }
    // The nose stays inside the face, above the left end of the grin.
    outlined(p, ellipse(head + QPointF(-250, 100), 140, 120), QColor(0xF8, 0xA0, 0x80));
    QPainterPath grin;
    grin.moveTo(head + QPointF(-270, 260));
    grin.quadTo(head + QPointF(-20, 440), head + QPointF(250, 230));
    grin.quadTo(head + QPointF(-20, 320), head + QPointF(-270, 260));
    outlined(p, grin, Qt::white, kLine * 0.7);

    // The peak grows out of the cap's lower edge, towards the way he walks; the cap covers
    // its root, so the two stay one piece.
    QPainterPath peak;
    peak.moveTo(head + QPointF(-380, -215));
    peak.quadTo(head + QPointF(-700, -265), head + QPointF(-860, -175));
    peak.quadTo(head + QPointF(-760, -105), head + QPointF(-380, -140));
    peak.closeSubpath();
    outlined(p, peak, QColor(0x22, 0x22, 0x33));

    QPainterPath cap;
    cap.moveTo(head + QPointF(-500, -200));
    cap.cubicTo(head + QPointF(-480, -720), head + QPointF(480, -720), head + QPointF(500, -200));
    cap.closeSubpath();
    outlined(p, cap, QColor(0x22, 0x22, 0x33));
    p.save();
    p.setClipPath(cap);
    p.fillRect(QRectF(head.x() - 520, head.y() - 470, 1040, 110), QColor(0xE8, 0x4A, 0x4A));
    p.restore();
    outlined(p, cap, Qt::NoBrush);
    outlined(p, ellipse(head + QPointF(0, -560), 110, 100), QColor(0xE8, 0x4A, 0x4A));

    // Front arm: the hand under his chin, one finger upright across the middle of his lips.
    limb(p, polyline({{-380, -2750}, {-1000, -2450}, {-460, -2830}}), QColor(0x20, 0x20, 0x30),
         300);
    outlined(p, ellipse(QPointF(-370, -2880), 165, 140), kGlove);
    limb(p, polyline({{-330, -2980}, {-300, -3250}}), kGlove, 95);
}

void sneakMarks(QPainter& p) {
    // Little "tiptoe" lines by the back foot, and his whisper.
    p.save();
    p.setPen(QPen(Qt::white, 45, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        const qreal a = -0.6 + 0.45 * i;
        const QPointF from(3450, 6250);
        p.drawLine(from + QPointF(std::cos(a + 3.14), std::sin(a + 3.14)) * -260,
                   from + QPointF(std::cos(a + 3.14), std::sin(a + 3.14)) * -420);
    }
    p.restore();
    outlinedText(p, QStringLiteral("sssst..."), boldFont(330), QPointF(2550, 2050), Qt::white,
                 kLine * 0.6);
}

}  // namespace

void drawBurglar(QPainter& p) {
    Dice dice(2);
    backdrop(p, dice);
    littleGallows(p);
    sneakMarks(p);
    p.save();
    p.translate(3000, 6600);
    burglar(p);
    p.restore();
}

}  // namespace pictures
