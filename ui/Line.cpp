/*
 * Draws a line between two twips points. Line turns the ends into pixels at the canvas scale and
 * sizes itself to their bounding box plus a pen margin. paintEvent then draws relative to the
 * widget's own position.
 */
#include "ui/Line.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/Twips.h"

namespace ui {

Line::Line(QWidget* parent, const QLine& twips, QColor color, int borderWidth)
    : QWidget(parent), ends_(twips), color_(color), borderWidth_(std::max(1, borderWidth)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    applyScale(scaleOf(this));
}

void Line::setEnds(const QLine& twips) {
    ends_ = twips;
    applyScale(scale_);
}

void Line::applyScale(double scale) {
    scale_ = scale;
    const double pen = borderWidth_ * scale;
    // The margin covers the pen's width plus a pixel: width 3 at scale 1.5 gives a 4.5-pixel pen
    // and a margin of 6.
    const int margin = static_cast<int>(std::ceil(pen)) + 1;
    const double f = scale / kTwipsPerPixel;
    const auto pixels = [f](double twips) { return static_cast<int>(std::lround(twips * f)); };
    const int x1 = pixels(ends_.x1()), y1 = pixels(ends_.y1());
    const int x2 = pixels(ends_.x2()), y2 = pixels(ends_.y2());
    setGeometry(QRect(QPoint(std::min(x1, x2) - margin, std::min(y1, y2) - margin),
                      QPoint(std::max(x1, x2) + margin, std::max(y1, y2) + margin)));
    update();
}

void Line::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color_, std::max(1.0, borderWidth_ * scale_), Qt::SolidLine, Qt::RoundCap));
    const double f = scale_ / kTwipsPerPixel;
    // Ends are in parent pixels; subtracting pos() makes them local to this widget.
    const QPointF origin = pos();
    p.drawLine(QPointF(ends_.x1() * f, ends_.y1() * f) - origin,
               QPointF(ends_.x2() * f, ends_.y2() * f) - origin);
}

}  // namespace ui
