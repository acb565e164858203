#pragma once

#include <QByteArray>
#include <QList>

// Splits an animated GIF into one-frame GIFs without decoding it. The file is cut before every
// Graphic Control Extension, found as the three bytes 00 21 F9 (a block terminator, then the
// extension introducer and the control label). Those bytes can also occur by chance inside image
// data; the file is cut there as well, so files meant for this player must avoid them.
namespace media {

inline constexpr char kFrameSeparator[] = {'\x00', '\x21', '\xF9'};

struct GifFrame {
    QByteArray gif;   // the file's header, then this frame's blocks: a GIF of one frame
    int delayMs = 0;  // the control block's delay, hundredths of a second times ten
    int left = 0;     // the image's position on the logical screen, in pixels
    int top = 0;
};

struct GifSplit {
    enum class Status {
        Ok,
        NotGif,       // no "GIF" before the first separator, or no separator at all
        BrokenFrame,  // a frame too short to hold its delay or position; the frames before stay
    };
    Status status = Status::Ok;
    QList<GifFrame> frames;  // in file order; the first frame's position is not read (0, 0)
};

GifSplit splitGif(const QByteArray& bytes);

}  // namespace media
