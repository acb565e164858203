#pragma once

#include <cstdint>

#include "media/SoundPlayer.h"

namespace media {

// Plays sound effects through SDL2. With no audio device it plays into SDL's dummy driver,
// which still takes the sound's own time, so the program behaves the same in silence.
class SdlSoundPlayer : public SoundPlayer {
public:
    SdlSoundPlayer();
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    // Blocks until the sound has been heard in full. An empty or broken image is skipped.
    void play(const QByteArray& wavImage) override;
    bool hasDevice() const { return device_ != 0; }

private:
    bool openDevice();

    std::uint32_t device_ = 0;
    int frequency_ = 0;
    int channels_ = 0;
    int bufferSamples_ = 0;
    bool subsystemUp_ = false;
};

}  // namespace media
