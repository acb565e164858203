#include "media/FluidMusicPlayer.h"

#include <alsa/asoundlib.h>
#include <fluidsynth.h>
#include <omp.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "media/MusicLevel.h"

namespace media {
namespace {

void silentAlsa(const char*, int, const char*, int, const char*, ...) {}

void silenceLibraries() {
    for (int level = 0; level < LAST_LOG_LEVEL; ++level)
        fluid_set_log_function(level, nullptr, nullptr);
    snd_lib_error_set_handler(silentAlsa);
}

constexpr std::array kDeviceDrivers{"pulseaudio", "alsa"};
// Background tunes of a few General MIDI instruments lose nothing a child hears at half the
// usual rate, and cost half as much to render.
constexpr double kSampleRate = 22050.0;
// FluidSynth's default of 16 periods of 64 frames wakes its thread and the sound server's client
// thread 700 times a second, for a latency no background tune needs: what a period costs is its
// waking up more than its rendering. 2048 frames are 93 ms at this rate. Stopping does not wait
// for the buffered sound to be played: the output is closed, and what it held goes with it.
constexpr int kPeriodFrames = 2048;
constexpr int kPeriods = 2;

// Whether FluidSynth's player can load the tune: it is tried on a throw-away synthesiser,
// so a broken file never shows as playing, not even for a moment.
bool isPlayableTune(const QByteArray& tune) {
    if (tune.isEmpty()) return false;
    fluid_settings_t* settings = new_fluid_settings();
    if (!settings) return false;
    fluid_settings_setint(settings, "synth.polyphony", 1);
    fluid_settings_setint(settings, "synth.reverb.active", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    bool playable = false;
    if (fluid_synth_t* synth = new_fluid_synth(settings)) {
        if (fluid_player_t* player = new_fluid_player(synth)) {
            if (fluid_player_add_mem(player, tune.constData(), static_cast<size_t>(tune.size())) ==
                    FLUID_OK &&
                fluid_player_play(player) == FLUID_OK) {
                // The player reads the file on its first tick, in the first rendered block.
                std::array<float, std::size_t{2} * 64> block{};
                fluid_synth_write_float(synth, 64, block.data(), 0, 2, block.data(), 1, 2);
                playable = fluid_player_get_status(player) == FLUID_PLAYER_PLAYING;
            }
            delete_fluid_player(player);
        }
        delete_fluid_synth(synth);
    }
    delete_fluid_settings(settings);
    return playable;
}

// FluidSynth renders with OpenMP, whose team would keep a second thread spinning and waiting
// for good; a few background voices need no more than the thread that renders them. The
// setting belongs to each thread that calls into the synthesiser.
void onOneCore() {
    thread_local const bool once = [] {
        omp_set_num_threads(1);
        return true;
    }();
    (void)once;
}

QByteArray readTune(const QString& path) {
    // Only a regular file: a named pipe or a device would block or never end.
    if (path.isEmpty() || !QFileInfo(path).isFile()) return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

}  // namespace

// The synthesiser and whatever renders it. FluidSynth forbids making or deleting a MIDI player
// while its synthesiser renders, so rendering and every change to the player share one lock.
// The sound device is open only while a tune plays: an open output streams silence for ever,
// keeping a thread, the sound server and the sound card awake.
class FluidMusicPlayer::Engine {
public:
    // whenIdle runs on the device's thread when the output plays nothing (the tune ended).
    static std::unique_ptr<Engine> create(const QString& soundFontPath,
                                          FluidMusicPlayer::Output output, int silentSpeed,
                                          std::function<void()> whenIdle) {
        auto engine = std::unique_ptr<Engine>(new Engine);
        engine->whenIdle_ = std::move(whenIdle);
        engine->silentSpeed_ = std::max(silentSpeed, 1);
        const QByteArray soundFont = QFile::encodeName(soundFontPath);
        if (soundFont.isEmpty() || !fluid_is_soundfont(soundFont.constData()) ||
            !engine->makeSynth())
            return nullptr;
        // Whether there is a device at all decides what the synthesiser is set up for.
        if (output == Output::SoundDevice && engine->openDevice()) {
            engine->deviceWorks_ = true;
            engine->closeDevice();
            return engine->loadSoundFont(soundFont) ? std::move(engine) : nullptr;
        }
        // Nobody hears a synthesiser without a device: the tune keeps its own pace without the
        // soundfont's megabytes of samples, with one voice and no effects, at almost no cost.
        engine->quieten();
        engine->startSilentPump();
        return engine;
    }

    ~Engine() {
        // Rendering ends first, so nothing touches the player while it goes.
        closeDevice();
        {
            std::lock_guard lock(renderLock_);
            pumping_ = false;
        }
        tuneStarted_.notify_all();
        if (pump_.joinable()) pump_.join();
        if (player_) delete_fluid_player(player_);
        if (synth_) delete_fluid_synth(synth_);
        if (settings_) delete_fluid_settings(settings_);
    }

    bool hasDevice() const { return deviceWorks_; }
    bool isOutputOpen() const {
        std::lock_guard lock(renderLock_);
        return driver_ != nullptr;
    }

    void start(const QByteArray& tune, int playCount) {
        {
            std::lock_guard lock(renderLock_);
            dropPlayer();
            // Programs and controllers of an earlier tune must not colour this one.
            fluid_synth_system_reset(synth_);
            player_ = new_fluid_player(synth_);
            if (!player_) return;
            fluid_player_add_mem(player_, tune.constData(), static_cast<size_t>(tune.size()));
            fluid_player_set_loop(player_, playCount);
            fluid_player_play(player_);
        }
        wakeOutput();
    }

    // Returns whether a playing tune was paused. Its sound stops at once: the output closes.
    bool pause() {
        {
            std::lock_guard lock(renderLock_);
            if (!player_ || fluid_player_get_status(player_) != FLUID_PLAYER_PLAYING) return false;
            fluid_player_stop(player_);
            fluid_synth_all_sounds_off(synth_, -1);
        }
        closeDevice();
        return true;
    }

    void resume() {
        {
            std::lock_guard lock(renderLock_);
            if (player_) fluid_player_play(player_);
        }
        wakeOutput();
    }

    // Closes the output if nothing plays any more.
    void restIfIdle() {
        if (!isPlaying()) closeDevice();
    }

    void clear() {
        std::lock_guard lock(renderLock_);
        dropPlayer();
    }

    bool isPlaying() const {
        std::lock_guard lock(renderLock_);
        return playing();
    }

    int position() const {
        std::lock_guard lock(renderLock_);
        return player_ ? fluid_player_get_current_tick(player_) : 0;
    }

private:
    Engine() = default;

    bool makeSynth() {
        settings_ = new_fluid_settings();
        if (!settings_) return false;
        fluid_settings_setnum(settings_, "synth.gain", kMusicGain);
        fluid_settings_setnum(settings_, "synth.sample-rate", kSampleRate);
        // Only the instruments a tune chooses are read from the soundfont, when it chooses
        // them: our tunes use a handful of its 128, and the rest would take 5 MB.
        fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
        synth_ = new_fluid_synth(settings_);
        return synth_ != nullptr;
    }

    bool loadSoundFont(const QByteArray& path) {
        return fluid_synth_sfload(synth_, path.constData(), 1) != FLUID_FAILED;
    }

    bool openDevice() {
        fluid_settings_setint(settings_, "audio.period-size", kPeriodFrames);
        fluid_settings_setint(settings_, "audio.periods", kPeriods);
        for (const char* name : kDeviceDrivers) {
            fluid_settings_setstr(settings_, "audio.driver", name);
            if (fluid_audio_driver_t* driver =
                    new_fluid_audio_driver2(settings_, &Engine::renderToDevice, this)) {
                std::lock_guard lock(renderLock_);
                driver_ = driver;
                idleReported_ = false;
                return true;
            }
        }
        return false;
    }

    // Not under the lock: the driver's thread takes it for its last buffer before it ends.
    void closeDevice() {
        fluid_audio_driver_t* driver = nullptr;
        {
            std::lock_guard lock(renderLock_);
            std::swap(driver, driver_);
        }
        if (driver) delete_fluid_audio_driver(driver);
    }

    // A tune is to be heard: on the device when there is one, else in silence. A device that
    // went away may come back, so the synthesiser stays as it was.
    void wakeOutput() {
        if (deviceWorks_ && (isOutputOpen() || openDevice())) return;
        if (!pump_.joinable()) startSilentPump();
        tuneStarted_.notify_all();
    }

    // Called on the driver's thread for every buffer the device wants.
    static int renderToDevice(void* data, int frames, int fxCount, float* fx[], int outCount,
                              float* out[]) {
        auto* engine = static_cast<Engine*>(data);
        onOneCore();
        // The synthesiser adds into the buffers; not every driver hands them over cleared.
        for (int i = 0; i < outCount; ++i) std::fill_n(out[i], frames, 0.0f);
        for (int i = 0; fx && i < fxCount; ++i) std::fill_n(fx[i], frames, 0.0f);
        std::lock_guard lock(engine->renderLock_);
        // Once the tune has ended the output only streams silence: it is told to rest, once.
        if (!engine->playing() && !engine->idleReported_) {
            engine->idleReported_ = true;
            if (engine->whenIdle_) engine->whenIdle_();
        }
        // A driver without effect buffers gets reverb and chorus mixed into the dry sound.
        if (!fx) return fluid_synth_process(engine->synth_, frames, outCount, out, outCount, out);
        return fluid_synth_process(engine->synth_, frames, fxCount, fx, outCount, out);
    }

    void quieten() {
        fluid_synth_set_polyphony(synth_, 1);
        fluid_synth_reverb_on(synth_, -1, 0);
        fluid_synth_chorus_on(synth_, -1, 0);
    }

    // With no device the synthesiser still renders, into a scratch buffer, one slice of time
    // per slice of clock time (several, for tests), so the player keeps the tune's own pace.
    void startSilentPump() {
        double sampleRate = kSampleRate;
        fluid_settings_getnum(settings_, "synth.sample-rate", &sampleRate);
        pumping_ = true;
        pump_ = std::thread([this, sampleRate] {
            onOneCore();
            using Clock = std::chrono::steady_clock;
            const auto kSlice = std::chrono::microseconds(50000 / silentSpeed_);
            constexpr auto kMaxLag = std::chrono::milliseconds(250);
            const int frames = static_cast<int>(std::lround(sampleRate / 20.0));
            std::vector<float> scratch(2 * static_cast<size_t>(frames));
            auto due = Clock::now();
            while (pumping_) {
                {
                    std::unique_lock lock(renderLock_);
                    // Between tunes, or while a device plays them, there is nothing to keep time
                    // for: sleep until a tune plays without one.
                    if (!playing() || driver_) {
                        tuneStarted_.wait(lock,
                                          [this] { return !pumping_ || (playing() && !driver_); });
                        due = Clock::now();
                        if (!pumping_) break;
                    }
                    fluid_synth_write_float(synth_, frames, scratch.data(), 0, 2, scratch.data(), 1,
                                            2);
                }
                due += kSlice;
                // After a long stall (a suspended machine) go on from now rather than race.
                if (Clock::now() - due > kMaxLag) due = Clock::now();
                std::this_thread::sleep_until(due);
            }
        });
    }

    // Caller holds renderLock_.
    bool playing() const {
        return player_ && fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING;
    }

    // Caller holds renderLock_.
    void dropPlayer() {
        if (!player_) return;
        fluid_player_stop(player_);
        delete_fluid_player(player_);
        player_ = nullptr;
        fluid_synth_all_sounds_off(synth_, -1);
    }

    mutable std::mutex renderLock_;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_audio_driver_t* driver_ = nullptr;  // the open output, or none
    bool deviceWorks_ = false;                // a device opened when the engine was made
    std::function<void()> whenIdle_;
    int silentSpeed_ = 1;  // slices of a tune rendered per slice of clock time, with no device
    bool idleReported_ = false;
    fluid_player_t* player_ = nullptr;
    std::condition_variable tuneStarted_;  // wakes the silent pump
    std::thread pump_;
    std::atomic<bool> pumping_ = false;
};

FluidMusicPlayer::FluidMusicPlayer(const QString& soundFontPath, int playCount, Output output,
                                   int silentSpeed)
    : playCount_(playCount < 1 ? 1 : playCount) {
    silenceLibraries();
    onOneCore();  // the soundfont is loaded on this thread
    // The output is closed on this thread, which the device's thread must not wait for.
    engine_ = Engine::create(soundFontPath, output, silentSpeed, [this] {
        QMetaObject::invokeMethod(
            &context_,
            [this] {
                if (engine_) engine_->restIfIdle();
            },
            Qt::QueuedConnection);
    });
}

FluidMusicPlayer::~FluidMusicPlayer() {
    // The device's thread ends before the object its messages go to.
    engine_.reset();
}

void FluidMusicPlayer::setFileName(const QString& path) {
    fileName_ = path;
    resumeOnPlay_ = false;
    if (engine_) engine_->clear();
}

void FluidMusicPlayer::play() {
    if (!engine_ || engine_->isPlaying()) return;
    if (resumeOnPlay_) {
        resumeOnPlay_ = false;
        engine_->resume();
        return;
    }
    const QByteArray tune = readTune(fileName_);
    if (isPlayableTune(tune)) engine_->start(tune, playCount_);
}

void FluidMusicPlayer::stop() {
    if (engine_ && engine_->pause()) resumeOnPlay_ = true;
}

int FluidMusicPlayer::playState() const {
    return engine_ && engine_->isPlaying() ? Playing : Stopped;
}

bool FluidMusicPlayer::hasDevice() const {
    return engine_ && engine_->hasDevice();
}

bool FluidMusicPlayer::isOutputOpen() const {
    return engine_ && engine_->isOutputOpen();
}

int FluidMusicPlayer::position() const {
    return engine_ ? engine_->position() : 0;
}

}  // namespace media
