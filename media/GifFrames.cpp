#include "media/GifFrames.h"

namespace media {
namespace {

const QByteArray& separator() {
    static const QByteArray bytes(kFrameSeparator, sizeof kFrameSeparator);
    return bytes;
}

int word(const QByteArray& piece, int lowIndex) {
    return static_cast<unsigned char>(piece[lowIndex]) +
           static_cast<unsigned char>(piece[lowIndex + 1]) * 256;
}

// A piece starts at the control label F9. Its delay sits at offsets 3..4; a frame after the
// first also needs its image position at offsets 8..11 (the image descriptor follows the control
// block directly).
bool readFrame(QByteArray piece, bool first, GifFrame& frame) {
    constexpr int kDelayEnd = 5;
    constexpr int kPositionEnd = 12;
    if (piece.size() < (first ? kDelayEnd : kPositionEnd)) return false;
    frame.delayMs = word(piece, 3) * 10;
    if (!first) {
        frame.left = word(piece, 8);
        frame.top = word(piece, 10);
    }
    frame.blocks = std::move(piece);
    return true;
}

}  // namespace

QSize GifSplit::canvas() const {
    // "GIF89a", then the logical screen's width and height, low byte first.
    constexpr int kScreenEnd = 10;
    if (header.size() < kScreenEnd) return {0, 0};
    return {word(header, 6), word(header, 8)};
}

GifSplit splitGif(const QByteArray& bytes, int mostFrames) {
    GifSplit split;
    const qsizetype first = bytes.indexOf(separator());
    // The header runs through the first separator's introducer 21.
    if (first < 0 || !bytes.left(first + 2).startsWith("GIF")) {
        split.status = GifSplit::Status::NotGif;
        return split;
    }
    split.header = bytes.left(first + 2);
    qsizetype start = first + 2;  // the label F9 of the frame now cut
    for (;;) {
        if (split.frames.size() >= mostFrames) {
            split.status = GifSplit::Status::TooManyFrames;
            return split;
        }
        const qsizetype next = bytes.indexOf(separator(), start + 1);
        QByteArray piece;
        if (next >= 0) {
            // Through the next separator's terminator and introducer.
            piece = bytes.mid(start, next + 2 - start);
        } else {
            // The last frame leaves out the file's last two bytes: the final block terminator
            // and the trailer.
            piece = bytes.mid(start, std::max<qsizetype>(0, bytes.size() - 2 - start));
        }
        GifFrame frame;
        if (!readFrame(std::move(piece), split.frames.isEmpty(), frame)) {
            split.status = GifSplit::Status::BrokenFrame;
            return split;
        }
        split.frames.append(std::move(frame));
        if (next < 0) return split;
        start = next + 2;
    }
}

}  // namespace media
