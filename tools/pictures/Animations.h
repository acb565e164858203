#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>
#include <vector>

#include "Quantizer.h"

// The animated pictures of the program's "Beeld2" folder. Each frame is a full, opaque picture
// on the colour of the frame control that holds it, so it looks right shown alone.
namespace pictures {

struct Animation {
    QString fileName;
    QSize twips;                         // the size of the image control that shows it
    QColor background;                   // the colour of the control's frame
    std::vector<int> delaysCs;           // one per frame, hundredths of a second
    void (*draw)(QPainter&, int frame);  // paints in the picture's own twips
};

const std::vector<Animation>& beeld2Animations();

QImage renderFrame(const Animation& animation, int frame);
std::vector<IndexedImage> indexedFrames(const Animation& animation);
QByteArray encodeAnimation(const Animation& animation, const std::vector<IndexedImage>& frames);

// Throws unless splitting the file by the player's own rule gives exactly these frames: one piece
// per frame, each with its delay, at (0, 0), reading back as that frame's pixels.
void checkSplitsIntoFrames(const Animation& animation, const QByteArray& bytes,
                           const std::vector<IndexedImage>& frames);

void drawEyes(QPainter& p, int frame);    // ogen.gif, game 4
void drawFire(QPainter& p, int frame);    // vuur.gif, game 5
void drawGhosts(QPainter& p, int frame);  // spoken.gif, game 6

}  // namespace pictures
