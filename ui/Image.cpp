/*
 * Reads picture files, turning GIFs into indexed images, and shows them in Image. An Image paints
 * its picture stretched or at its size times the canvas scale, optionally draws a border, and
 * emits clicked on a left release inside it.
 */
#include "ui/Image.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

#include "ui/IndexedImage.h"
#include "ui/Twips.h"

namespace ui {

QImage readPicture(const QString& path) {
    QImageReader reader(path);
    // Auto-transform off means orientation metadata is not applied; pixels are used as stored.
    reader.setAutoTransform(false);
    // The format is taken before reading so that GIFs alone are converted to indexed colour.
    const QByteArray format = reader.format();
    QImage image;
    if (!reader.read(&image)) return {};
    return format == "gif" ? asIndexed(image) : image;
}

Image::Image(QWidget* parent, bool stretch, bool border)
    : QWidget(parent), stretch_(stretch), border_(border) {}

bool Image::loadPicture(const QString& path) {
    setPicture(readPicture(path));
    return !picture_.isNull();
}

void Image::setPicture(const QImage& picture) {
    picture_ = picture;
    if (!stretch_) setAutoSize(this, true);
    update();
}

QSize Image::sizeHint() const {
    // The picture's size times the canvas scale: 100×50 at scale 1.5 gives 150×75.
    if (picture_.isNull()) return {0, 0};
    const double s = scaleOf(this);
    return (QSizeF(picture_.size()) * s).toSize();
}

void Image::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!picture_.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(stretch_ ? QRectF(rect()) : QRectF(QPointF(0, 0), QSizeF(sizeHint())),
                    picture_);
    }
    if (border_) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        // Shrinking by one pixel keeps the whole 1-pixel border inside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Image::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

Image* placedImage(QWidget* parent, const QRect& twips, bool border) {
    auto* image = new Image(parent, true, border);
    setTwips(image, twips);
    return image;
}

}  // namespace ui
