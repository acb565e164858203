/*
 * Works on GIF animation frames. It judges whether two frames differ enough in brightness to count
 * as a flash, and whether a split animation's canvas and frame count fit within kFramesBudget. It
 * also decodes one frame into an indexed picture, refusing it when it is larger than the bytes the
 * caller still has.
 */
#include "media/AnimFrames.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <array>
#include <cmath>

#include "ui/IndexedImage.h"

namespace media {
namespace {

double linear(int channel) {
    const double c = channel / 255.0;
    // Converts an sRGB channel from 0..255 to linear light with the sRGB transfer curve.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The picture's relative luminance, averaged over a grid of cells.
constexpr int kCells = 16;
constexpr std::size_t kCellCount = std::size_t{kCells} * kCells;
std::array<double, kCellCount> luminance(const QImage& picture) {
    const QImage cells =
        picture.convertToFormat(QImage::Format_RGB32)
            .scaled(kCells, kCells, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    std::array<double, kCellCount> result{};
    for (int y = 0; y < kCells; ++y)
        for (int x = 0; x < kCells; ++x) {
            const QRgb c = cells.pixel(x, y);
            // Rec. 709 weights on linear light give each cell a relative luminance from 0 to 1.
            result[std::size_t(y) * kCells + std::size_t(x)] =
                0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
        }
    return result;
}

}  // namespace

bool flashesBetween(const QImage& a, const QImage& b) {
    if (a.isNull() || b.isNull()) return false;
    const auto before = luminance(a);
    const auto after = luminance(b);
    int flashing = 0;
    for (std::size_t i = 0; i < before.size(); ++i)
        if (std::abs(before[i] - after[i]) >= 0.1 && std::min(before[i], after[i]) < 0.8)
            ++flashing;
    // More than a quarter of the 256 cells, that is 65 or more, makes a flash.
    return flashing * 4 > kCells * kCells;
}

bool framesCanFit(const GifSplit& split) {
    const QSize canvas = split.canvas();
    const qint64 pixels = qint64(canvas.width()) * canvas.height();
    // Both the canvas pixel count times 4 and the pixel count times the number of frames must stay
    // within the budget.
    return pixels * 4 <= kFramesBudget && pixels * split.frames.size() <= kFramesBudget;
}

DecodedFrame decodeFrame(const GifSplit& split, qsizetype k, qint64 bytesLeft) {
    QByteArray gif = split.frameGif(k);
    QBuffer buffer(&gif);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    // The reader's own limit, in whole megabytes, also covers a canvas the header leaves out.
    reader.setAllocationLimit(int(kFramesBudget / (1024LL * 1024)));
    QImage decoded;
    // A failed read returns a default-constructed DecodedFrame.
    if (!reader.read(&decoded)) return {};
    DecodedFrame frame{DecodedFrame::Status::Ok, ui::asIndexed(decoded)};
    // The size is checked on the indexed picture, after conversion, against what the caller has
    // left. A frame over that size returns no picture.
    if (frame.picture.sizeInBytes() > bytesLeft) return {DecodedFrame::Status::OverBudget, {}};
    return frame;
}

}  // namespace media
