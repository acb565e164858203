// Sound effects: what the loader keeps of a file, and what the player would queue of it.
#include <cstddef>
#include <cstdint>

#include "media/EffectSamples.h"
#include "media/LaadGeluid.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray raw(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QByteArray image = media::trimSoundImage(raw);
    media::effectSamples(image, 44100, 2);
    media::effectSamples(image, 22050, 1);
    return 0;
}
