#pragma once

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>
#include <vector>

#include "Quantizer.h"

namespace pictures {

enum class Format { Gif, Jpeg, Png };

struct Picture {
    QString fileName;
    QSize twips;  // the size the program places it at
    Format format;
    QuantizeOptions gif;      // GIF only
    void (*draw)(QPainter&);  // paints in the picture's own twips
};

// The pictures in the program's "Beeld" folder.
const std::vector<Picture>& beeldPictures();
// Game 4's pictures stored with its screen, each written as <name>.png.
const std::vector<Picture>& game4Pictures();
// Pictures stored with a screen, compiled into the program; written beside the logo.
const std::vector<Picture>& storedPictures();
// The maker's logo, compiled into the program.
const Picture& logoPicture();

// Twice the placed size at 15 twips per pixel, so the picture stays crisp when the screen scales
// up.
QSize pixelSize(QSize twips);
QImage render(const Picture& picture);
QByteArray encode(const Picture& picture, const QImage& image);

}  // namespace pictures
