/*
 * Encodes indexed images into GIF89a bytes held in memory, using giflib. Both encoders open a
 * giflib writer whose output callback appends to a local QByteArray, then write in a fixed order:
 * the screen descriptor, any extensions, the image descriptor and the pixel rows, and finally a
 * close that finishes the stream. Any failing giflib step throws std::runtime_error carrying the
 * step's name and giflib's message. encodeGif puts its one colour table in the screen descriptor.
 * encodeAnimation writes a looping application extension first and then gives each frame its own
 * delay and its own local table.
 */
#include "GifWriter.h"

#include <gif_lib.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace pictures {
namespace {

// giflib's output callback: UserData is the QByteArray handed to EGifOpen, and returning the full
// length tells giflib that every byte was taken.
int appendToBuffer(GifFileType* gif, const GifByteType* bytes, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
    return length;
}

// Turns any status other than GIF_OK into an exception naming the step; with a null file the
// message is taken for error code 0.
void check(int status, const char* step, const GifFileType* gif) {
    if (status != GIF_OK)
        throw std::runtime_error(std::string("giflib: ") + step + ": " +
                                 GifErrorString(gif ? gif->Error : 0));
}

using ColourMap = std::unique_ptr<ColorMapObject, decltype(&GifFreeMapObject)>;

// GIF palettes come in powers of two; unused entries stay black.
ColourMap colourMap(const IndexedImage& image) {
    // The table always has 256 entries to match the 8-bit colour resolution given in the screen
    // descriptor; palette entries past index 255 are ignored.
    ColourMap map(GifMakeMapObject(256, nullptr), GifFreeMapObject);
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < image.palette.size() ? image.palette[i] : qRgb(0, 0, 0);
        map->Colors[i] = {GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
    }
    return map;
}

void putPixels(GifFileType* gif, const IndexedImage& image) {
    // One reusable row buffer, filled from a copy so EGifPutLine gets a writable pointer; pixels
    // are read row by row as width × height indices.
    std::vector<GifPixelType> row(std::size_t(image.width));
    for (int y = 0; y < image.height; ++y) {
        // The offset is computed in size_t so that y × width cannot overflow int on large images.
        const auto* source = image.pixels.data() + std::size_t(y) * std::size_t(image.width);
        row.assign(source, source + image.width);
        check(EGifPutLine(gif, row.data(), image.width), "line", gif);
    }
}

}  // namespace

QByteArray encodeGif(const IndexedImage& image) {
    QByteArray bytes;
    int error = 0;
    // On failure giflib returns null and leaves its reason in error.
    GifFileType* gif = EGifOpen(&bytes, appendToBuffer, &error);
    if (!gif) throw std::runtime_error(std::string("giflib: open: ") + GifErrorString(error));
    auto closeGif = [](GifFileType* g) {
        int ignored = 0;
        EGifCloseFile(g, &ignored);
    };
    // Until the explicit close below, the guard closes and frees the file on every exception path.
    std::unique_ptr<GifFileType, decltype(closeGif)> guard(gif, closeGif);
    // Forces the GIF89a signature, which the graphics control extension requires.
    EGifSetGifVersion(gif, true);

    const ColourMap map = colourMap(image);
    // Colour resolution 8 and background index 0; the table passed here becomes the global table.
    check(EGifPutScreenDesc(gif, image.width, image.height, 8, 0, map.get()), "screen", gif);

    // A negative transparentIndex means the image has no transparency, so no control extension is
    // written at all.
    if (image.transparentIndex >= 0) {
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSAL_UNSPECIFIED;
        control.DelayTime = 0;
        control.TransparentColor = image.transparentIndex;
        GifByteType extension[4];
        const std::size_t length = EGifGCBToExtension(&control, extension);
        check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension), "control",
              gif);
    }
    // The image is not interlaced, and the null map makes it use the global table.
    check(EGifPutImageDesc(gif, 0, 0, image.width, image.height, false, nullptr), "image", gif);
    putPixels(gif, image);
    // Closing frees the file whether it succeeds or not, so the guard lets go first.
    if (EGifCloseFile(guard.release(), &error) != GIF_OK)
        throw std::runtime_error(std::string("giflib: close: ") + GifErrorString(error));
    return bytes;
}

QByteArray encodeAnimation(const std::vector<IndexedImage>& frames,
                           const std::vector<int>& delaysCs) {
    // Throws before anything is opened, so an empty list or a count mismatch produces no output.
    if (frames.empty() || frames.size() != delaysCs.size())
        throw std::runtime_error("an animation needs one delay per frame");
    QByteArray bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, appendToBuffer, &error);
    if (!gif) throw std::runtime_error(std::string("giflib: open: ") + GifErrorString(error));
    auto closeGif = [](GifFileType* g) {
        int ignored = 0;
        EGifCloseFile(g, &ignored);
    };
    std::unique_ptr<GifFileType, decltype(closeGif)> guard(gif, closeGif);
    EGifSetGifVersion(gif, true);
    const int width = frames.front().width;
    const int height = frames.front().height;
    // The null map leaves out the global table; every frame below supplies a local one.
    check(EGifPutScreenDesc(gif, width, height, 8, 0, nullptr), "screen", gif);

    // Loop for ever.
    static const GifByteType kApplication[] = {'N', 'E', 'T', 'S', 'C', 'A',
                                               'P', 'E', '2', '.', '0'};
    // Sub-block id 1 followed by a little-endian loop count of 0, which the looping extension
    // reads as repeat for ever.
    static const GifByteType kLoop[] = {1, 0, 0};
    // The leader, two blocks and the trailer must come in this order to form one extension.
    check(EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE), "loop", gif);
    check(EGifPutExtensionBlock(gif, sizeof kApplication, kApplication), "loop", gif);
    check(EGifPutExtensionBlock(gif, sizeof kLoop, kLoop), "loop", gif);
    check(EGifPutExtensionTrailer(gif), "loop", gif);

    for (std::size_t k = 0; k < frames.size(); ++k) {
        const IndexedImage& frame = frames[k];
        // Every frame is checked, the first one included; a bad frame throws midway and the guard
        // discards the partial stream.
        if (frame.width != width || frame.height != height || frame.transparentIndex >= 0)
            throw std::runtime_error("animation frames must be opaque and of one size");
        GraphicsControlBlock control{};
        // Each frame stays on screen until the next one covers it, which works because every frame
        // is full-size and opaque.
        control.DisposalMode = DISPOSE_DO_NOT;
        // The delay is in hundredths of a second, so 50 shows the frame for half a second.
        control.DelayTime = delaysCs[k];
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType extension[4];
        const std::size_t length = EGifGCBToExtension(&control, extension);
        check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension), "control",
              gif);
        const ColourMap map = colourMap(frame);
        check(EGifPutImageDesc(gif, 0, 0, width, height, false, map.get()), "image", gif);
        putPixels(gif, frame);
    }
    // Closing frees the file whether it succeeds or not, so the guard lets go first.
    if (EGifCloseFile(guard.release(), &error) != GIF_OK)
        throw std::runtime_error(std::string("giflib: close: ") + GifErrorString(error));
    return bytes;
}

}  // namespace pictures
