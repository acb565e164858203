#pragma once

#include <QByteArray>

namespace media {

// Plays a WAV image from memory and returns only when it has finished.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QByteArray& wavImage) = 0;

    // Sound heard beside the program, such as speech: each piece is queued behind the last and
    // the call returns at once. play() cuts it off, as does stopAside(). A player that cannot
    // play beside the program lets it pass unheard.
    virtual void queueAside(const QByteArray& wavImage) { (void)wavImage; }
    // How much of what was queued aside is still to be heard, in milliseconds.
    virtual int asideQueuedMs() const { return 0; }
    virtual void stopAside() {}
};

}  // namespace media
