#include "GifWriter.h"

#include <gif_lib.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace pictures {
namespace {

int appendToBuffer(GifFileType* gif, const GifByteType* bytes, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
    return length;
}

void check(int status, const char* step, const GifFileType* gif) {
    if (status != GIF_OK)
        throw std::runtime_error(std::string("giflib: ") + step + ": " +
                                 GifErrorString(gif ? gif->Error : 0));
}

}  // namespace

QByteArray encodeGif(const IndexedImage& image) {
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

    // GIF palettes come in powers of two; unused entries stay black.
    std::unique_ptr<ColorMapObject, decltype(&GifFreeMapObject)> map(GifMakeMapObject(256, nullptr),
                                                                     GifFreeMapObject);
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < image.palette.size() ? image.palette[i] : qRgb(0, 0, 0);
        map->Colors[i] = {GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
    }
    check(EGifPutScreenDesc(gif, image.width, image.height, 8, 0, map.get()), "screen", gif);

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
    check(EGifPutImageDesc(gif, 0, 0, image.width, image.height, false, nullptr), "image", gif);
    std::vector<GifPixelType> row(std::size_t(image.width));
    for (int y = 0; y < image.height; ++y) {
        const auto* source = image.pixels.data() + std::size_t(y) * std::size_t(image.width);
        row.assign(source, source + image.width);
        check(EGifPutLine(gif, row.data(), image.width), "line", gif);
    }
    guard.release();
    if (EGifCloseFile(gif, &error) != GIF_OK)
        throw std::runtime_error(std::string("giflib: close: ") + GifErrorString(error));
    return bytes;
}

}  // namespace pictures
