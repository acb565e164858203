#pragma once

#include <QImage>

#include "media/GifFrames.h"

// The frames of an animation as pictures, within bounds a hostile file cannot push: the file's
// size, the number of frames (kMostFrames) and the memory the decoded frames take.
namespace media {

// The program's animations are tens of kilobytes.
inline constexpr qint64 kLargestAnimationFile = 8LL * 1024 * 1024;
// All frames of one animation together, as they are kept; also the most one frame may take
// while it is decoded at four bytes a pixel.
inline constexpr qint64 kFramesBudget = 32LL * 1024 * 1024;

// Before anything is decoded: whether frames on this file's canvas can fit the budget at all,
// kept at their smallest (a byte a pixel), and one of them decoded at four.
bool framesCanFit(const GifSplit& split);

struct DecodedFrame {
    enum class Status { Ok, Unreadable, OverBudget };
    Status status = Status::Unreadable;
    QImage picture;  // held as indices into its colours where it has no more than 256
};

// Frame k as a picture, refused when it would take more than `bytesLeft` once kept.
DecodedFrame decodeFrame(const GifSplit& split, qsizetype k, qint64 bytesLeft);

// No more than three flashes a second (the general and red flash thresholds for the web): a
// frame followed by a flash-like change is shown at least this long, so such changes come at
// most six times a second, three flashes.
inline constexpr int kFlashFrameMs = 167;

// Whether the change from picture `a` to picture `b` is half a flash: more than a quarter of
// the picture changes its relative luminance by at least a tenth, the darker side below 0.8.
bool flashesBetween(const QImage& a, const QImage& b);

}  // namespace media
