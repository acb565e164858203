#pragma once

#include <QByteArray>

#include "Quantizer.h"

namespace pictures {

// A single-frame GIF89a, encoded by giflib into memory.
QByteArray encodeGif(const IndexedImage& image);

}  // namespace pictures
