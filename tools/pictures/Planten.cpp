// The plants of game 2: a low border of bushes and tulips (planten.gif, stretched into six strips
// along the bottom of the screen) and a climbing plant in bloom (bloemen.gif, the column at the
// right). Both transparent, over the screen's peach background.

#include <cmath>

#include "Cartoon.h"
#include "Drawings.h"

namespace pictures {

using namespace cartoon;

namespace {

const QColor kLeaf(0x4C, 0xB8, 0x3A);
const QColor kLeafDark(0x2F, 0x7F, 0x2F);

void tulip(QPainter& p, QPointF base, qreal height, const QColor& colour) {
    const QPointF head = base + QPointF(0, -height);
    line(p, base, head, kLeafDark, 40);
    outlined(p, ellipse(base + QPointF(-70, -height * 0.35), 90, 35), kLeaf, 18, kLeafDark);
    QPainterPath cup;
    cup.moveTo(head + QPointF(-110, -40));
    cup.lineTo(head + QPointF(-55, -170));
    cup.lineTo(head + QPointF(0, -90));
    cup.lineTo(head + QPointF(55, -170));
    cup.lineTo(head + QPointF(110, -40));
    cup.quadTo(head + QPointF(110, 70), head);
    cup.quadTo(head + QPointF(-110, 70), head + QPointF(-110, -40));
    outlined(p, cup, colour, 22, colour.darker(170));
}

void leaf(QPainter& p, QPointF stem, qreal length, qreal angle) {
    p.save();
    p.translate(stem);
    p.rotate(angle);
    QPainterPath path;
    path.moveTo(0, 0);
    path.quadTo(length * 0.5, -length * 0.35, length, 0);
    path.quadTo(length * 0.5, length * 0.35, 0, 0);
    outlined(p, path, kLeaf, 16, kLeafDark);
    p.restore();
}

}  // namespace

void drawPlantBorder(QPainter& p) {
    // Bushes along the bottom, tulips standing in front of them.
    const QColor bush[] = {QColor(0x5C, 0xBE, 0x45), QColor(0x4A, 0xAE, 0x3C)};
    for (int i = 0; i < 6; ++i) {
        const qreal x = 200 + i * 410;
        outlined(p, ellipse(QPointF(x, 700), 300, 230 + (i % 2) * 40), bush[i % 2], 25, kLeafDark);
    }
    const QColor tulips[] = {QColor(0xFF, 0x4D, 0x6D), QColor(0xFF, 0xC8, 0x2E),
                             QColor(0xB0, 0x6C, 0xFF), QColor(0xFF, 0x8A, 0x2E)};
    for (int i = 0; i < 8; ++i)
        tulip(p, QPointF(160 + i * 300, 905), 420 + (i % 3) * 90, tulips[i % 4]);
}

void drawFlowerColumn(QPainter& p) {
    // A pot at the foot, a winding stem up to the top, leaves and flowers taking turns.
    QPainterPath stem;
    stem.moveTo(500, 7300);
    for (int i = 0; i < 12; ++i) {
        const qreal y = 7300 - (i + 1) * 590;
        const qreal x = 500 + (i % 2 ? 180 : -180);
        stem.quadTo(QPointF(x, y + 295), QPointF(500, y));
    }
    p.save();
    p.setPen(QPen(kLeafDark, 55, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stem);
    p.restore();

    const QColor petals[] = {QColor(0xFF, 0x5C, 0x8A), QColor(0xFF, 0xB0, 0x20),
                             QColor(0xB0, 0x6C, 0xFF), QColor(0xFF, 0xFF, 0xFF),
                             QColor(0x4D, 0x96, 0xFF)};
    for (int i = 0; i < 12; ++i) {
        const qreal y = 7000 - i * 590;
        const bool left = i % 2 == 0;
        leaf(p, QPointF(500, y + 150), 300, left ? 200 : -20);
        const QPointF head(left ? 720 : 280, y - 120);
        for (int k = 0; k < 5; ++k) {
            const qreal a = 2 * 3.14159265 * k / 5 - 1.5708;
            outlined(p, ellipse(head + QPointF(std::cos(a), std::sin(a)) * 120, 95, 95),
                     petals[i % 5], 16, petals[i % 5].darker(160));
        }
        outlined(p, ellipse(head, 80, 80), QColor(0xFF, 0xD5, 0x2E), 16, QColor(0xC0, 0x80, 0x10));
    }

    QPainterPath pot;
    pot.moveTo(180, 7150);
    pot.lineTo(820, 7150);
    pot.lineTo(730, 7790);
    pot.lineTo(270, 7790);
    pot.closeSubpath();
    outlined(p, pot, QColor(0xE0, 0x74, 0x3C), 30, QColor(0x8A, 0x3A, 0x14));
    outlined(p, roundedRect(QRectF(130, 7060, 740, 180), 40), QColor(0xF0, 0x8A, 0x50), 30,
             QColor(0x8A, 0x3A, 0x14));
}

}  // namespace pictures
