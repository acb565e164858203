/*
 * Exercises StartMuziek, MuziekAanUit and KiesMuziek against FakeMusicPlayer, which records each
 * call in `calls` and keeps `state` and `file`, with TempPaths giving the current directory and
 * program folder. Every test starts the music first, then toggles or chooses a tune, and compares
 * the recorded calls, the file and the final state.
 */
#include <QtTest>

#include "Fakes.h"
#include "media/Muziek.h"
#include "media/Paths.h"

using fakes::FakeMusicPlayer;

class MuziekTest : public QObject {
    Q_OBJECT
private slots:
    void menuLoadLeavesMusicPlaying_data();
    void menuLoadLeavesMusicPlaying();
    void toggleStopsAndStartsTheSameTune();
    void choice_data();
    void choice();
};

// The menu's load: StartMuziek, then MuziekAanUit twice.
void MuziekTest::menuLoadLeavesMusicPlaying_data() {
    QTest::addColumn<int>("stateAfterPlay");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("player reports playing at once")
        << int(FakeMusicPlayer::Playing) << QStringList{"play", "stop", "play"};
    QTest::newRow("player still opening the tune")
        << int(FakeMusicPlayer::Waiting) << QStringList{"play"};
}

void MuziekTest::menuLoadLeavesMusicPlaying() {
    QFETCH(int, stateAfterPlay);
    QFETCH(QStringList, calls);
    fakes::TempPaths paths;
    FakeMusicPlayer player;
    player.stateAfterPlay = stateAfterPlay;
    media::StartMuziek(player, paths);
    media::MuziekAanUit(player);
    media::MuziekAanUit(player);
    QCOMPARE(player.calls.first(), "file " + paths.currentDirectory() + "/Geluid/pipeswed.mid");
    // The first recorded call loads the file, so only calls.mid(1) is matched against the row.
    QCOMPARE(player.calls.mid(1), calls);
    QCOMPARE(player.state, stateAfterPlay);
}

void MuziekTest::toggleStopsAndStartsTheSameTune() {
    fakes::TempPaths paths;
    FakeMusicPlayer player;
    media::StartMuziek(player, paths);
    const QString tune = player.file;
    media::MuziekAanUit(player);
    QCOMPARE(player.state, int(FakeMusicPlayer::Stopped));
    media::MuziekAanUit(player);
    QCOMPARE(player.state, int(FakeMusicPlayer::Playing));
    QCOMPARE(player.file, tune);
}

// "O.K." in the music frame: always plays, from the current directory's Geluid folder.
void MuziekTest::choice_data() {
    QTest::addColumn<QString>("txtMuziek");
    QTest::addColumn<int>("stateBefore");
    QTest::addColumn<QString>("tune");
    QTest::newRow("no option chosen: tune 1")
        << "1" << int(FakeMusicPlayer::Playing) << "wilucome.mid";
    QTest::newRow("regendansje after music off")
        << "6" << int(FakeMusicPlayer::Stopped) << "singingrain.mid";
    QTest::newRow("kleine symfonie") << "2" << int(FakeMusicPlayer::Playing) << "ballet.mid";
    // A number with no tune leaves pipeswed.mid, the file StartMuziek loaded, and the calls still
    // end in play.
    QTest::newRow("unknown number keeps the loaded tune")
        << "9" << int(FakeMusicPlayer::Stopped) << "pipeswed.mid";
}

void MuziekTest::choice() {
    QFETCH(QString, txtMuziek);
    QFETCH(int, stateBefore);
    QFETCH(QString, tune);
    fakes::TempPaths paths;
    FakeMusicPlayer player;
    media::StartMuziek(player, paths);
    player.state = stateBefore;
    // Clearing after the setup makes the first recorded call KiesMuziek's own, which must be stop.
    player.calls.clear();
    media::KiesMuziek(player, paths, txtMuziek);
    QCOMPARE(player.calls.first(), QString("stop"));
    QCOMPARE(player.calls.last(), QString("play"));
    QCOMPARE(player.file, media::muziekPath(paths, tune));
    // The tune must come from the current directory, not from the program folder.
    QVERIFY(!player.file.startsWith(paths.programFolder()));
    QCOMPARE(player.state, int(FakeMusicPlayer::Playing));
}

QTEST_GUILESS_MAIN(MuziekTest)
#include "tst_muziek.moc"
