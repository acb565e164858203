/*
 * Drawing pieces for the cartoon style, all working in the current painter's units. Most pieces
 * build a QPainterPath and pass it to outlined or line, which save and restore the painter, so the
 * caller's pen, brush and clip survive each call. Larger pieces such as gallows, woodFrame and
 * happyFigure layer smaller ones, and their drawing order is their stacking order. Dice gives
 * repeatable randomness and is used here only by grassTufts.
 */
#include "Cartoon.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QTransform>
#include <cmath>
#include <numbers>

namespace pictures::cartoon {

// A 32-bit xorshift step with shifts 13, 17 and 5. A nonzero state stays nonzero, and the
// constructor turns seed 0 into 1.
qreal Dice::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The remainder lies in 0 to 1000002, so the result stays below 1.
    return qreal(state_ % 1000003u) / 1000003.0;
}

QFont boldFont(qreal pixelSize, const QString& family) {
    QFont font(family);
    // The size is rounded to a whole pixel size. Under a scaled painter that unit is a twip, so
    // size 500 in letterTile gives 310.
    font.setPixelSize(int(std::lround(pixelSize)));
    font.setBold(true);
    return font;
}

QPainterPath ellipse(QPointF centre, qreal rx, qreal ry) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QPainterPath roundedRect(const QRectF& rect, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QPainterPath textPath(const QString& text, const QFont& font, QPointF centre) {
    QPainterPath path;
    // addText puts the baseline at y = 0, so the path's position depends on the glyphs. The
    // translate below corrects for that.
    path.addText(0, 0, font, text);
    // Centre on the letters' real ink, so capitals and digits sit in the middle of their box.
    const QRectF ink = path.boundingRect();
    path.translate(centre - ink.center());
    return path;
}

void outlined(QPainter& p, const QPainterPath& path, const QBrush& fill, qreal width,
              const QColor& ink) {
    p.save();
    // A width of zero or less draws the fill alone, with no edge.
    p.setPen(width > 0 ? QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

void line(QPainter& p, QPointF from, QPointF to, const QColor& colour, qreal width) {
    p.save();
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(from, to);
    p.restore();
}

void outlinedText(QPainter& p, const QString& text, const QFont& font, QPointF centre,
                  const QColor& fill, qreal outline, const QColor& ink) {
    const QPainterPath path = textPath(text, font, centre);
    p.save();
    // The outline goes under the fill, so thick outlines do not eat into thin letters.
    if (outline > 0) {
        // The stroke is centred on each edge, so doubling the width leaves exactly `outline`
        // showing outside the letters. The fill drawn next covers the inner half.
        p.setPen(QPen(ink, outline * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(ink);
        p.drawPath(path);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

void sky(QPainter& p, const QRectF& rect, const QColor& top, const QColor& bottom) {
    // The gradient runs from the rect's top to its bottom, so the colour changes only vertically.
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    p.fillRect(rect, gradient);
}

void sun(QPainter& p, QPointF centre, qreal radius, bool smiling) {
    const QColor rays(0xFF, 0xB8, 0x1C);
    const QColor edge(0xE0, 0x7A, 0x00);
    QPainterPath rayPath;
    constexpr int kRays = 12;
    for (int i = 0; i < kRays; ++i) {
        const qreal a = 2 * std::numbers::pi * i / kRays;
        // The twelve rays are 30° apart. Each half-base is 0.55 of 15°, about 8.25°, so
        // neighbouring bases leave a gap of about 13.5° on the 1.05-radius circle.
        const qreal side = std::numbers::pi / kRays * 0.55;
        QPolygonF ray;
        ray << centre + QPointF(std::cos(a - side), std::sin(a - side)) * radius * 1.05
            << centre + QPointF(std::cos(a), std::sin(a)) * radius * 1.55
            << centre + QPointF(std::cos(a + side), std::sin(a + side)) * radius * 1.05;
        rayPath.addPolygon(ray);
        rayPath.closeSubpath();
    }
    // The rays are drawn before the disc, so the disc hides their inner ends and their outlines
    // there.
    outlined(p, rayPath, rays, kLine * 0.8, edge);
    outlined(p, ellipse(centre, radius, radius), QColor(0xFF, 0xDD, 0x3C), kLine, edge);
    if (!smiling) return;
    const qreal eye = radius * 0.11;
    outlined(p, ellipse(centre + QPointF(-radius * 0.33, -radius * 0.18), eye, eye * 1.4), kInk, 0);
    outlined(p, ellipse(centre + QPointF(radius * 0.33, -radius * 0.18), eye, eye * 1.4), kInk, 0);
    // The two cheeks are drawn without an outline.
    outlined(p,
             ellipse(centre + QPointF(-radius * 0.55, radius * 0.22), radius * 0.14, radius * 0.09),
             QColor(0xFF, 0x8A, 0x65), 0);
    outlined(p,
             ellipse(centre + QPointF(radius * 0.55, radius * 0.22), radius * 0.14, radius * 0.09),
             QColor(0xFF, 0x8A, 0x65), 0);
    QPainterPath smile;
    smile.moveTo(centre + QPointF(-radius * 0.38, radius * 0.15));
    // A single quadratic curve whose control point lies well below the centre, which bends the
    // mouth into a smile.
    smile.quadTo(centre + QPointF(0, radius * 0.72),
                 centre + QPointF(radius * 0.38, radius * 0.15));
    p.save();
    p.setPen(QPen(kInk, radius * 0.09, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smile);
    p.restore();
}

void cloud(QPainter& p, QPointF centre, qreal width) {
    // u is a tenth of the width. Three overlapping ellipses sit on a rounded base about 9.2 u
    // wide.
    const qreal u = width / 10;
    QPainterPath path;
    path.addEllipse(centre + QPointF(-3 * u, 0.6 * u), 2.2 * u, 1.7 * u);
    path.addEllipse(centre + QPointF(-0.6 * u, -0.7 * u), 2.8 * u, 2.4 * u);
    path.addEllipse(centre + QPointF(2.4 * u, 0.1 * u), 2.4 * u, 2.0 * u);
    path.addRoundedRect(QRectF(centre + QPointF(-4.6 * u, 0.2 * u), QSizeF(9.2 * u, 2.0 * u)), u,
                        u);
    // With winding fill and simplification the overlapping parts merge into one outline, so no
    // inner seams are stroked.
    path.setFillRule(Qt::WindingFill);
    outlined(p, path.simplified(), QColor(0xFF, 0xFF, 0xFF), kLine * 0.7, QColor(0x8F, 0xB4, 0xD8));
}

void star(QPainter& p, QPointF centre, qreal radius, const QColor& colour) {
    QPolygonF points;
    for (int i = 0; i < 10; ++i) {
        // Ten points start straight up and step 36°, alternating between the full radius and 0.45
        // of it to form five points.
        const qreal a = -std::numbers::pi / 2 + std::numbers::pi * i / 5;
        const qreal r = i % 2 ? radius * 0.45 : radius;
        points << centre + QPointF(std::cos(a), std::sin(a)) * r;
    }
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    outlined(p, path, colour, radius * 0.12, colour.darker(150));
}

void hill(QPainter& p, const QRectF& area, qreal crestY, const QColor& colour, qreal bulge) {
    const qreal rx = area.width() / 2;
    // The ellipse's top touches crestY and its centre lies below it. With bulge 0.5 the vertical
    // radius is 1.5 times the depth of the area, so the lower part is clipped away.
    const qreal ry = (area.bottom() - crestY) * (1 + bulge);
    p.save();
    // The clip is widened by kLine on the left, right and top so the crest's outline is not cut.
    // The bottom stays flush with the area.
    p.setClipRect(area.adjusted(-kLine, -kLine, kLine, 0));
    outlined(p, ellipse(QPointF(area.center().x(), crestY + ry), rx, ry), colour, kLine * 0.8,
             colour.darker(140));
    p.restore();
}

void grassTufts(QPainter& p, const QRectF& band, int count, const QColor& colour, Dice& dice) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (int i = 0; i < count; ++i) {
        // Each tuft takes three dice values in a fixed order, so a given seed and count always
        // produce the same tufts.
        const QPointF base(dice.between(band.left(), band.right()),
                           dice.between(band.top(), band.bottom()));
        const qreal h = band.height() * dice.between(0.25, 0.45);
        // Three blades per tuft. The middle one reaches the full height h, and the side ones reach
        // 0.75 h and lean outward by 4.5 blade widths.
        for (int blade = -1; blade <= 1; ++blade) {
            QPainterPath path;
            const qreal w = h * 0.12;
            path.moveTo(base + QPointF(blade * w * 1.6 - w, 0));
            path.quadTo(base + QPointF(blade * w * 2.5, -h * 0.6),
                        base + QPointF(blade * w * 4.5, -h * (blade == 0 ? 1.0 : 0.75)));
            path.quadTo(base + QPointF(blade * w * 1.5 + w, -h * 0.4),
                        base + QPointF(blade * w * 1.6 + w, 0));
            path.closeSubpath();
            p.drawPath(path);
        }
    }
    p.restore();
}

void flower(QPainter& p, QPointF stemBase, qreal size, const QColor& petals) {
    // The head sits 1.6 times `size` above the stem base. The stem bends right through a quadratic
    // curve.
    const QPointF head = stemBase + QPointF(0, -size * 1.6);
    QPainterPath stem;
    stem.moveTo(stemBase);
    stem.quadTo(stemBase + QPointF(size * 0.3, -size * 0.8), head);
    p.save();
    p.setPen(QPen(QColor(0x2F, 0x8F, 0x2F), size * 0.16, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stem);
    p.restore();
    outlined(p, ellipse(stemBase + QPointF(size * 0.25, -size * 0.6), size * 0.28, size * 0.12),
             QColor(0x4C, 0xB8, 0x3A), size * 0.06, QColor(0x2F, 0x7F, 0x2F));
    // The five petals are 72° apart, starting straight up, with centres 0.42 times `size` from the
    // head. The yellow centre drawn after them covers their inner ends.
    for (int i = 0; i < 5; ++i) {
        const qreal a = -std::numbers::pi / 2 + 2 * std::numbers::pi * i / 5;
        outlined(
            p,
            ellipse(head + QPointF(std::cos(a), std::sin(a)) * size * 0.42, size * 0.3, size * 0.3),
            petals, size * 0.07, petals.darker(160));
    }
    outlined(p, ellipse(head, size * 0.26, size * 0.26), QColor(0xFF, 0xD5, 0x2E), size * 0.07,
             QColor(0xC0, 0x80, 0x10));
}

void flowers(QPainter& p, std::initializer_list<QPointF> stemBases, qreal size) {
    const QColor petals[] = {QColor(0xFF, 0x5C, 0x8A), QColor(0xFF, 0xFF, 0xFF),
                             QColor(0xFF, 0xB0, 0x20), QColor(0xB0, 0x6C, 0xFF)};
    int colour = 0;
    // Colours cycle modulo 4, so the fifth flower has the first flower's petals again.
    for (QPointF at : stemBases) flower(p, at, size, petals[colour++ % 4]);
}

void woodBeam(QPainter& p, const QPainterPath& shape, bool vertical, qreal grainSpacing) {
    const QColor wood(0xD0, 0x92, 0x52);
    const QColor grain(0xA8, 0x6A, 0x34);
    const QColor shine(0xE8, 0xB7, 0x7C);
    // The fill is drawn without an edge. The shine and grain are clipped on top of it, and the
    // outline at the end covers their ragged edges.
    outlined(p, shape, wood, 0);
    const QRectF box = shape.boundingRect();
    p.save();
    // Within any clip already set, so a plank of a frame keeps to the frame's rounded corners.
    p.setClipPath(shape, p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    p.setPen(QPen(grain, grainSpacing * 0.14, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // A lighter strip along one edge gives the plank some roundness.
    if (vertical)
        p.fillRect(QRectF(box.left(), box.top(), box.width() * 0.28, box.height()), shine);
    else
        p.fillRect(QRectF(box.left(), box.top(), box.width(), box.height() * 0.28), shine);
    // The bounding box is measured across and along the grain direction, so one loop serves both
    // orientations.
    const qreal across = vertical ? box.width() : box.height();
    const qreal along = vertical ? box.height() : box.width();
    int index = 0;
    for (qreal offset = grainSpacing * 0.8; offset < across - grainSpacing * 0.4;
         offset += grainSpacing, ++index) {
        QPainterPath grainLine;
        // The wave's sign alternates and the start is staggered by a third of the pattern, so
        // neighbouring lines don't match. Each line spans 70% of the length.
        const qreal wave = grainSpacing * 0.25 * (index % 2 ? 1 : -1);
        // s runs along the grain and t across it, and the lambda maps both to painter coordinates
        // for either orientation.
        auto at = [&](qreal s, qreal t) {
            return vertical ? QPointF(box.left() + t, box.top() + s)
                            : QPointF(box.left() + s, box.top() + t);
        };
        const qreal start = along * (index % 3) * 0.11;
        grainLine.moveTo(at(start, offset));
        grainLine.cubicTo(at(start + along * 0.25, offset + wave),
                          at(start + along * 0.45, offset - wave), at(start + along * 0.7, offset));
        p.drawPath(grainLine);
    }
    p.restore();
    outlined(p, shape, Qt::NoBrush, kLine);
}

void woodFrame(QPainter& p, const QRectF& outer, const QRectF& inner, qreal radius,
               qreal grainSpacing) {
    auto plank = [&](qreal left, qreal top, qreal right, qreal bottom, bool vertical) {
        QPainterPath path;
        path.addRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
        woodBeam(p, path, vertical, grainSpacing);
    };
    const QPainterPath shape = roundedRect(outer, radius);
    p.save();
    // Clipping to the rounded outline cuts the planks' square corners. woodBeam intersects its own
    // clip with this one.
    p.setClipPath(shape);
    // The top and bottom planks run the whole width; the sides fit between them.
    plank(outer.left(), outer.top(), outer.right(), inner.top(), false);
    plank(outer.left(), inner.bottom(), outer.right(), outer.bottom(), false);
    plank(outer.left(), inner.top(), inner.left(), inner.bottom(), true);
    plank(inner.right(), inner.top(), outer.right(), inner.bottom(), true);
    p.restore();
    // The outline is drawn after the clip is restored, so its outer half is not cut off.
    outlined(p, shape, Qt::NoBrush, kLine);
}

void rope(QPainter& p, QPointF top, QPointF bottom, qreal width) {
    line(p, top, bottom, kInk, width + kLine * 1.2);
    line(p, top, bottom, QColor(0xE0, 0xBE, 0x72), width);
    const QPointF along = bottom - top;
    const qreal length = std::hypot(along.x(), along.y());
    // A zero-length rope stops here, before dividing by the length.
    if (length <= 0) return;
    const QPointF unit = along / length;
    const QPointF across(-unit.y(), unit.x());
    p.save();
    p.setPen(QPen(QColor(0xA8, 0x80, 0x3A), width * 0.18, Qt::SolidLine, Qt::RoundCap));
    // Twist marks fall every 0.9 rope widths, starting 0.6 in and stopping 0.3 before the end.
    // Each mark is slanted by mixing in the along direction.
    for (qreal s = width * 0.6; s < length - width * 0.3; s += width * 0.9) {
        const QPointF c = top + unit * s;
        p.drawLine(c - across * width * 0.42 - unit * width * 0.22,
                   c + across * width * 0.42 + unit * width * 0.22);
    }
    p.restore();
}

void bird(QPainter& p, QPointF at, const QColor& colour) {
    // All sizes are fixed twips. The head, beak and eye sit up and to the left of the body, so the
    // bird faces left.
    outlined(p, ellipse(at, 200, 150), colour);
    outlined(p, ellipse(at + QPointF(-170, -130), 110, 105), colour);
    QPainterPath beak;
    beak.moveTo(at + QPointF(-260, -150));
    beak.lineTo(at + QPointF(-380, -110));
    beak.lineTo(at + QPointF(-260, -80));
    beak.closeSubpath();
    outlined(p, beak, QColor(0xFF, 0xA5, 0x20), kLine * 0.6);
    outlined(p, ellipse(at + QPointF(-195, -145), 25, 30), kInk, 0);
}

void gallows(QPainter& p, const Gallows& g) {
    const qreal w = g.postWidth;
    const qreal beamHeight = w * 0.85;
    const qreal postLeft = g.postFoot.x() - w / 2;
    const qreal postRight = g.postFoot.x() + w / 2;
    const qreal beamBottom = g.topY + beamHeight;
    // The brace length is 42% of the smaller of the room right of the post and the height below
    // the beam. With 2000 and 3000 the length is 840.
    const qreal braceLength = std::min(g.beamEndX - postRight, g.postFoot.y() - beamBottom) * 0.42;

    QPainterPath brace;
    const qreal t = w * 0.62;  // brace thickness
    brace.moveTo(postRight - t * 0.3, beamBottom + braceLength);
    brace.lineTo(postRight + braceLength, beamBottom - t * 0.3);
    brace.lineTo(postRight + braceLength + t * 1.1, beamBottom - t * 0.3);
    brace.lineTo(postRight - t * 0.3, beamBottom + braceLength + t * 1.1);
    brace.closeSubpath();
    // The brace goes first and the beam last. The post starts 0.3 beam heights below the top, so
    // the beam covers the post's top and the brace's upper end.
    woodBeam(p, brace, false, t * 0.7);

    woodBeam(p,
             roundedRect(QRectF(postLeft, g.topY + beamHeight * 0.3, w,
                                g.postFoot.y() - g.topY - beamHeight * 0.3),
                         w * 0.12),
             true, w * 0.32);
    woodBeam(p,
             roundedRect(
                 QRectF(postLeft - w * 0.35, g.topY, g.beamEndX - postLeft + w * 0.35, beamHeight),
                 w * 0.12),
             false, beamHeight * 0.32);
    // Nail heads where the planks meet.
    const QColor nail(0x7A, 0x7A, 0x88);
    // Nails go on the post-beam joint and near where the brace meets the beam.
    for (QPointF at : {QPointF(g.postFoot.x(), g.topY + beamHeight * 0.5),
                       QPointF(postRight + braceLength * 0.85, beamBottom - beamHeight * 0.45)})
        outlined(p, ellipse(at, w * 0.09, w * 0.09), nail, kLine * 0.5);

    if (!g.withRope) return;
    // The rope starts inside the beam. The wrap drawn next covers its top end.
    rope(p, QPointF(g.ropeX, beamBottom - beamHeight * 0.2), QPointF(g.ropeX, g.ropeEndY),
         w * 0.22);
    // The rope is tied round the beam.
    outlined(
        p,
        roundedRect(QRectF(g.ropeX - w * 0.2, g.topY - w * 0.06, w * 0.4, beamHeight + w * 0.12),
                    w * 0.1),
        QColor(0xE0, 0xBE, 0x72), kLine * 0.8);
}

void letterTile(QPainter& p, QPointF centre, qreal size, const QString& letter, const QColor& face,
                qreal angle) {
    p.save();
    // Rotation is about the tile's centre, so `angle` tilts the tile in place.
    p.translate(centre);
    p.rotate(angle);
    const qreal half = size / 2;
    const qreal depth = size * 0.12;
    // A darker copy shifted 12% of the size right and down serves as the tile's side. The face, a
    // lighter highlight bar and the letter follow on top.
    outlined(p, roundedRect(QRectF(-half + depth, -half + depth, size, size), size * 0.16),
             face.darker(145));
    outlined(p, roundedRect(QRectF(-half, -half, size, size), size * 0.16), face);
    outlined(p,
             roundedRect(QRectF(-half * 0.78, -half * 0.82, size * 0.55, size * 0.16), size * 0.08),
             face.lighter(135), 0);
    outlinedText(p, letter, boldFont(size * 0.62), QPointF(0, size * 0.03), kInk, 0);
    p.restore();
}

void balloon(QPainter& p, QPointF centre, qreal radius, const QColor& colour, const QString& mark,
             QPointF stringEnd) {
    // The knot sits 1.18 radii below the centre, just under the balloon's bottom at 1.15. The
    // string's control points go sideways in opposite directions, giving an S-curve.
    const QPointF knot = centre + QPointF(0, radius * 1.18);
    QPainterPath string;
    string.moveTo(knot);
    string.cubicTo(knot + QPointF(radius * 0.4, (stringEnd.y() - knot.y()) * 0.3),
                   stringEnd + QPointF(-radius * 0.4, -(stringEnd.y() - knot.y()) * 0.3),
                   stringEnd);
    // The string and tie are drawn before the balloon, so the body hides where they join.
    p.save();
    p.setPen(QPen(kInk, kLine * 0.45, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(string);
    p.restore();
    QPolygonF tie;
    tie << knot + QPointF(0, -radius * 0.08) << knot + QPointF(-radius * 0.14, radius * 0.14)
        << knot + QPointF(radius * 0.14, radius * 0.14);
    QPainterPath tiePath;
    tiePath.addPolygon(tie);
    tiePath.closeSubpath();
    outlined(p, tiePath, colour.darker(120), kLine * 0.6);
    outlined(p, ellipse(centre, radius, radius * 1.15), colour);
    p.save();
    p.translate(centre + QPointF(-radius * 0.45, -radius * 0.5));
    p.rotate(-35);
    // The highlight is a translucent white, tilted ellipse at the upper left.
    outlined(p, ellipse(QPointF(0, 0), radius * 0.22, radius * 0.12), QColor(255, 255, 255, 200),
             0);
    p.restore();
    // An empty mark draws no text.
    if (!mark.isEmpty())
        outlinedText(p, mark, boldFont(radius * 1.25), centre + QPointF(0, radius * 0.05),
                     Qt::white, kLine * 0.8);
}

void musicNote(QPainter& p, QPointF head, qreal size, const QColor& colour, bool pair) {
    const qreal stem = size * 2.6;
    const QPointF second = head + QPointF(size * 1.9, -size * 0.45);
    auto drawHead = [&](QPointF at) {
        p.save();
        p.translate(at);
        p.rotate(-22);
        outlined(p, ellipse(QPointF(0, 0), size * 0.62, size * 0.44), colour, kLine * 0.6);
        p.restore();
    };
    const QPointF top = head + QPointF(size * 0.52, -stem);
    // For a pair, all dark strokes go first and all coloured ones after. The beam of one note then
    // cannot cover the other note's colour. Heads come last and cover the stems' lower ends.
    if (pair) {
        const QPointF secondTop = second + QPointF(size * 0.52, -stem);
        line(p, head + QPointF(size * 0.52, -size * 0.1), top, kInk, size * 0.32);
        line(p, second + QPointF(size * 0.52, -size * 0.1), secondTop, kInk, size * 0.32);
        line(p, top, secondTop, kInk, size * 0.5);
        line(p, head + QPointF(size * 0.52, -size * 0.1), top, colour, size * 0.14);
        line(p, second + QPointF(size * 0.52, -size * 0.1), secondTop, colour, size * 0.14);
        line(p, top, secondTop, colour, size * 0.3);
        drawHead(head);
        drawHead(second);
        return;
    }
    // A single note uses the same dark-then-colour double stroke for its flag and stem.
    QPainterPath flag;
    flag.moveTo(top);
    flag.cubicTo(top + QPointF(size * 0.2, size * 0.6), top + QPointF(size * 1.1, size * 0.7),
                 top + QPointF(size * 0.8, size * 1.5));
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, size * 0.42, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(flag);
    p.drawLine(head + QPointF(size * 0.52, -size * 0.1), top);
    p.setPen(QPen(colour, size * 0.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(flag);
    p.drawLine(head + QPointF(size * 0.52, -size * 0.1), top);
    p.restore();
    drawHead(head);
}

void speechBubble(QPainter& p, const QRectF& rect, QPointF tail, const QString& text,
                  const QFont& font, const QColor& textColour) {
    QPainterPath bubble;
    // The corner radius is 45% of the height, so short bubbles become nearly pill-shaped.
    bubble.addRoundedRect(rect, rect.height() * 0.45, rect.height() * 0.45);
    QPolygonF point;
    // The tail's base lies inside the bubble, 0.3 heights below the centre and 16% of the width
    // wide. Uniting the two paths leaves one outline with no seam.
    const QPointF base = rect.center() + QPointF(0, rect.height() * 0.3);
    point << base + QPointF(-rect.width() * 0.08, 0) << tail
          << base + QPointF(rect.width() * 0.08, 0);
    QPainterPath tailPath;
    tailPath.addPolygon(point);
    tailPath.closeSubpath();
    outlined(p, bubble.united(tailPath), Qt::white);
    outlinedText(p, text, font, rect.center(), textColour, 0);
}

void happyFigure(QPainter& p, QPointF topLeft, qreal scale, bool waving) {
    p.save();
    p.translate(topLeft);
    // All the coordinates below are fixed twips inside the figure, moved to topLeft and scaled
    // evenly.
    p.scale(scale, scale);
    const QColor limbInk = kInk;
    auto limb = [&](QPointF a, QPointF b, const QColor& colour, qreal width) {
        // As in rope, each limb is drawn twice: first wider in ink, then in its colour.
        line(p, a, b, limbInk, width + kLine * 1.2);
        line(p, a, b, colour, width);
    };
    const QColor blue(0x00, 0x00, 0xFF);
    const QColor yellow(0xFF, 0xFF, 0x00);
    // Legs and feet, as the game draws them.
    limb({240, 2520}, {240, 3720}, blue, 150);
    limb({240, 3720}, {-20, 3720}, blue, 150);
    limb({480, 2520}, {480, 3720}, blue, 150);
    limb({480, 3720}, {740, 3720}, blue, 150);
    // Left arm hangs relaxed; the right one waves or hangs likewise.
    limb({60, 1080}, {-240, 1320}, yellow, 120);
    limb({-240, 1320}, {-240, 1920}, yellow, 120);
    outlined(p, ellipse({-240, 1990}, 128, 188), yellow, kLine * 0.8);
    if (waving) {
        limb({640, 1080}, {1000, 820}, yellow, 120);
        limb({1000, 820}, {1120, 300}, yellow, 120);
        outlined(p, ellipse({1140, 190}, 150, 190), yellow, kLine * 0.8);
        p.save();
        p.setPen(QPen(kInk, 40, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Qt arc angles are in sixteenths of a degree. These two short arcs are motion marks
        // beside the waving hand.
        p.drawArc(QRectF(1300, 20, 300, 380), -50 * 16, 100 * 16);
        p.drawArc(QRectF(1380, -60, 460, 540), -45 * 16, 90 * 16);
        p.restore();
    } else {
        limb({660, 1080}, {960, 1320}, yellow, 120);
        limb({960, 1320}, {960, 1920}, yellow, 120);
        outlined(p, ellipse({960, 1990}, 128, 188), yellow, kLine * 0.8);
    }
    // Body and head.
    outlined(p, ellipse({367, 1747}, 367, 907), QColor(0x00, 0xFF, 0x00), 60,
             QColor(0x00, 0x80, 0x00));
    outlined(p, ellipse({367, 427}, 367, 427), QColor(0xFF, 0xFF, 0xC0), 45,
             QColor(0xFF, 0x00, 0x00));
    for (qreal x : {190.0, 545.0}) {
        outlined(p, ellipse({x, 330}, 68, 80), QColor(0x80, 0x40, 0x00), 0);
        outlined(p, ellipse({x + 18, 305}, 22, 22), Qt::white, 0);
    }
    for (qreal x : {120.0, 615.0})
        outlined(p, ellipse({x, 520}, 80, 50), QColor(0xFF, 0x9E, 0x9E), 0);
    QPainterPath smile;
    smile.moveTo(200, 540);
    smile.quadTo(367, 760, 535, 540);
    // The pen and brush are set without a save of their own. The restore below resets them with
    // the translate and scale.
    p.setPen(QPen(QColor(0x00, 0x00, 0x80), 60, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smile);
    p.restore();
}

}  // namespace pictures::cartoon
