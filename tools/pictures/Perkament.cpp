// perkament.gif: a parchment scroll behind the help texts, which run from 8 % to 92 % of its
// width in dark blue and red. The paper stays pale so Arial 12 reads easily on it. The two
// rollers are slim and sit at the very ends, so the text and the "Sluiten" button (down to
// 98 % of the height) stand on the paper.

#include <QRadialGradient>

#include "Cartoon.h"
#include "Drawings.h"

namespace pictures {

using namespace cartoon;

namespace {

constexpr qreal kWidth = 5895;
constexpr qreal kHeight = 8175;
constexpr qreal kRod = 200;      // the rollers' thickness
constexpr qreal kRodInset = 40;  // room above and below, so the knobs stay whole
const QColor kEdge(0xB8, 0x8A, 0x4A);

// A sheet edge that wobbles a little, like old paper.
QPainterPath sheet(Dice& dice) {
    // From under the top roller to under the bottom one.
    const QRectF body(240, kRodInset + kRod / 2, kWidth - 480, kHeight - 2 * kRodInset - kRod);
    QPainterPath path;
    path.moveTo(body.topLeft());
    constexpr int kSteps = 14;
    for (int i = 1; i <= kSteps; ++i)
        path.lineTo(body.left() + dice.between(-50, 50), body.top() + body.height() * i / kSteps);
    path.lineTo(body.bottomRight());
    for (int i = kSteps - 1; i >= 0; --i)
        path.lineTo(body.right() + dice.between(-50, 50), body.top() + body.height() * i / kSteps);
    path.closeSubpath();
    return path;
}

void roll(QPainter& p, qreal top) {
    const QRectF rod(90, top, kWidth - 180, kRod);
    QLinearGradient shade(rod.topLeft(), rod.bottomLeft());
    shade.setColorAt(0, QColor(0xD9, 0xB7, 0x78));
    shade.setColorAt(0.35, QColor(0xFF, 0xF4, 0xD8));
    shade.setColorAt(1, QColor(0xC4, 0x98, 0x58));
    outlined(p, roundedRect(rod, kRod * 0.45), shade, kLine, QColor(0x7A, 0x55, 0x2A));
    // The wooden knobs at both ends.
    for (qreal x : {rod.left() + 40, rod.right() - 40})
        outlined(p, ellipse(QPointF(x, rod.center().y()), 90, kRod * 0.5), QColor(0xA8, 0x64, 0x2E),
                 kLine, QColor(0x5A, 0x35, 0x15));
}

}  // namespace

void drawParchment(QPainter& p) {
    Dice dice(6);
    const QPainterPath paper = sheet(dice);

    QRadialGradient tone(QPointF(kWidth / 2, kHeight / 2), kHeight * 0.62);
    tone.setColorAt(0, QColor(0xFF, 0xF8, 0xE4));
    tone.setColorAt(0.7, QColor(0xFB, 0xEE, 0xCC));
    tone.setColorAt(1, QColor(0xEE, 0xD6, 0xA0));
    outlined(p, paper, tone, 0);

    // Faint stains, pale enough to stay behind the text.
    p.save();
    p.setClipPath(paper);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        const QPointF at(dice.between(0, kWidth), dice.between(0, kHeight));
        const qreal r = dice.between(150, 520);
        QRadialGradient stain(at, r);
        stain.setColorAt(0, QColor(0xE8, 0xC8, 0x88, 38));
        stain.setColorAt(1, QColor(0xE8, 0xC8, 0x88, 0));
        p.setBrush(stain);
        p.drawEllipse(at, r, r * dice.between(0.6, 1.0));
    }
    // A darker, burnt border inside the edge.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xD8, 0xB0, 0x6A, 120), 200));
    p.drawPath(paper);
    p.restore();
    outlined(p, paper, Qt::NoBrush, kLine * 0.8, kEdge);

    roll(p, kRodInset);
    roll(p, kHeight - kRodInset - kRod);
}

}  // namespace pictures
