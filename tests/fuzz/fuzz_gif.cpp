// Animated pictures: the splitter, the bounds checked before decoding, every frame decoded as
// the player decodes it, within the player's memory budget, and the flash check the player makes
// between one frame and the next.
#include <QImage>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "media/AnimFrames.h"
#include "media/GifFrames.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const media::GifSplit split = media::splitGif(bytes);
    if (split.frames.size() > media::kMostFrames) std::abort();
    // The pieces are cut from the file, never copied per frame with the header.
    qsizetype kept = 0;
    for (const media::GifFrame& frame : split.frames) kept += frame.blocks.size();
    if (kept > bytes.size()) std::abort();
    if (split.status == media::GifSplit::Status::TooManyFrames || !media::framesCanFit(split))
        return 0;
    // The first frames only: every frame is decoded alike, and a thousand of them at every run
    // would leave the fuzzer a few runs a second.
    constexpr qsizetype kDecoded = 8;
    qint64 bytesLeft = media::kFramesBudget;
    QImage previous;
    for (qsizetype k = 0; k < std::min(split.frames.size(), kDecoded); ++k) {
        const media::DecodedFrame frame = media::decodeFrame(split, k, bytesLeft);
        if (frame.status != media::DecodedFrame::Status::Ok) break;
        bytesLeft -= frame.picture.sizeInBytes();
        if (bytesLeft < 0) std::abort();
        (void)media::flashesBetween(previous, frame.picture);
        previous = frame.picture;
    }
    return 0;
}
