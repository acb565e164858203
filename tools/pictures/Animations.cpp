/*
 * Builds each animation frame by frame. renderFrame paints one frame of an Animation onto an
 * opaque image. indexedFrames quantizes every frame and pins the background colour in its palette.
 * encodeAnimation joins the frames with their delays into one file. checkSplitsIntoFrames splits
 * those bytes as the player does and compares each piece with the frames it came from, so the last
 * three steps must share one frames vector.
 */
#include "Animations.h"

#include <stdexcept>
#include <string>

#include "GifWriter.h"
#include "Pictures.h"
#include "media/GifFrames.h"

namespace pictures {

// Built once, on the first call, and returned by reference. Each entry has as many frames as
// delays, so ogen.gif has nine.
const std::vector<Animation>& beeld2Animations() {
    static const std::vector<Animation> animations{
        // Look about, then a quick blink.
        {"ogen.gif", {1080, 555}, QColor(0, 0, 0), {90, 45, 45, 35, 45, 70, 6, 12, 6}, drawEyes},
        {"vuur.gif", {1140, 1425}, QColor(0xC0, 0xC0, 0xC0), {9, 9, 9, 9, 9, 9}, drawFire},
        {"spoken.gif",
         {1050, 945},
         QColor(0xFF, 0xE0, 0xC0),
         {12, 12, 12, 12, 12, 12, 12, 12},
         drawGhosts},
    };
    return animations;
}

QImage renderFrame(const Animation& animation, int frame) {
    const QSize size = pixelSize(animation.twips);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // The fill comes before painting, so every pixel is opaque and anything the drawing leaves
    // untouched keeps the control's colour.
    image.fill(animation.background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Maps twips to pixels separately on each axis, so draw can paint in the picture's own twips
    // whatever pixel size pixelSize returns.
    painter.scale(double(size.width()) / animation.twips.width(),
                  double(size.height()) / animation.twips.height());
    animation.draw(painter, frame);
    painter.end();
    return image;
}

namespace {

// Squared RGB distance with alpha ignored: black to (3, 4, 0) gives 25. The largest possible
// value, 3 × 255², fits easily in an int.
int distance(QRgb a, QRgb b) {
    const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
    return r * r + g * g + bl * bl;
}

// The background must match the frame control's colour exactly, or the picture's edge shows.
void keepBackgroundExact(IndexedImage& image, QColor background) {
    const QRgb wanted = background.rgb();
    // The comparison is strict, so among equally near entries the lowest index wins.
    qsizetype nearest = 0;
    for (qsizetype i = 1; i < image.palette.size(); ++i)
        if (distance(image.palette[i], wanted) < distance(image.palette[nearest], wanted))
            nearest = i;
    // Every pixel already indexed to this entry now shows the exact background, including pixels
    // that were only close to it.
    image.palette[nearest] = wanted;
}

}  // namespace

std::vector<IndexedImage> indexedFrames(const Animation& animation) {
    std::vector<IndexedImage> frames;
    for (int k = 0; k < int(animation.delaysCs.size()); ++k) {
        // Each frame is quantized on its own, so each gets its own palette.
        frames.push_back(quantize(renderFrame(animation, k), QuantizeOptions{}));
        keepBackgroundExact(frames.back(), animation.background);
    }
    return frames;
}

QByteArray encodeAnimation(const Animation& animation, const std::vector<IndexedImage>& frames) {
    return encodeAnimation(frames, animation.delaysCs);
}

void checkSplitsIntoFrames(const Animation& animation, const QByteArray& bytes,
                           const std::vector<IndexedImage>& frames) {
    const std::string name = animation.fileName.toStdString();
    const media::GifSplit split = media::splitGif(bytes);
    if (split.status != media::GifSplit::Status::Ok)
        throw std::runtime_error(name + ": the player cannot split it");
    if (split.frames.size() != qsizetype(frames.size()))
        throw std::runtime_error(name + ": splits into " + std::to_string(split.frames.size()) +
                                 " frames instead of " + std::to_string(frames.size()) +
                                 " (00 21 F9 inside image data?)");
    for (std::size_t k = 0; k < frames.size(); ++k) {
        const media::GifFrame& piece = split.frames[qsizetype(k)];
        const std::string which = name + " frame " + std::to_string(k);
        // Delays are kept in hundredths of a second but read back in milliseconds, so a delay of
        // 45 must come back as 450.
        if (piece.delayMs != animation.delaysCs[k] * 10 || piece.left != 0 || piece.top != 0)
            throw std::runtime_error(which + ": wrong delay or position");
        // The piece is wrapped as a standalone GIF and decoded by Qt, then converted to RGB32 so
        // pixels compare directly as QRgb.
        const QImage read = QImage::fromData(split.frameGif(qsizetype(k)), "GIF")
                                .convertToFormat(QImage::Format_RGB32);
        const IndexedImage& drawn = frames[k];
        if (read.width() != drawn.width || read.height() != drawn.height)
            throw std::runtime_error(which + ": reads back at the wrong size");
        for (int y = 0; y < drawn.height; ++y)
            for (int x = 0; x < drawn.width; ++x) {
                const QRgb want =
                    drawn.palette[drawn.pixels[std::size_t(y) * std::size_t(drawn.width) +
                                               std::size_t(x)]];
                if ((read.pixel(x, y) & 0xFFFFFF) != (want & 0xFFFFFF))
                    throw std::runtime_error(which + ": reads back with other pixels");
            }
    }
}

}  // namespace pictures
