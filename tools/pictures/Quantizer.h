#pragma once

#include <QImage>
#include <QList>
#include <QRgb>
#include <vector>

namespace pictures {

// An image reduced to at most 256 colours, as a GIF stores it.
struct IndexedImage {
    int width = 0;
    int height = 0;
    QList<QRgb> palette;        // opaque colours; 256 entries at most
    std::vector<uchar> pixels;  // width * height indices into palette, row by row
    int transparentIndex = -1;  // -1: every pixel is opaque
};

struct QuantizeOptions {
    bool transparent = false;  // pixels less than half opaque become the transparent index
    bool dither = false;       // error diffusion, for gradients; flat cartoon areas stay flat
};

// Median cut on the colours actually used, splitting the box with the largest error first.
IndexedImage quantize(const QImage& image, const QuantizeOptions& options);

}  // namespace pictures
