/*
 * Checks the sound effect WAV files in RAADWOORD_GELUID_DIR. One test checks each listed effect: a
 * 44-byte-header PCM file, mono, 16-bit at 22050 Hz, with a set length range and level, and with
 * no click at either end. A second test measures every WAV file in the folder and requires their
 * RMS levels to lie within 2 dB of each other, with each file fading out at its end. Both tests
 * read samples from byte 44 on; the first test checks that this header layout holds for the listed
 * files.
 */
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <QtTest>
#include <cmath>

namespace {

// Reads a little-endian value at byte offset at; the caller must keep at + 2 within bytes, or at +
// 4 for u32.
quint16 u16(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}
quint32 u32(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// rmsDb is 20·log10 of the RMS over all samples. Peak values are absolute samples as a fraction of
// full scale, 32768.
struct Level {
    double rmsDb = 0;
    double peak = 0;
    double tailPeak = 0;  // the highest sample of the last 5 ms
};

Level measure(const QString& file) {
    QFile wav(QStringLiteral(RAADWOORD_GELUID_DIR "/") + file);
    if (!wav.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(file));
    const QByteArray bytes = wav.readAll();
    const qsizetype count = (bytes.size() - 44) / 2;
    // 22050 / 200 = 110 samples, which is 5 ms at 22050 Hz, so tail marks the first sample of the
    // last 5 ms.
    const qsizetype tail = count - 22050 / 200;
    Level level;
    double squares = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const double s = std::abs(qint16(u16(bytes, 44 + 2 * i)) / 32768.0);
        level.peak = std::max(level.peak, s);
        if (i >= tail) level.tailPeak = std::max(level.tailPeak, s);
        squares += s * s;
    }
    level.rmsDb = 20 * std::log10(std::sqrt(squares / double(count)));
    return level;
}

}  // namespace

