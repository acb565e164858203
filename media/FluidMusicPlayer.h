#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "media/MusicPlayer.h"

namespace media {

// Plays MIDI tunes with FluidSynth and a General MIDI soundfont. FluidSynth renders on its own
// thread: into the sound device, or, with none, into nothing at the pace of the clock, so a
// tune takes its own time and the play state behaves as with sound. The device is open only
// while a tune plays: stop() closes it, so the music falls silent at once and the sound server
// and the sound card can rest; play() opens it again.
// After stop(), play() goes on where the tune stood, as the interface promises; any
// setFileName(), even of the same file, makes the next play() start from the beginning.
// A missing soundfont or a tune FluidSynth cannot read plays nothing and leaves the state 0.
class FluidMusicPlayer : public MusicPlayer {
public:
    enum class Output { SoundDevice, Silent };

    static constexpr const char* kDefaultSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
    static constexpr int kDefaultPlayCount = 10;

    // playCount: how often a started tune plays in a row before it stops by itself.
    // Output::Silent never opens a device (tests); SoundDevice falls back to silence.
    // silentSpeed: how many times faster than the clock a tune passes in silence (tests).
    explicit FluidMusicPlayer(const QString& soundFontPath = kDefaultSoundFont,
                              int playCount = kDefaultPlayCount,
                              Output output = Output::SoundDevice, int silentSpeed = 1);
    ~FluidMusicPlayer() override;
    FluidMusicPlayer(const FluidMusicPlayer&) = delete;
    FluidMusicPlayer& operator=(const FluidMusicPlayer&) = delete;

    // Stops the tune that was loaded; the new one waits for play().
    void setFileName(const QString& path) override;
    QString fileName() const override { return fileName_; }
    void play() override;
    void stop() override;
    int playState() const override;

    // False when the synthesiser or the soundfont could not be set up: nothing will play.
    bool isReady() const { return engine_ != nullptr; }
    // Whether a sound device took the music when the player was made.
    bool hasDevice() const;
    // Whether the sound device is open now.
    bool isOutputOpen() const;
    // MIDI ticks into the current pass of the tune (0 when nothing is loaded).
    int position() const;

private:
    class Engine;

    QObject context_;  // where the device's thread asks for the output to rest
    std::unique_ptr<Engine> engine_;
    QString fileName_;
    int playCount_;
    bool resumeOnPlay_ = false;  // stop() paused a tune that a play() should carry on
};

}  // namespace media
