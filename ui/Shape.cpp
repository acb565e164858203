#include "ui/Shape.h"

#include <QPainter>

#include "ui/Twips.h"

namespace ui {

Shape::Shape(QWidget* parent, Kind kind, QColor borderColor, int borderWidth)
    : QWidget(parent), kind_(kind), border_(borderColor), borderWidth_(borderWidth) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double pen = std::max(1.0, borderWidth_ * scaleOf(this));
    p.setPen(QPen(border_, pen));
    p.setBrush(fill_.isValid() ? QBrush(fill_) : Qt::NoBrush);
    // Keep the whole border inside the control, as a drawn shape would be.
    const QRectF r = QRectF(rect()).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    if (kind_ == Kind::Oval)
        p.drawEllipse(r);
    else
        p.drawRect(r);
}

}  // namespace ui
