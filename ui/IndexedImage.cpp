#include "ui/IndexedImage.h"

#include <QHash>
#include <QList>

namespace ui {

// Qt's own conversion would round the colours of a picture with transparent parts to a fixed
// palette; this keeps them exactly.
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

}  // namespace ui
