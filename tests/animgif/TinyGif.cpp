#include "TinyGif.h"

namespace tinygif {
namespace {

void putWord(QByteArray& out, int value) {
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

// LZW with a 2-bit minimum code size: codes are 3 bits wide, and a clear code after every two
// pixels keeps them so.
QByteArray pixelData(int pixels, int colour) {
    constexpr int kClear = 4;
    constexpr int kEnd = 5;
    QList<int> codes{kClear};
    for (int i = 0; i < pixels; ++i) {
        if (i > 0 && i % 2 == 0) codes.append(kClear);
        codes.append(colour);
    }
    codes.append(kEnd);
    QByteArray packed;
    int bits = 0;
    int used = 0;
    for (int code : codes) {
        bits |= code << used;
        used += 3;
        while (used >= 8) {
            packed.append(char(bits & 0xFF));
            bits >>= 8;
            used -= 8;
        }
    }
    if (used > 0) packed.append(char(bits & 0xFF));
    QByteArray out(1, char(2));  // minimum code size
    for (qsizetype at = 0; at < packed.size(); at += 255) {
        const QByteArray block = packed.mid(at, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    return out;
}

}  // namespace

QByteArray build(const QList<Frame>& frames, int screenWidth, int screenHeight) {
    QByteArray out("GIF89a");
    putWord(out, screenWidth);
    putWord(out, screenHeight);
    out.append(char(0x81));  // global table of 4 colours
    out.append(char(0));     // background
    out.append(char(0));     // aspect
    // The table ends in green's blue byte 00, which with the first control block forms the
    // first separator.
    for (const QColor& c : kPalette) {
        out.append(char(c.red()));
        out.append(char(c.green()));
        out.append(char(c.blue()));
    }
    for (const Frame& f : frames) {
        if (f.control) {
            out.append("\x21\xF9\x04", 3);
            out.append(char(0x04));  // disposal: restore to background
            putWord(out, f.delayCs);
            out.append(char(0));  // transparent index (unused)
            out.append(char(0));
        }
        out.append(char(0x2C));
        putWord(out, f.left);
        putWord(out, f.top);
        putWord(out, f.width);
        putWord(out, f.height);
        out.append(char(0));  // no local table, not interlaced
        out.append(pixelData(f.width * f.height, f.colour));
        out.append(f.afterPixels);
        out.append(char(0));
    }
    out.append(char(0x3B));
    return out;
}

}  // namespace tinygif
