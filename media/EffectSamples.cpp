#include "media/EffectSamples.h"

#include <SDL.h>

#include <algorithm>
#include <limits>
#include <new>

#include "media/WavImage.h"

namespace media {
namespace {

constexpr Uint64 kBytesPerSample = 2;  // what the device plays: AUDIO_S16SYS

SDL_AudioFormat sdlFormat(SampleType type) {
    switch (type) {
        case SampleType::Unsigned8:
            return AUDIO_U8;
        case SampleType::Signed16:
            return AUDIO_S16LSB;
        case SampleType::Signed32:
            return AUDIO_S32LSB;
        case SampleType::Float32:
            return AUDIO_F32LSB;
    }
    return AUDIO_S16LSB;
}

// The samples in the device's format, or nothing when they cannot or should not be played.
std::vector<Uint8> convertSamples(const SDL_AudioSpec& format, const Uint8* samples, Uint32 length,
                                  int deviceFrequency, int deviceChannels) {
    // Only whole frames reach the resampler; a header that disagrees with itself leaves a tail.
    const Uint32 frameBytes = (SDL_AUDIO_BITSIZE(format.format) / 8u) * format.channels;
    if (frameBytes == 0 || format.freq <= 0) return {};
    length -= length % frameBytes;
    const Uint64 frames = length / frameBytes;
    if (length == 0 || frames > Uint64(format.freq) * kLongestEffectSeconds) return {};
    const Uint64 outBytes = frames * Uint64(deviceFrequency) / Uint64(format.freq) *
                            Uint64(deviceChannels) * kBytesPerSample;
    if (outBytes >
        Uint64(deviceFrequency) * Uint64(deviceChannels) * kBytesPerSample * kLongestEffectSeconds)
        return {};

    // Converted in one piece: SDL's streaming resampler drops the tail of a short sound.
    SDL_AudioCVT cvt;
    const int built =
        SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_S16SYS,
                          static_cast<Uint8>(deviceChannels), deviceFrequency);
    if (built < 0) return {};
    const Uint64 bufferBytes = Uint64(length) * Uint64(std::max(cvt.len_mult, 1));
    if (bufferBytes > Uint64(std::numeric_limits<int>::max())) return {};
    std::vector<Uint8> converted;
    try {
        converted.resize(static_cast<size_t>(bufferBytes));
    } catch (const std::bad_alloc&) {
        return {};
    }
    std::copy(samples, samples + length, converted.begin());
    if (built == 0) {
        converted.resize(length);
        return converted;
    }
    cvt.buf = converted.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) != 0 || cvt.len_cvt <= 0) return {};
    converted.resize(static_cast<size_t>(cvt.len_cvt));
    return converted;
}

}  // namespace

std::vector<std::uint8_t> effectSamples(const QByteArray& wavImage, int deviceFrequency,
                                        int deviceChannels) {
    if (wavImage.isEmpty() || deviceFrequency <= 0 || deviceChannels <= 0) return {};
    // Read by our own parser: SDL's loader allocates whatever a chunk header claims.
    const auto wav = readWavImage(wavImage);
    if (!wav) return {};
    SDL_AudioSpec format{};
    format.format = sdlFormat(wav->type);
    format.channels = static_cast<Uint8>(wav->channels);
    format.freq = wav->frequency;
    return convertSamples(format, reinterpret_cast<const Uint8*>(wav->samples), wav->length,
                          deviceFrequency, deviceChannels);
}

}  // namespace media
