#pragma once

#include <QByteArray>
#include <vector>

#include "Quantizer.h"

namespace pictures {

// A single-frame GIF89a, encoded by giflib into memory.
QByteArray encodeGif(const IndexedImage& image);

// An animated GIF89a that loops for ever: full-size opaque frames, each with its own colour
// table and its delay in hundredths of a second. No global colour table, and the loop block
// comes first, so the first frame's control block follows a block terminator.
QByteArray encodeAnimation(const std::vector<IndexedImage>& frames,
                           const std::vector<int>& delaysCs);

}  // namespace pictures
