/*
 * Draws the program's icon inside a square of kIconTwips and renders it as a square image of any
 * pixel size. drawIcon places everything as fractions of s, so its layout does not depend on the
 * output size. The background is clipped to the rounded tile, the gallows, figure and letter tile
 * are drawn unclipped over it, and the border is drawn last. renderIcon only sets up the image and
 * the painter's scale before calling drawIcon.
 */
#include "Icon.h"

#include <QPainter>

#include "Cartoon.h"

namespace pictures {

using namespace cartoon;

void drawIcon(QPainter& p) {
    constexpr qreal s = kIconTwips;
    // A 4 % margin on every side keeps the border's stroke inside the square.
    const QRectF tile(s * 0.04, s * 0.04, s * 0.92, s * 0.92);
    const QPainterPath shape = roundedRect(tile, s * 0.18);

    // Sky and a green hill, clipped to the rounded tile.
    p.save();
    // The clip applies only to the sky and the hill; restore() removes it before the figures are
    // drawn.
    p.setClipPath(shape);
    sky(p, tile, QColor(0x5C, 0xB8, 0xFF), QColor(0xC8, 0xEC, 0xFF));
    hill(p, QRectF(tile.left(), s * 0.70, tile.width(), s * 0.30), s * 0.74,
         QColor(0x6C, 0xC8, 0x4A));
    p.restore();

    gallows(p, {.postFoot = {s * 0.26, s * 0.80},
                .postWidth = s * 0.075,
                .topY = s * 0.14,
                .beamEndX = s * 0.70,
                .ropeX = s * 0.60,
                .ropeEndY = s * 0.24});
    // The scale 0.45 × s / 3800 works out to about 0.455 for s = 3840.
    happyFigure(p, QPointF(s * 0.511, s * 0.31), 0.45 * s / 3800, true);
    letterTile(p, QPointF(s * 0.82, s * 0.30), s * 0.26, QStringLiteral("A"),
               QColor(0xFF, 0xC8, 0x2E), -8);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, s * 0.018));
    // The border is drawn last, over everything else.
    p.drawPath(shape);
}

QImage renderIcon(int pixels) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // The fill leaves the corners outside the rounded tile transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // For example, at 256 pixels the scale is 256 / 3840 ≈ 0.067 pixels per twip.
    painter.scale(double(pixels) / kIconTwips, double(pixels) / kIconTwips);
    drawIcon(painter);
    return image;
}

}  // namespace pictures
