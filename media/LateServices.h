#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "media/MusicPlayer.h"
#include "media/SoundPlayer.h"

// Sound and music services that are set up when the program first has time for them, not
// before its first window is on the screen: opening the sound device and loading the
// soundfont take a quarter of a second. Until then, or if asked earlier, they start at once.
namespace media {

template <typename Service>
class Late {
public:
    using Maker = std::function<std::unique_ptr<Service>()>;
    explicit Late(Maker make) : make_(std::move(make)) {}

    // Sets the real service up, once.
    Service& start() {
        if (!service_) service_ = make_();
        return *service_;
    }
    bool started() const { return service_ != nullptr; }
    // The service if it is up, else nothing.
    Service* ifStarted() const { return service_.get(); }

private:
    Maker make_;
    std::unique_ptr<Service> service_;
};

class LateSoundPlayer : public SoundPlayer, public Late<SoundPlayer> {
public:
    using Late::Late;
    void play(const QByteArray& wavImage) override { start().play(wavImage); }
    void queueAside(const QByteArray& wavImage) override { start().queueAside(wavImage); }
    int asideQueuedMs() const override { return ifStarted() ? ifStarted()->asideQueuedMs() : 0; }
    void stopAside() override {
        if (ifStarted()) ifStarted()->stopAside();
    }
};

class LateMusicPlayer : public MusicPlayer, public Late<MusicPlayer> {
public:
    using Late::Late;
    void setFileName(const QString& path) override { start().setFileName(path); }
    QString fileName() const override { return ifStarted() ? ifStarted()->fileName() : QString(); }
    void play() override { start().play(); }
    // Before the player is up nothing plays, so there is nothing to stop or report.
    void stop() override {
        if (ifStarted()) ifStarted()->stop();
    }
    int playState() const override { return ifStarted() ? ifStarted()->playState() : Stopped; }
};

}  // namespace media