class TestSounds : public QObject {
    Q_OBJECT

private slots:
    void effectIsAShortPlainWav_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("shortest");  // seconds
        QTest::addColumn<double>("longest");
        QTest::newRow("win") << "goed.wav" << 0.3 << 2.0;
        QTest::newRow("loss") << "fout.wav" << 0.3 << 2.0;
        QTest::newRow("long play") << "alarm.wav" << 0.3 << 2.0;
        QTest::newRow("game 3 won") << "yahoo.wav" << 0.3 << 2.0;
        QTest::newRow("game 3 lost") << "kreet.wav" << 0.3 << 2.0;
        QTest::newRow("game 2 won") << "toon.wav" << 0.3 << 2.0;
        QTest::newRow("game 2 lost") << "uhoh.wav" << 0.3 << 2.0;
        QTest::newRow("game 5 found") << "hallelujah.wav" << 0.3 << 2.0;
        QTest::newRow("game 5 lost") << "sorry.wav" << 0.3 << 2.0;
        QTest::newRow("game 4 applause") << "applaus2.wav" << 0.3 << 2.0;
        QTest::newRow("game 4 laugh") << "lach.wav" << 0.3 << 2.0;
        QTest::newRow("game 4 ouch") << "auw.wav" << 0.2 << 2.0;
        QTest::newRow("game 7 found") << "yipee.wav" << 0.3 << 2.0;
        QTest::newRow("game 7 lost") << "lach3.wav" << 0.3 << 2.0;
        // Heard on every key press, so it must never hold the keys up for long.
        QTest::newRow("game 4 click") << "cameraclick.wav" << 0.03 << 0.15;
    }

    void effectIsAShortPlainWav() {
        QFETCH(QString, file);
        QFETCH(double, shortest);
        QFETCH(double, longest);
        QFile wav(QStringLiteral(RAADWOORD_GELUID_DIR "/") + file);
        QVERIFY2(wav.open(QIODevice::ReadOnly), qPrintable(wav.errorString()));
        const QByteArray bytes = wav.readAll();
        QVERIFY(bytes.size() > 44);

        QCOMPARE(bytes.left(4), QByteArray("RIFF"));
        // The RIFF size is the file size minus 8, and the data size is the file size minus 44, so
        // no other chunk can be in the file.
        QCOMPARE(u32(bytes, 4), quint32(bytes.size() - 8));
        QCOMPARE(bytes.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(u32(bytes, 16), 16u);
        QCOMPARE(u16(bytes, 20), quint16(1));  // PCM
        QCOMPARE(u16(bytes, 22), quint16(1));  // mono
        QCOMPARE(u32(bytes, 24), 22050u);
        // 44100 bytes per second = 22050 samples × 1 channel × 2 bytes, with a block align of 2
        // and 16 bits per sample.
        QCOMPARE(u32(bytes, 28), 44100u);
        QCOMPARE(u16(bytes, 32), quint16(2));
        QCOMPARE(u16(bytes, 34), quint16(16));
        QCOMPARE(bytes.mid(36, 4), QByteArray("data"));
        QCOMPARE(u32(bytes, 40), quint32(bytes.size() - 44));

        // The loader trims blanks from the end of a sound image: a last byte 0x20 would cut it.
        QVERIFY(bytes.back() != ' ');

        const qsizetype count = (bytes.size() - 44) / 2;
        // For example, 22050 samples make 1 s. The length must be above shortest and at most
        // longest.
        const double seconds = double(count) / 22050;
        QVERIFY2(seconds > shortest && seconds <= longest, qPrintable(QString::number(seconds)));

        double peak = 0, squares = 0;
        for (qsizetype i = 0; i < count; ++i) {
            const double s = qint16(u16(bytes, 44 + 2 * i)) / 32768.0;
            peak = std::max(peak, std::abs(s));
            squares += s * s;
        }
        const double rmsDb = 20 * std::log10(std::sqrt(squares / double(count)));
        // The peak must lie between 0.3 and 0.99 of full scale, and the RMS between -24 and -8
        // dBFS.
        QVERIFY2(peak > 0.3 && peak < 0.99, qPrintable(QString::number(peak)));
        QVERIFY2(rmsDb > -24 && rmsDb < -8, qPrintable(QString::number(rmsDb)));
        // No click at either end.
        QVERIFY(std::abs(qint16(u16(bytes, 44))) < 300);
        QVERIFY(std::abs(qint16(u16(bytes, bytes.size() - 2))) < 300);
    }

    // Effects follow each other at one volume setting: none may stand out or vanish, and none
    // may stop with a click (the spoken words of "goed.wav" end the file).
    void effectsShareOneLoudnessAndFadeOut() {
        QStringList report;
        // quietest starts at 0 and loudest at -100, so the first file's RMS (in dBFS, at most 0)
        // moves both of them.
        double quietest = 0, loudest = -100;
        const QStringList effects =
            QDir(QStringLiteral(RAADWOORD_GELUID_DIR)).entryList({"*.wav"}, QDir::Files);
        QVERIFY(effects.contains("goed.wav"));
        for (const QString& file : effects) {
            const Level level = measure(file);
            report << QStringLiteral("%1: %2 dBFS RMS, tail %3 of peak")
                          .arg(file)
                          .arg(level.rmsDb, 0, 'f', 1)
                          .arg(level.tailPeak / level.peak, 0, 'f', 2);
            quietest = std::min(quietest, level.rmsDb);
            loudest = std::max(loudest, level.rmsDb);
            // The highest sample of the last 5 ms must be below 30% of the file's peak.
            QVERIFY2(level.tailPeak < 0.3 * level.peak, qPrintable(report.join("; ")));
        }
        // The whole report goes into the message so that a failure shows every file's level.
        QVERIFY2(loudest - quietest <= 2.0, qPrintable(report.join("; ")));
    }
};

// No GUI application is needed, since the files are only read and measured.
QTEST_GUILESS_MAIN(TestSounds)
#include "tst_sounds.moc"
