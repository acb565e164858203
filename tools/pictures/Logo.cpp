// The maker's logo, shown on the splash and the information screen.

#include <QLinearGradient>

#include "Cartoon.h"
#include "Drawings.h"

namespace pictures {

using namespace cartoon;

namespace {

// Draws an open book whose height is 0.62 of its width; at the width of 760 that drawLogo passes,
// h is about 471. A blue back, 80 wider than the pages and 60 lower, shows around them. White
// pages, letters and ruled lines are drawn on top, in that order.
void book(QPainter& p, QPointF centre, qreal width) {
    const qreal h = width * 0.62;
    const QColor cover(0x30, 0x50, 0xC0);
    QPainterPath back;
    back.addRoundedRect(QRectF(centre.x() - width / 2 - 40, centre.y() - h / 2 + 60, width + 80, h),
                        40, 40);
    outlined(p, back, cover);
    // side -1 draws the left page and side +1 its mirror on the right. Each page curves from the
    // spine up to its outer corner, runs down the outer edge and curves back to the spine.
    for (int side : {-1, 1}) {
        QPainterPath page;
        const qreal outer = centre.x() + side * width / 2;
        page.moveTo(centre.x(), centre.y() - h / 2 + 60);
        page.quadTo(centre.x() + side * width / 4, centre.y() - h / 2 - 40, outer,
                    centre.y() - h / 2 + 10);
        page.lineTo(outer, centre.y() + h / 2);
        page.quadTo(centre.x() + side * width / 4, centre.y() + h / 2 - 90, centre.x(),
                    centre.y() + h / 2 + 20);
        page.closeSubpath();
        outlined(p, page, Qt::white, kLine * 0.8);
    }
    const QColor letters[] = {QColor(0xE8, 0x3A, 0x3A), QColor(0x2E, 0x9E, 0x3A),
                              QColor(0xF0, 0x8A, 0x10)};
    const QString abc = QStringLiteral("abc");
    // Places "a", "b", "c" 0.14 of the width apart on the left page. (i % 2) * 40 sets the middle
    // letter 40 twips lower; at width 760 the x offsets are about -258, -152 and -46.
    for (int i = 0; i < 3; ++i)
        outlinedText(p, abc.mid(i, 1), boldFont(h * 0.36),
                     centre + QPointF(-width * 0.34 + i * width * 0.14, -h * 0.02 + (i % 2) * 40),
                     letters[i], 0);
    // Draws three lines on the right page, 0.18h apart. Each right end sits 0.02h higher than its
    // left end, so the lines tilt slightly up.
    for (int row = 0; row < 3; ++row)
        line(p, centre + QPointF(width * 0.1, -h * 0.15 + row * h * 0.18),
             centre + QPointF(width * 0.4, -h * 0.17 + row * h * 0.18), QColor(0xA0, 0xB0, 0xD0),
             30);
}

// Builds the pencil along +x from the tip and lets translate and rotate place it: point from 0 to
// 0.2 of the length, yellow body up to 0.85, then a pink eraser. save and restore keep the
// transform from reaching later drawing.
void pencil(QPainter& p, QPointF tip, qreal length, qreal angle) {
    p.save();
    p.translate(tip);
    p.rotate(angle);
    const qreal w = length * 0.16;
    QPainterPath point;
    point.moveTo(0, 0);
    point.lineTo(length * 0.2, -w / 2);
    point.lineTo(length * 0.2, w / 2);
    point.closeSubpath();
    outlined(p, point, QColor(0xF5, 0xD0, 0x9A), kLine * 0.7);
    outlined(p, ellipse(QPointF(length * 0.05, 0), length * 0.05, w * 0.16), kInk, 0);
    // The lambda builds the body rectangle path in place, since outlined takes a path.
    outlined(p, QPainterPath([&] {
                 QPainterPath body;
                 body.addRect(QRectF(length * 0.2, -w / 2, length * 0.65, w));
                 return body;
             }()),
             QColor(0xFF, 0xC8, 0x20), kLine * 0.7);
    line(p, QPointF(length * 0.22, 0), QPointF(length * 0.83, 0), QColor(0xE0, 0x9A, 0x00), 20);
    outlined(p, roundedRect(QRectF(length * 0.85, -w / 2, length * 0.15, w), w * 0.3),
             QColor(0xFF, 0x8A, 0xA8), kLine * 0.7);
    p.restore();
}

}  // namespace

// The 3140 by 2120 card at (50, 50) leaves a 50 twip margin inside the 3240 by 2220 logo picture.
void drawLogo(QPainter& p) {
    const QRectF card(50, 50, 3140, 2120);
    QLinearGradient face(card.topLeft(), card.bottomLeft());
    face.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    face.setColorAt(1, QColor(0xE6, 0xEE, 0xFF));
    outlined(p, roundedRect(card, 260), face, 70, QColor(0x30, 0x50, 0xC0));

    const QString name = QStringLiteral("VELMO");
    const QColor colours[] = {QColor(0xE8, 0x3A, 0x3A), QColor(0xF5, 0x8A, 0x10),
                              QColor(0x2E, 0xA8, 0x3A), QColor(0x2F, 0x6F, 0xE8),
                              QColor(0x9B, 0x3F, 0xE0)};
    // Letters stand 540 twips apart from x 540; odd letters sit 40 lower and even ones 30 higher,
    // giving a bounce. colours has one entry per letter of the five-letter name.
    for (int i = 0; i < name.size(); ++i)
        outlinedText(p, name.mid(i, 1), boldFont(820),
                     QPointF(540 + i * 540, 760 + (i % 2 ? 40 : -30)), colours[i], kLine * 0.9);

    // A rainbow swoosh under the name.
    QPainterPath swoosh;
    swoosh.moveTo(330, 1300);
    swoosh.quadTo(1620, 1100, 2910, 1270);
    // The pen and brush are changed only for the swoosh stroke, so save and restore put them back.
    p.save();
    p.setBrush(Qt::NoBrush);
    QLinearGradient rainbow(330, 0, 2910, 0);
    // Spreads the five letter colours at stops 0, 0.25, 0.5, 0.75 and 1 over x 330..2910, the
    // swoosh's own ends.
    for (int i = 0; i < 5; ++i) rainbow.setColorAt(i / 4.0, colours[i]);
    p.setPen(QPen(QBrush(rainbow), 70, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(swoosh);
    p.restore();

    book(p, QPointF(760, 1730), 760);
    // With y pointing down, rotate(-50) sends the pencil's +x axis up and to the right, so the
    // body leans up right from its tip at (1080, 1960).
    pencil(p, QPointF(1080, 1960), 620, -50);
    outlinedText(p, QStringLiteral("educatieve"), boldFont(250), QPointF(2180, 1590),
                 QColor(0x30, 0x50, 0xC0), 0);
    outlinedText(p, QStringLiteral("software"), boldFont(250), QPointF(2180, 1890),
                 QColor(0x30, 0x50, 0xC0), 0);
}

}  // namespace pictures
