#include <fluidsynth.h>

#include <QFile>
#include <QtEndian>
#include <QtTest>
#include <cmath>
#include <future>
#include <vector>

#include "media/FluidMusicPlayer.h"
#include "media/MusicLevel.h"

namespace {

const QString kGeluid = QStringLiteral(RAADWOORD_GELUID_DIR "/");

struct Level {
    double rmsDb = -200;
    double peakDb = -200;
};

double toDb(double value) {
    return value > 0 ? 20 * std::log10(value) : -200;
}

// A tune played once from start to end, rendered as the music player renders it (FluidSynth's
// own settings, the player's gain, only the instruments the tune chooses read from the
// soundfont), both channels interleaved.
std::vector<float> renderTune(const QString& path) {
    std::vector<float> out;
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.gain", media::kMusicGain);
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    fluid_synth_t* synth = new_fluid_synth(settings);
    fluid_player_t* player = new_fluid_player(synth);
    const QByteArray file = QFile::encodeName(path);
    if (fluid_synth_sfload(synth, media::FluidMusicPlayer::kDefaultSoundFont, 1) != FLUID_FAILED &&
        fluid_player_add(player, file.constData()) == FLUID_OK &&
        fluid_player_play(player) == FLUID_OK) {
        constexpr int kBlock = 4096;
        constexpr std::size_t kLongest = 44100u * 2 * 300;  // a runaway tune ends the render
        std::vector<float> block(2 * kBlock);
        while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING && out.size() < kLongest) {
            fluid_synth_write_float(synth, kBlock, block.data(), 0, 2, block.data(), 1, 2);
            out.insert(out.end(), block.begin(), block.end());
        }
    }
    delete_fluid_player(player);
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return out;
}

template <typename Samples>
Level measure(const Samples& samples) {
    double squares = 0, peak = 0;
    for (const auto s : samples) {
        squares += double(s) * double(s);
        peak = std::max(peak, std::abs(double(s)));
    }
    if (samples.empty()) return {};
    return {toDb(std::sqrt(squares / double(samples.size()))), toDb(peak)};
}

Level measureWav(const QString& name) {
    QFile wav(kGeluid + name);
    if (!wav.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(name));
    const QByteArray bytes = wav.readAll();
    std::vector<double> samples;
    for (qsizetype at = 44; at + 1 < bytes.size(); at += 2)
        samples.push_back(qFromLittleEndian<qint16>(bytes.constData() + at) / 32768.0);
    return measure(samples);
}

const QStringList kTunes{"wilucome.mid", "ballet.mid",      "highreel.mid", "furelise2.mid",
                         "duits.mid",    "singingrain.mid", "pipeswed.mid"};

}  // namespace

class TestMusicLevel : public QObject {
    Q_OBJECT

    double effectsDb_ = 0;
    QMap<QString, Level> tunes_;

private slots:
    void initTestCase() {
        double sum = 0;
        const QStringList effects{"goed.wav", "fout.wav", "alarm.wav"};
        for (const QString& effect : effects) sum += measureWav(effect).rmsDb;
        effectsDb_ = sum / double(effects.size());
        // FluidSynth fills its default modulators when the first synthesiser of the process is
        // made, and a second one made on another thread meanwhile goes without them (and plays
        // louder): the first is made here, before the threads.
        fluid_settings_t* settings = new_fluid_settings();
        delete_fluid_synth(new_fluid_synth(settings));
        delete_fluid_settings(settings);
        // Each tune on a thread of its own: a render takes seconds of processor time.
        std::vector<std::future<Level>> levels;
        for (const QString& tune : kTunes)
            levels.push_back(std::async(std::launch::async,
                                        [tune] { return measure(renderTune(kGeluid + tune)); }));
        for (std::size_t i = 0; i < levels.size(); ++i) tunes_[kTunes[int(i)]] = levels[i].get();
    }

    void playerStandsTwoDecibelsUnderFullVolume() {
        QCOMPARE(toDb(media::kMusicGain / media::kMusicFullVolumeGain), media::kMusicVolumeDb);
    }

    // At one volume setting the music is heard under the effects, not over them or lost.
    void tuneSitsUnderTheEffects_data() {
        QTest::addColumn<QString>("tune");
        for (const QString& tune : kTunes) QTest::newRow(qPrintable(tune)) << tune;
    }

    void tuneSitsUnderTheEffects() {
        QFETCH(QString, tune);
        const Level level = tunes_.value(tune);
        const double under = effectsDb_ - level.rmsDb;
        const QString figures = QStringLiteral(
                                    "%1: %2 dBFS RMS, peak %3 dBFS, %4 dB under the "
                                    "effects (%5 dBFS RMS)")
                                    .arg(tune)
                                    .arg(level.rmsDb, 0, 'f', 1)
                                    .arg(level.peakDb, 0, 'f', 1)
                                    .arg(under, 0, 'f', 1)
                                    .arg(effectsDb_, 0, 'f', 1);
        qInfo("%s", qPrintable(figures));
        QVERIFY2(under >= 8 && under <= 12, qPrintable(figures));
        QVERIFY2(level.peakDb < -6, qPrintable(figures));
    }
};

QTEST_GUILESS_MAIN(TestMusicLevel)
#include "tst_music_level.moc"
