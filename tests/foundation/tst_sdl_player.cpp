#include <QDir>
#include <QtEndian>
#include <QtTest>
#include <cmath>

#include "media/SdlSoundPlayer.h"

namespace {

QByteArray toneWav(int milliseconds, int rate = 22050) {
    const int samples = rate * milliseconds / 1000;
    QByteArray data;
    for (int i = 0; i < samples; ++i) {
        const auto v = static_cast<qint16>(8000 * std::sin(2 * M_PI * 440 * i / rate));
        data.append(reinterpret_cast<const char*>(&v), 2);
    }
    auto le32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
    auto le16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char*>(&v), 2); };
    QByteArray wav = "RIFF" + le32(36 + data.size()) + "WAVEfmt " + le32(16) + le16(1) + le16(1) +
                     le32(rate) + le32(rate * 2) + le16(2) + le16(16) + "data" + le32(data.size());
    return wav + data;
}

// A PCM header as a crafted file may carry it: any rate, any channel count, a data length
// that need not match the bytes that follow.
QByteArray craftedWav(quint16 channels, quint32 rate, quint32 declaredData, int actualData) {
    auto le32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
    auto le16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char*>(&v), 2); };
    const quint16 align = channels * 2;
    return "RIFF" + le32(36 + declaredData) + "WAVEfmt " + le32(16) + le16(1) + le16(channels) +
           le32(rate) + le32(rate * align) + le16(align) + le16(16) + "data" + le32(declaredData) +
           QByteArray(actualData, '\x10');
}

int threadCount() {
    return int(QDir(QStringLiteral("/proc/self/task"))
                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                   .size());
}

}  // namespace

class SdlPlayerTest : public QObject {
    Q_OBJECT
private slots:
    void blocksForTheWholeSoundWithNoEventsMeanwhile();
    void brokenImagesAreSkipped_data();
    void brokenImagesAreSkipped();
    void idleDeviceHoldsNoThread();
};

void SdlPlayerTest::blocksForTheWholeSoundWithNoEventsMeanwhile() {
    media::SdlSoundPlayer player;
    QVERIFY2(player.hasDevice(), "the dummy driver should always open");
    bool timerFired = false;
    QTimer::singleShot(10, this, [&] { timerFired = true; });
    QElapsedTimer clock;
    clock.start();
    player.play(toneWav(400));
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(elapsed >= 400, qPrintable(QString::number(elapsed)));
    QVERIFY(!timerFired);  // the thread was blocked: no event ran during the sound
    QTRY_VERIFY(timerFired);
}

void SdlPlayerTest::brokenImagesAreSkipped_data() {
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<bool>("playable");  // whole frames of a sound are left to play
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("not a wav") << QByteArray("hello, this is no sound at all") << false;
    QTest::newRow("cut off header") << toneWav(100).left(20) << false;
    QTest::newRow("riff without data") << QByteArray("RIFF\x04\x00\x00\x00WAVE", 12) << false;
    // Crafted headers: each once crashed the player, exhausted memory or blocked for hours.
    QTest::newRow("44-byte header claiming 64 MB") << craftedWav(2, 22050, 64 << 20, 0) << false;
    QTest::newRow("4044 bytes at 1 Hz") << craftedWav(1, 1, 4000, 4000) << false;
    QTest::newRow("rate near the int range") << craftedWav(2, 0x7FFFFFF0u, 4000, 4000) << false;
    QTest::newRow("an hour at 8 kHz")
        << craftedWav(1, 8000, 8000 * 2 * 3600, 8000 * 2 * 3600) << false;
    QTest::newRow("6 channels, no whole frame at the end")
        << craftedWav(6, 22050, 1006, 1006) << true;
}

void SdlPlayerTest::brokenImagesAreSkipped() {
    QFETCH(QByteArray, image);
    QFETCH(bool, playable);
    media::SdlSoundPlayer player(100);
    QVERIFY(player.hasDevice());
    const int before = threadCount();
    player.play(image);  // returns, having played at most what is whole of it
    if (!playable) QCOMPARE(threadCount(), before);  // the device was not even opened

    // The player goes on as before: the next sound is heard in full.
    QElapsedTimer clock;
    clock.start();
    player.play(toneWav(30));
    QVERIFY2(clock.elapsed() >= 29, qPrintable(QString::number(clock.elapsed())));
}

void SdlPlayerTest::idleDeviceHoldsNoThread() {
    qputenv("SDL_AUDIODRIVER", "dummy");  // a real card's driver may keep threads of its own
    const int before = threadCount();
    media::SdlSoundPlayer player(100);
    QVERIFY(player.hasDevice());
    QCOMPARE(threadCount(), before);  // found, then closed until a sound comes
    for (int round = 0; round < 2; ++round) {
        QElapsedTimer clock;
        clock.start();
        player.play(toneWav(200));
        // (SDL counts whole milliseconds, so allow for one lost in rounding)
        QVERIFY2(clock.elapsed() >= 199, "the sound was cut short after the device came back");
        QTRY_COMPARE_WITH_TIMEOUT(threadCount(), before, 2000);
    }
    qunsetenv("SDL_AUDIODRIVER");
}

QTEST_GUILESS_MAIN(SdlPlayerTest)
#include "tst_sdl_player.moc"
