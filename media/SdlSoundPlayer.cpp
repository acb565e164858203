#include "media/SdlSoundPlayer.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <QByteArray>
#include <algorithm>
#include <string_view>
#include <vector>

#include "media/EffectSamples.h"

namespace media {
namespace {

void silentAlsa(const char*, int, const char*, int, const char*, ...) {}

constexpr int kFrequency = 44100;
// The dummy driver takes its buffers on a clock, a small one so that the wait for a sound's end
// is off by little.
constexpr int kDummyBufferSamples = 512;
// A sound server plays no more than the buffer holds ahead: 46 ms leaves room for a busy
// desktop, where 12 ms would break a sound up whenever the program is a moment late.
constexpr int kServerBufferSamples = 2048;
constexpr int kBytesPerSample = 2;  // what the device plays: AUDIO_S16SYS

}  // namespace

SdlSoundPlayer::SdlSoundPlayer(int idleCloseMs) {
    snd_lib_error_set_handler(silentAlsa);
    // Audio brings up SDL's event handling, which would otherwise catch SIGINT and SIGTERM
    // for an event queue nobody reads: a logout or a kill would leave the program running.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    subsystemUp_ = SDL_AudioInit(nullptr) == 0;
    if (!openDevice()) {
        // No sound card: the dummy driver consumes audio in real time.
        if (subsystemUp_) SDL_AudioQuit();
        subsystemUp_ = SDL_AudioInit("dummy") == 0;
        if (subsystemUp_) openDevice();
    }
    deviceWorks_ = device_ != 0;
    if (const char* name = subsystemUp_ ? SDL_GetCurrentAudioDriver() : nullptr) driver_ = name;
    rest();
    idle_.setSingleShot(true);
    idle_.setInterval(idleCloseMs);
    // Not while a sound queued aside is still being heard.
    idle_.callOnTimeout([this] {
        if (asideQueuedMs() > 0)
            idle_.start();
        else
            rest();
    });
}

SdlSoundPlayer::~SdlSoundPlayer() {
    rest();
}

void SdlSoundPlayer::rest() {
    closeDevice();
    // With a sound server SDL keeps a thread listening for devices that come and go, as long
    // as its audio is up.
    if (subsystemUp_) SDL_AudioQuit();
    subsystemUp_ = false;
}

bool SdlSoundPlayer::openDevice() {
    // Up again with the driver that worked, which takes a few milliseconds.
    if (!subsystemUp_ && !driver_.empty()) subsystemUp_ = SDL_AudioInit(driver_.c_str()) == 0;
    if (!subsystemUp_) return false;
    SDL_AudioSpec want{};
    want.freq = kFrequency;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    const char* driver = SDL_GetCurrentAudioDriver();
    want.samples =
        driver && std::string_view(driver) == "dummy" ? kDummyBufferSamples : kServerBufferSamples;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) return false;
    frequency_ = have.freq;
    channels_ = have.channels;
    bufferSamples_ = have.samples;
    return true;
}

void SdlSoundPlayer::closeDevice() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    device_ = 0;
}

void SdlSoundPlayer::play(const QByteArray& wavImage) {
    if (!deviceWorks_ || wavImage.isEmpty()) return;
    // SDL holds a reopened device to the format asked for, so the samples fit it either way.
    const std::vector<std::uint8_t> converted = effectSamples(wavImage, frequency_, channels_);
    if (converted.empty()) return;
    if (device_ == 0 && !openDevice()) return;
    idle_.start();  // restarted when the sound ends

    SDL_ClearQueuedAudio(device_);
    if (SDL_QueueAudio(device_, converted.data(), static_cast<Uint32>(converted.size())) != 0)
        return;
    // Started with the sound already queued, so it begins with its first sample.
    SDL_PauseAudioDevice(device_, 0);
    const Uint64 start = SDL_GetTicks64();
    while (SDL_GetQueuedAudioSize(device_) > 0) SDL_Delay(2);
    // The last buffer taken from the queue is still being played; and a driver that takes
    // its buffers a little early (the dummy one rounds its wait down) must not cut a sound short.
    const Uint64 frames = converted.size() / (2u * static_cast<Uint64>(channels_));
    // (+1: the tick the sound started in had already begun)
    const Uint64 soundEnd = start + frames * 1000 / static_cast<Uint64>(frequency_) + 1;
    const Uint64 bufferEnd =
        SDL_GetTicks64() + static_cast<Uint64>(1000 * bufferSamples_ / frequency_ + 1);
    const Uint64 end = std::max(soundEnd, bufferEnd);
    for (Uint64 now = SDL_GetTicks64(); now < end; now = SDL_GetTicks64())
        SDL_Delay(static_cast<Uint32>(end - now));
    // Paused, an open device plays nothing new; closed after a while, it holds no thread.
    SDL_PauseAudioDevice(device_, 1);
    idle_.start();
}

void SdlSoundPlayer::queueAside(const QByteArray& wavImage) {
    if (!deviceWorks_ || wavImage.isEmpty()) return;
    const std::vector<std::uint8_t> converted = effectSamples(wavImage, frequency_, channels_);
    if (converted.empty()) return;
    if (device_ == 0 && !openDevice()) return;
    if (SDL_QueueAudio(device_, converted.data(), static_cast<Uint32>(converted.size())) != 0)
        return;
    SDL_PauseAudioDevice(device_, 0);
    idle_.start();
}

int SdlSoundPlayer::asideQueuedMs() const {
    if (device_ == 0 || frequency_ <= 0 || channels_ <= 0) return 0;
    const Uint64 bytes = SDL_GetQueuedAudioSize(device_);
    return static_cast<int>(bytes * 1000 /
                            (static_cast<Uint64>(kBytesPerSample * channels_) * frequency_));
}

void SdlSoundPlayer::stopAside() {
    if (device_ == 0) return;
    SDL_ClearQueuedAudio(device_);
    SDL_PauseAudioDevice(device_, 1);
}

}  // namespace media
