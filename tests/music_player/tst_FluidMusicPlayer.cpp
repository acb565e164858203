/*
 * Tests FluidMusicPlayer on MIDI files that initTestCase writes into a temporary directory: tunes
 * of 3, 5 and 30 notes, a text file and a truncated tune. Most tests make a silent player that
 * runs kSpeed times faster than the clock, and poll playState and position between short waits
 * guarded by timeouts. Together they pin down when play, stop and setFileName take effect, how
 * often a tune repeats and where play resumes. They also check that unplayable input, a missing
 * soundfont and rapid changes from the test thread leave the player stopped or consistent.
 */
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "media/FluidMusicPlayer.h"

using media::FluidMusicPlayer;
using media::MusicPlayer;

namespace {

// At the 480-tick division that midiTune writes, 96 ticks are a fifth of a beat: 0.5 s × 96 / 480
// = 0.1 s.
constexpr int kTicksPerNote = 96;  // a tenth of a second at the default 120 beats a minute

QByteArray bigEndian(quint32 value, int bytes) {
    QByteArray out;
    // Writes the low `bytes` bytes of value, most significant first: bigEndian(480, 2) gives 0x01
    // 0xE0.
    for (int i = bytes - 1; i >= 0; --i) out.append(char((value >> (8 * i)) & 0xFF));
    return out;
}

// A one-track MIDI file: a piano playing `notes` notes one after another.
QByteArray midiTune(int notes) {
    QByteArray track;
    track.append("\x00\xC0\x00", 3);
    for (int i = 0; i < notes; ++i) {
        // Keys climb in whole tones from middle C and wrap every six notes: 60, 62, 64, 66, 68,
        // 70, then 60 again.
        const char key = char(60 + (i * 2) % 12);
        // Each note starts at delta 0 after the previous one ends, with velocity 0x64, so notes
        // never overlap.
        track.append('\x00').append('\x90').append(key).append('\x64');
        track.append('\x60').append('\x80').append(key).append('\x00');  // delta 96
    }
    track.append("\x00\xFF\x2F\x00", 4);
    // The header is a six-byte chunk: format 0, one track, 480 ticks per quarter note. The track
    // chunk then carries its own byte length.
    return QByteArray("MThd") + bigEndian(6, 4) + bigEndian(0, 2) + bigEndian(1, 2) +
           bigEndian(480, 2) + "MTrk" + bigEndian(quint32(track.size()), 4) + track;
}

// A silent tune passes this many times faster than the clock; positions are still read
// several times in every pass.
constexpr int kSpeed = 5;

// The default count of 10 keeps a tune repeating for the length of most tests.
std::unique_ptr<FluidMusicPlayer> silentPlayer(int playCount = 10) {
    return std::make_unique<FluidMusicPlayer>(FluidMusicPlayer::kDefaultSoundFont, playCount,
                                              FluidMusicPlayer::Output::Silent, kSpeed);
}

}  // namespace

