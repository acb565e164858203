#pragma once

#include <QByteArray>

namespace media {

// Plays a WAV image from memory and returns only when it has finished.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QByteArray& wavImage) = 0;
};

}  // namespace media
