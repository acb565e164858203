#include "media/SdlSoundPlayer.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <QByteArray>
#include <algorithm>
#include <limits>
#include <new>
#include <vector>

namespace media {
namespace {

void silentAlsa(const char*, int, const char*, int, const char*, ...) {}

constexpr int kFrequency = 44100;
constexpr int kBufferSamples = 512;  // small, so the end of a sound is heard on time
constexpr int kBytesPerSample = 2;   // what the device plays: AUDIO_S16SYS

// A sound effect lasts seconds: a longer one (or a header claiming an absurd rate) is skipped
// rather than blocking the screen or exhausting memory.
constexpr Uint64 kLongestEffectSeconds = 30;

// The samples in the device's format, or nothing when they cannot or should not be played.
std::vector<Uint8> convertEffect(const SDL_AudioSpec& format, const Uint8* samples, Uint32 length,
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

SdlSoundPlayer::SdlSoundPlayer() {
    snd_lib_error_set_handler(silentAlsa);
    subsystemUp_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!openDevice()) {
        // No sound card: the dummy driver consumes audio in real time.
        if (subsystemUp_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemUp_ = SDL_AudioInit("dummy") == 0;
        if (subsystemUp_) openDevice();
    }
}

SdlSoundPlayer::~SdlSoundPlayer() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (subsystemUp_) SDL_AudioQuit();
}

bool SdlSoundPlayer::openDevice() {
    if (!subsystemUp_) return false;
    SDL_AudioSpec want{};
    want.freq = kFrequency;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = kBufferSamples;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) return false;
    frequency_ = have.freq;
    channels_ = have.channels;
    bufferSamples_ = have.samples;
    // The device runs for good: pausing it would shift every sound's end by a buffer.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlSoundPlayer::play(const QByteArray& wavImage) {
    if (device_ == 0 || wavImage.isEmpty()) return;

    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(wavImage.constData(), static_cast<int>(wavImage.size()));
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &format, &samples, &length)) return;

    std::vector<Uint8> converted = convertEffect(format, samples, length, frequency_, channels_);
    SDL_FreeWAV(samples);
    if (converted.empty()) return;

    SDL_ClearQueuedAudio(device_);
    const Uint64 start = SDL_GetTicks64();
    if (SDL_QueueAudio(device_, converted.data(), static_cast<Uint32>(converted.size())) != 0)
        return;
    while (SDL_GetQueuedAudioSize(device_) > 0) SDL_Delay(2);
    // The last buffer taken from the queue is still being played; and a driver that takes
    // its buffers a little early (the dummy one rounds its wait down) must not cut a sound short.
    const Uint64 frames = converted.size() / (2u * static_cast<Uint64>(channels_));
    const Uint64 soundEnd = start + frames * 1000 / static_cast<Uint64>(frequency_);
    const Uint64 bufferEnd =
        SDL_GetTicks64() + static_cast<Uint64>(1000 * bufferSamples_ / frequency_ + 1);
    const Uint64 end = std::max(soundEnd, bufferEnd);
    for (Uint64 now = SDL_GetTicks64(); now < end; now = SDL_GetTicks64())
        SDL_Delay(static_cast<Uint32>(end - now));
}

}  // namespace media
