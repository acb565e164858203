#include "ui/Image.h"

#include <QHash>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

#include "ui/Twips.h"

namespace ui {

namespace {

// A GIF has at most 256 colours but is decoded at four bytes a pixel; held as indices into
// its colours it takes a quarter of the memory and paints the same. (Qt's own conversion
// would round the colours of a picture with transparent parts to a fixed palette.)
QImage asIndexed(const QImage& image) {
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        return image;
    QImage indexed(image.size(), QImage::Format_Indexed8);
    if (indexed.isNull()) return image;
    QList<QRgb> colours;
    QHash<QRgb, uchar> indexOf;
    QRgb last = 0;
    uchar lastIndex = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* pixel = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* index = indexed.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const QRgb colour = qAlpha(pixel[x]) == 0 ? 0 : pixel[x];  // clear is clear
            if (colours.isEmpty() || colour != last) {
                auto found = indexOf.constFind(colour);
                if (found == indexOf.constEnd()) {
                    if (colours.size() == 256) return image;
                    found = indexOf.insert(colour, uchar(colours.size()));
                    colours.append(colour);
                }
                last = colour;
                lastIndex = *found;
            }
            index[x] = lastIndex;
        }
    }
    indexed.setColorTable(colours);
    return indexed;
}

}  // namespace

QImage readPicture(const QString& path) {
    QImageReader reader(path);
    reader.setAutoTransform(false);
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
