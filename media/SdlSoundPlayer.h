#pragma once

#include <QTimer>
#include <cstdint>
#include <string>

#include "media/SoundPlayer.h"

namespace media {

// Plays sound effects through SDL2. With no audio device it plays into SDL's dummy driver,
// which still takes the sound's own time, so the program behaves the same in silence.
// The device is open only around sounds: an open device keeps a thread waking the processor
// to feed it silence, so it is closed once no sound has played for a moment, and SDL's audio
// goes down with it.
class SdlSoundPlayer : public SoundPlayer {
public:
    static constexpr int kIdleCloseMs = 3000;
    explicit SdlSoundPlayer(int idleCloseMs = kIdleCloseMs);
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    // Blocks until the sound has been heard in full. An empty or broken image is skipped.
    void play(const QByteArray& wavImage) override;
    void queueAside(const QByteArray& wavImage) override;
    int asideQueuedMs() const override;
    void stopAside() override;
    bool hasDevice() const { return deviceWorks_; }

private:
    bool openDevice();
    void closeDevice();
    void rest();  // closes the device and takes SDL's audio down

    std::uint32_t device_ = 0;
    bool deviceWorks_ = false;
    QTimer idle_;
    int frequency_ = 0;
    int channels_ = 0;
    int bufferSamples_ = 0;
    bool subsystemUp_ = false;
    std::string driver_;  // SDL's audio driver that worked, to bring it up again
};

}  // namespace media
