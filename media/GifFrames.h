#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>

// Splits an animated GIF into one-frame GIFs without decoding it. The file is cut before every
// Graphic Control Extension, found as the three bytes 00 21 F9 (a block terminator, then the
// extension introducer and the control label). Those bytes can also occur by chance inside image
// data; the file is cut there as well, so files meant for this player must avoid them.
namespace media {

inline constexpr char kFrameSeparator[] = {'\x00', '\x21', '\xF9'};

// More frames than any real animation needs: a file holding more is refused while it is split,
// so the list of pieces never grows with a hostile file.
inline constexpr int kMostFrames = 1000;

struct GifFrame {
    QByteArray blocks;  // this frame's blocks, from its control label on
    int delayMs = 0;    // the control block's delay, hundredths of a second times ten
    int left = 0;       // the image's position on the logical screen, in pixels
    int top = 0;
};

struct GifSplit {
    enum class Status {
        Ok,
        NotGif,         // no "GIF" before the first separator, or no separator at all
        BrokenFrame,    // a frame too short to hold its delay or position; the frames before stay
        TooManyFrames,  // more than the most frames asked for; the frames before stay
    };
    Status status = Status::Ok;
    // The file's bytes through the first separator's introducer: signature, screen descriptor,
    // global colours and whatever came before the first control block. Kept once, not per frame.
    QByteArray header;
    QList<GifFrame> frames;  // in file order; the first frame's position is not read (0, 0)

    // A GIF of frame k alone: the header, then that frame's blocks.
    QByteArray frameGif(qsizetype k) const { return header + frames[k].blocks; }
    // The logical screen every frame is drawn on, as the header gives it (0 x 0 when too short).
    QSize canvas() const;
};

GifSplit splitGif(const QByteArray& bytes, int mostFrames = kMostFrames);

}  // namespace media
