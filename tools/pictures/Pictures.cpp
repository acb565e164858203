/*
 * Lists every picture the tool produces and turns one picture into file bytes. Each Picture pairs
 * a file name, the size in twips where the program places it, a format, GIF quantize options and a
 * function that paints it. The lists are function-local statics, built once on the first call and
 * returned by reference, so the references stay valid for the rest of the run. A caller renders a
 * picture into a transparent image scaled from twips to pixels, then hands the same picture and
 * that image to encode, which picks GIF, JPEG or PNG from the picture's format.
 */
#include "Pictures.h"

#include <QBuffer>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "Drawings.h"
#include "GifWriter.h"

namespace pictures {

namespace {
// Keeps QuantizeOptions' own defaults; JPEG and PNG entries also carry it, since encode reads the
// gif options only for Format::Gif.
constexpr QuantizeOptions kFlat{};
// Asks the quantizer for a transparent colour but no dithering, so flat cartoon colours stay
// solid.
constexpr QuantizeOptions kTransparent{.transparent = true, .dither = false};
// Dithers without transparency, so smooth gradients band less when cut down to a GIF palette.
constexpr QuantizeOptions kGradient{.transparent = false, .dither = true};
// Game 7's figure rectangles: levels 1 and 2 share one, level 3 has its own.
constexpr QSize kFiguur12{6255, 7260};
constexpr QSize kFiguur3{4395, 6135};
// Game 6's five gallows stages share one size and one corner, so nothing moves between them.
constexpr QSize kGalg3d{1695, 6075};
// Combines both: used by the parchment, whose gradient paper is drawn over transparent ground.
constexpr QuantizeOptions kTransparentGradient{.transparent = true, .dither = true};
}  // namespace

const std::vector<Picture>& beeldPictures() {
    static const std::vector<Picture> pictures{
        {"inbreker2.gif", {6000, 7000}, Format::Gif, kGradient, drawBurglar},
        {"perkament.gif", {5895, 8175}, Format::Gif, kTransparentGradient, drawParchment},
        {"Galgje1.jpg", {6375, 6015}, Format::Jpeg, kFlat, drawFarewell},
        {"Galgje3.jpg", {12015, 8415}, Format::Jpeg, kFlat, drawTitleScene},
        {"Galgje4.jpg", {4740, 6120}, Format::Jpeg, kFlat, drawLandscape},
        {"Galgje5.gif", {4545, 5760}, Format::Gif, kTransparent, drawGallows},
        {"radio.gif", {4185, 1080}, Format::Gif, kTransparent, drawRadio},
        {"Galgje5.jpg", {12015, 8415}, Format::Jpeg, kFlat, drawOpening6},
        {"Galgje4.gif", {7860, 8295}, Format::Gif, kGradient, drawGallowsField},
        {"Galgje4b.gif", {7860, 8295}, Format::Gif, kGradient, drawGallowsFieldDusk},
        {"galg3d01.gif", kGalg3d, Format::Gif, kTransparent, drawGallows3d1},
        {"galg3d02.gif", kGalg3d, Format::Gif, kTransparent, drawGallows3d2},
        {"galg3d03.gif", kGalg3d, Format::Gif, kTransparent, drawGallows3d3},
        {"galg3d04.gif", kGalg3d, Format::Gif, kTransparent, drawGallows3d4},
        {"galg3d05.gif", kGalg3d, Format::Gif, kTransparent, drawGallows3d5},
        {"Galgje1.gif", {7485, 5700}, Format::Gif, kTransparent, drawWordEnd6},
        {"scores.gif", {11610, 8160}, Format::Gif, kGradient, drawScoreBoard},
        {"Galgje2.jpg", {12015, 8415}, Format::Jpeg, kFlat, drawTrainOpening},
        {"Galgje9.jpg", {5655, 6225}, Format::Jpeg, kFlat, drawWaitingMeadow},
        {"planten.gif", {2445, 915}, Format::Gif, kTransparent, drawPlantBorder},
        {"bloemen.gif", {1005, 7815}, Format::Gif, kTransparent, drawFlowerColumn},
        {"trein1b.gif", {585, 450}, Format::Gif, kTransparent, drawTrainLeft1},
        {"trein2b.gif", {585, 450}, Format::Gif, kTransparent, drawTrainLeft2},
        {"trein3b.gif", {585, 450}, Format::Gif, kTransparent, drawTrainLeft3},
        {"trein4b.gif", {585, 450}, Format::Gif, kTransparent, drawTrainRight1},
        {"trein5b.gif", {585, 450}, Format::Gif, kTransparent, drawTrainRight2},
        {"trein6b.gif", {585, 450}, Format::Gif, kTransparent, drawTrainRight3},
        {"Galgje8.jpg", {12015, 8415}, Format::Jpeg, kFlat, drawProverbOpening},
        {"Galgje7.gif", {7185, 8055}, Format::Gif, kFlat, drawLetterBoard},
        {"galg0.gif", {4140, 5595}, Format::Gif, kTransparent, drawGallowsGround},
        {"galg1.gif", {4140, 5595}, Format::Gif, kTransparent, drawGallowsFull},
        {"galg2.gif", {1260, 3000}, Format::Gif, kTransparent, drawStageHead},
        {"galg3.gif", {1260, 3000}, Format::Gif, kTransparent, drawStageBody},
        {"galg4.gif", {1260, 3000}, Format::Gif, kTransparent, drawStageLeftArm},
        {"galg5.gif", {1260, 3000}, Format::Gif, kTransparent, drawStageRightArm},
        {"galg6.gif", {1260, 3000}, Format::Gif, kTransparent, drawStageLeftLeg},
        {"galg7.gif", {1260, 3000}, Format::Gif, kTransparent, drawStageRightLeg},
        {"galg8.gif", {1815, 555}, Format::Gif, kTransparent, drawFirePlace},
        {"geest.gif", {4020, 2730}, Format::Gif, kTransparent, drawGhost},
        {"bloemen2.gif", {3975, 1035}, Format::Gif, kTransparent, drawFlowerRow},
        {"bloemen3.gif", {4260, 435}, Format::Gif, kTransparent, drawFlowerStrip},
        {"schedel.gif", {975, 1155}, Format::Gif, kTransparent, drawSkull},
        {"schedel2.gif", {1335, 1155}, Format::Gif, kTransparent, drawPartySkull},
        {"Galgje7.jpg", {12015, 8415}, Format::Jpeg, kFlat, drawHalloweenScene},
        {"Galgje6.jpg", {12015, 8415}, Format::Jpeg, kFlat, drawKeyboardScene},
        {"Galgje2.gif", {1050, 1440}, Format::Gif, kTransparent, drawKeyboardFriend},
        {"toetsenbord4.jpg", {12015, 4455}, Format::Jpeg, kFlat, drawKeyboard},
        {"Galgje6.gif", {6750, 1500}, Format::Gif, kGradient, drawWordStrip},
        {"smiley1.gif", {585, 675}, Format::Gif, kTransparent, drawSmiley1},
        {"smiley2.gif", {585, 675}, Format::Gif, kTransparent, drawSmiley2},
        {"smiley3.gif", {585, 675}, Format::Gif, kTransparent, drawSmiley3},
        {"smiley3b.gif", {585, 675}, Format::Gif, kTransparent, drawSmiley3b},
        {"smiley3c.gif", {585, 675}, Format::Gif, kTransparent, drawSmiley3c},
        {"smiley3d.gif", {585, 675}, Format::Gif, kTransparent, drawSmiley3d},
        {"smiley3e.gif", {585, 675}, Format::Gif, kTransparent, drawSmiley3e},
        {"smiley3f.gif", {585, 675}, Format::Gif, kTransparent, drawSmiley3f},
        {"smiley3g.gif", {585, 675}, Format::Gif, kTransparent, drawSmiley3g},
        {"Galgje11.jpg", {12015, 8415}, Format::Jpeg, kFlat, drawChooser7},
        {"Galgje12.jpg", {6150, 8400}, Format::Jpeg, kFlat, drawLevelWaiting7},
        {"hout4.gif", {855, 8295}, Format::Gif, kTransparent, drawPost7},
        {"hout2.gif", {4335, 735}, Format::Gif, kTransparent, drawBeam7},
        {"hout3.gif", {1815, 2175}, Format::Gif, kTransparent, drawBrace7},
        {"strop2.gif", {1095, 3135}, Format::Gif, kTransparent, drawRope7},
        {"strop.gif", {735, 1575}, Format::Gif, kTransparent, drawNoose7},
        {"planten2.gif", {3465, 1170}, Format::Gif, kTransparent, drawPlants7},
        {"schedel3.gif", {2040, 1170}, Format::Gif, kTransparent, drawSkullGround7},
        {"mann05.gif", kFiguur12, Format::Gif, kTransparent,
         [](QPainter& p) { drawFigure7(p, 1, false); }},
        {"mann04.gif", kFiguur12, Format::Gif, kTransparent,
         [](QPainter& p) { drawFigure7(p, 2, false); }},
        {"mann03.gif", kFiguur12, Format::Gif, kTransparent,
         [](QPainter& p) { drawFigure7(p, 3, false); }},
        {"mann02.gif", kFiguur12, Format::Gif, kTransparent,
         [](QPainter& p) { drawFigure7(p, 4, false); }},
        {"mann01.gif", kFiguur12, Format::Gif, kTransparent,
         [](QPainter& p) { drawFigure7(p, 5, false); }},
        {"man09.gif", kFiguur3, Format::Gif, kTransparent,
         [](QPainter& p) { drawFigure7(p, 1, true); }},
        {"man06.gif", kFiguur3, Format::Gif, kTransparent,
         [](QPainter& p) { drawFigure7(p, 2, true); }},
        {"man05.gif", kFiguur3, Format::Gif, kTransparent,
         [](QPainter& p) { drawFigure7(p, 3, true); }},
        {"man04.gif", kFiguur3, Format::Gif, kTransparent,
         [](QPainter& p) { drawFigure7(p, 4, true); }},
        {"man03.gif", kFiguur3, Format::Gif, kTransparent,
         [](QPainter& p) { drawFigure7(p, 5, true); }},
        {"man02.gif", kFiguur3, Format::Gif, kTransparent,
         [](QPainter& p) { drawFigure7(p, 6, true); }},
        {"man01.gif", kFiguur3, Format::Gif, kTransparent,
         [](QPainter& p) { drawFigure7(p, 7, true); }},
    };
    // The static is built on the first call only, and that build is thread-safe under C++11 rules
    // for local statics.
    return pictures;
}

namespace {

// Picture::draw takes only a QPainter, so the letter index travels as a template argument instead,
// and each instantiation is a separate function with its own address.
template <int Letter>
void drawLetter6At(QPainter& p) {
    drawLetter6(p, Letter);
}

// Expands the pack into one Picture per index. For example, index 2 gives the name
// "letters6/c.png" because u'a' + 2 is 'c', and it draws through drawLetter6At<2>. Every letter is
// an 795 by 795 twip PNG.
template <int... Letters>
std::vector<Picture> letterPictures6(std::integer_sequence<int, Letters...>) {
    return {Picture{QStringLiteral("letters6/%1.png").arg(QChar(char16_t(u'a' + Letters))),
                    {795, 795},
                    Format::Png,
                    kFlat,
                    drawLetter6At<Letters>}...};
}

}  // namespace

// Holds the speech bubble first and then the 26 letters from the index sequence 0..25, so 27
// entries. The lambda runs once, when the static is initialised.
const std::vector<Picture>& storedPictures() {
    static const std::vector<Picture> pictures = [] {
        std::vector<Picture> all{
            {"tekst.png", {1725, 780}, Format::Png, kFlat, drawSpeechBubble},
        };
        // Copies each letter Picture into the list after the bubble, keeping alphabetical order.
        for (const Picture& letter : letterPictures6(std::make_integer_sequence<int, 26>()))
            all.push_back(letter);
        return all;
    }();
    return pictures;
}

// At 3240 by 2220 twips the logo renders at 432 by 296 pixels.
const Picture& logoPicture() {
    static const Picture logo{"velmo.png", {3240, 2220}, Format::Png, kFlat, drawLogo};
    return logo;
}

// Uses 2/15 pixels per twip, which is 15 twips per pixel doubled, and rounds each side to the
// nearest pixel. Example: Galgje4.jpg's 4740 by 6120 twips become 632 by 816 pixels.
QSize pixelSize(QSize twips) {
    constexpr double kPixelsPerTwip = 2.0 / 15.0;
    return {int(std::lround(twips.width() * kPixelsPerTwip)),
            int(std::lround(twips.height() * kPixelsPerTwip))};
}

// Starts from premultiplied ARGB filled with transparent, so anything the draw function leaves
// untouched stays see-through for transparent GIFs and PNGs. For JPEG, encode later turns those
// parts white.
QImage render(const Picture& picture) {
    const QSize size = pixelSize(picture.twips);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Scales by the rounded pixel size over the twips size rather than by the fixed ratio, so the
    // drawing fills exactly the image even when rounding shifted a side. For 4740 twips to 632
    // pixels, the factor is about 0.1333.
    painter.scale(double(size.width()) / picture.twips.width(),
                  double(size.height()) / picture.twips.height());
    picture.draw(painter);
    // Ends painting before the image is returned, so no painter is still attached to it.
    painter.end();
    return image;
}

// GIFs go straight through quantize with the picture's own options and then encodeGif. JPEG and
// PNG are saved by QImage into an in-memory buffer, and a failed save throws, naming the file.
QByteArray encode(const Picture& picture, const QImage& image) {
    if (picture.format == Format::Gif) return encodeGif(quantize(image, picture.gif));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool written = false;
    if (picture.format == Format::Jpeg) {
        // JPEG has no transparency: whatever was left open shows white.
        QImage opaque(image.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        // The temporary QPainter draws the image over white and is destroyed at the end of this
        // statement, which finishes painting before the save.
        QPainter(&opaque).drawImage(0, 0, image);
        // JPEG quality 92 on Qt's 0 to 100 scale.
        written = opaque.save(&buffer, "JPG", 92);
    } else {
        written = image.save(&buffer, "PNG");
    }
    if (!written) throw std::runtime_error("cannot encode " + picture.fileName.toStdString());
    return bytes;
}

}  // namespace pictures
