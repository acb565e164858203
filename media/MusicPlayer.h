#pragma once

#include <QString>

namespace media {

// The one background-music player. Setting a file does not start it; play() does.
class MusicPlayer {
public:
    enum PlayState { Stopped = 0, Paused = 1, Playing = 2, Waiting = 3 };

    virtual ~MusicPlayer() = default;
    virtual void setFileName(const QString& path) = 0;
    virtual QString fileName() const = 0;
    // Starts the current tune: from its start when it ended, was never started or a new
    // file was set; otherwise it goes on where stop() left it.
    virtual void play() = 0;
    virtual void stop() = 0;
    // Stopped (0) and Playing (2) are the states callers act on; anything else is passing.
    virtual int playState() const = 0;
};

}  // namespace media
