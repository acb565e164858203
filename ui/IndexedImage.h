#pragma once

#include <QImage>

namespace ui {

// A GIF has at most 256 colours but is decoded at four bytes a pixel; held as indices into its
// colours it takes a quarter of the memory and paints the same. A picture of more colours comes
// back as it was.
QImage asIndexed(const QImage& image);

}  // namespace ui