class TestFluidMusicPlayer : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        QFile file(path);
        // An empty path signals a failed open or a short write, and initTestCase checks every call
        // for it.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
        return path;
    }
    QString shortTune() const { return dir_.filePath("short.mid"); }
    QString countTune() const { return dir_.filePath("count.mid"); }
    QString longTune() const { return dir_.filePath("long.mid"); }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        QVERIFY(!write("short.mid", midiTune(3)).isEmpty());
        QVERIFY(!write("count.mid", midiTune(5)).isEmpty());
        QVERIFY(!write("long.mid", midiTune(30)).isEmpty());
        QVERIFY(!write("text.mid", "dit is geen muziek\r\n").isEmpty());
        QVERIFY(!write("truncated.mid", midiTune(30).left(40)).isEmpty());
        // Without the default soundfont, every later test would fail for that reason alone.
        QVERIFY2(FluidMusicPlayer().isReady(), "the soundfont should load");
    }

    void fileNameAloneDoesNotStart() {
        auto player = silentPlayer();
        QCOMPARE(player->playState(), int(MusicPlayer::Stopped));
        player->setFileName(shortTune());
        QCOMPARE(player->fileName(), shortTune());
        // The wait shows that playback doesn't start later either, only on play().
        QTest::qWait(100);
        QCOMPARE(player->playState(), int(MusicPlayer::Stopped));
    }

    void playAndStopTakeEffectAtOnce() {
        auto player = silentPlayer();
        player->setFileName(longTune());
        player->play();
        QCOMPARE(player->playState(), int(MusicPlayer::Playing));
        player->stop();
        QCOMPARE(player->playState(), int(MusicPlayer::Stopped));
        player->play();
        QCOMPARE(player->playState(), int(MusicPlayer::Playing));
        // A new tune replaces the playing one and waits for play().
        player->setFileName(shortTune());
        QCOMPARE(player->playState(), int(MusicPlayer::Stopped));
        player->play();
        QCOMPARE(player->playState(), int(MusicPlayer::Playing));
    }

    void tunePlaysItsCountThenStops_data() {
        QTest::addColumn<int>("playCount");
        QTest::newRow("once") << 1;
        QTest::newRow("three times") << 3;
    }
    void tunePlaysItsCountThenStops() {
        QFETCH(int, playCount);
        auto player = silentPlayer(playCount);
        player->setFileName(countTune());
        player->play();
        QCOMPARE(player->playState(), int(MusicPlayer::Playing));

        // Every new pass starts the position over.
        int restarts = 0;
        // A position below its last reading marks a new pass, so n plays give n - 1 restarts. The
        // 60 s guard fails a tune that never stops instead of hanging.
        int last = player->position();
        QElapsedTimer guard;
        guard.start();
        while (player->playState() == MusicPlayer::Playing && guard.elapsed() < 60000) {
            QTest::qWait(10);
            const int now = player->position();
            if (now < last) ++restarts;
            last = now;
        }
        QCOMPARE(player->playState(), int(MusicPlayer::Stopped));
        QCOMPARE(restarts, playCount - 1);

        // The music button starts an ended tune again, from its beginning.
        player->play();
        QCOMPARE(player->playState(), int(MusicPlayer::Playing));
        // A position under one note's worth of ticks means play() began from the start, not from
        // the end.
        QVERIFY(player->position() < kTicksPerNote);
    }

    void playAfterStopGoesOnWhereItStood() {
        auto player = silentPlayer();
        player->setFileName(longTune());
        player->play();
        // Waits until five notes (480 ticks) have passed, for up to 20 s.
        QTRY_VERIFY_WITH_TIMEOUT(player->position() >= 5 * kTicksPerNote, 20000);
        player->stop();
        const int stoppedAt = player->position();
        QTest::qWait(200);
        // A position still unchanged after 200 ms shows that stop() froze it rather than letting
        // it run on.
        QCOMPARE(player->position(), stoppedAt);

        player->play();
        // The lowest position seen after play() catches a restart from the beginning, even if the
        // position later climbs past stoppedAt.
        int lowest = player->position();
        QElapsedTimer guard;
        guard.start();
        while (player->position() <= stoppedAt && guard.elapsed() < 20000) {
            lowest = qMin(lowest, player->position());
            QTest::qWait(5);
        }
        QVERIFY(player->position() > stoppedAt);
        QVERIFY2(lowest >= stoppedAt, "play() after stop() went back to the start");
    }

    void newFileNameStartsFromTheBeginning() {
        auto player = silentPlayer();
        player->setFileName(longTune());
        player->play();
        QTRY_VERIFY_WITH_TIMEOUT(player->position() >= 5 * kTicksPerNote, 20000);
        player->stop();
        player->setFileName(longTune());  // the same tune chosen again
        player->play();
        QCOMPARE(player->playState(), int(MusicPlayer::Playing));
        // A position below five notes means the reloaded tune began again instead of resuming
        // where it stopped.
        QVERIFY(player->position() < 5 * kTicksPerNote);
    }

    void unplayableTuneStaysStopped_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing file") << "ontbreekt.mid";
        QTest::newRow("not a MIDI file") << "text.mid";
        QTest::newRow("truncated MIDI file") << "truncated.mid";
        QTest::newRow("no file name") << "";
    }
    void unplayableTuneStaysStopped() {
        QFETCH(QString, name);
        auto player = silentPlayer();
        // The empty row passes a null QString rather than the directory path.
        player->setFileName(name.isEmpty() ? QString() : dir_.filePath(name));
        player->play();
        QCOMPARE(player->playState(), int(MusicPlayer::Stopped));
        QTest::qWait(200);
        QCOMPARE(player->playState(), int(MusicPlayer::Stopped));
        player->stop();
        player->play();
        QCOMPARE(player->playState(), int(MusicPlayer::Stopped));
    }

    void missingSoundFontPlaysNothing() {
        // The soundfont path names a file that initTestCase never wrote, so it cannot load; the
        // file name is still stored.
        FluidMusicPlayer player(dir_.filePath("geen.sf2"), 10, FluidMusicPlayer::Output::Silent);
        QVERIFY(!player.isReady());
        player.setFileName(shortTune());
        QCOMPARE(player.fileName(), shortTune());
        player.play();
        QCOMPARE(player.playState(), int(MusicPlayer::Stopped));
        player.stop();
        QCOMPARE(player.playState(), int(MusicPlayer::Stopped));
    }

    // Changes from this thread while the synthesiser renders on its own must never collide.
    void rapidChangesWhileRendering() {
        auto player = silentPlayer(2);
        // Forty rounds alternate the two tunes and wait 0 to 4 ms, so changes land at varying
        // points of the render.
        for (int round = 0; round < 40; ++round) {
            player->setFileName(round % 2 ? shortTune() : longTune());
            player->play();
            QTest::qWait(round % 5);
            player->stop();
            player->play();
            QCOMPARE(player->playState(), int(MusicPlayer::Playing));
        }
        player.reset();  // destroyed while playing
    }
};

QTEST_GUILESS_MAIN(TestFluidMusicPlayer)
#include "tst_FluidMusicPlayer.moc"
