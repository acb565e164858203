#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>

// Small animated GIFs written byte by byte, so each test can say exactly what its file holds.
namespace tinygif {

// The four colours of the global table, by index.
inline const QList<QColor> kPalette{Qt::white, Qt::red, Qt::blue, Qt::green};

struct Frame {
    int delayCs = 10;  // hundredths of a second
    int left = 0;
    int top = 0;
    int width = 4;
    int height = 2;
    int colour = 1;            // every pixel this palette index
    bool control = true;       // led by a Graphic Control Extension
    QByteArray afterPixels{};  // raw sub-blocks after the pixel data, before its terminator
};

// "GIF89a", a 4-colour global table, then the frames and the trailer.
QByteArray build(const QList<Frame>& frames, int screenWidth = 4, int screenHeight = 2);

}  // namespace tinygif
