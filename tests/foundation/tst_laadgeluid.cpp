/*
 * Checks how a sound file is read into a byte image. A missing file gives an empty image and no
 * file is created. Spaces around the data are dropped, but spaces that fall inside the length a
 * RIFF header declares stay, and a leading tab or zero byte stays too. A header that declares more
 * than the file holds is padded with zero bytes, unless the claim is absurd. riff and patterned
 * build the inputs; LaadGeluid reads through the fake paths, and trimSoundImage is also called
 * directly on bytes.
 */
#include <QtTest>

#include "Fakes.h"
#include "media/LaadGeluid.h"
#include "media/Paths.h"

namespace {

// A RIFF image whose header declares exactly its own length.
QByteArray riff(int totalLength, char filler) {
    QByteArray image("RIFF");
    // The size field counts everything after its own eight bytes. For example, riff(64, ' ')
    // stores 56, so the header declares exactly 64 bytes.
    const quint32 declared = static_cast<quint32>(totalLength - 8);
    image.append(reinterpret_cast<const char*>(&declared), 4);
    image.append("WAVE");
    while (image.size() < totalLength) image.append(filler);
    return image;
}

QByteArray patterned(int length) {
    QByteArray bytes;
    // The letters cycle from A to Z with no space at either end, so trimming must leave these
    // images unchanged whatever their length.
    for (int i = 0; i < length; ++i) bytes.append(static_cast<char>('A' + i % 26));
    return bytes;
}

}  // namespace

class LaadGeluidTest : public QObject {
    Q_OBJECT
private slots:
    void missingFileGivesEmptyImageAndCreatesNothing();
    void contents_data();
    void contents();
    void headerLongerThanFileIsPadded();
    void absurdHeaderIsNotPadded();
};

void LaadGeluidTest::missingFileGivesEmptyImageAndCreatesNothing() {
    fakes::TempPaths paths;
    QVERIFY(media::LaadGeluid(paths, QStringLiteral("bestaatniet.wav")).isEmpty());
    // Looking for the sound must not leave a file behind.
    QVERIFY(!QFile::exists(media::geluidPath(paths, QStringLiteral("bestaatniet.wav"))));
}

void LaadGeluidTest::contents_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("image");
    QTest::newRow("1500 bytes") << patterned(1500) << patterned(1500);
    QTest::newRow("2048 bytes, two whole blocks") << patterned(2048) << patterned(2048);
    QTest::newRow("leading and trailing blanks dropped")
        << QByteArray("   abc  ") << QByteArray("abc");
    QTest::newRow("leading tab kept") << QByteArray("\tabc") << QByteArray("\tabc");
    QTest::newRow("leading zero byte kept") << QByteArray("\0abc", 4) << QByteArray("\0abc", 4);
    // A file of nothing but spaces trims to nothing and gives an empty image.
    QTest::newRow("only blanks") << QByteArray("    ") << QByteArray();
    // Trailing blanks that are part of the declared sound stay.
    QTest::newRow("blanks inside the declared length kept") << riff(64, ' ') << riff(64, ' ');
    QTest::newRow("blanks after the declared length dropped")
        << riff(48, 'x') + QByteArray(10, ' ') << riff(48, 'x');
}

void LaadGeluidTest::contents() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, image);
    fakes::TempPaths paths;
    paths.writeProgramFile(QStringLiteral("Geluid/test.wav"), file);
    QCOMPARE(media::LaadGeluid(paths, QStringLiteral("test.wav")), image);
}

void LaadGeluidTest::headerLongerThanFileIsPadded() {
    // The header declares 92 bytes, so 100 in all, but only 60 bytes remain; the 40 missing bytes
    // come back as zero bytes.
    QByteArray truncated = riff(100, 'x').left(60);
    const QByteArray image = media::trimSoundImage(truncated);
    QCOMPARE(image.size(), 100);
    QVERIFY(image.startsWith(truncated));
    QCOMPARE(image.mid(60), QByteArray(40, '\0'));
}

void LaadGeluidTest::absurdHeaderIsNotPadded() {
    QByteArray image("RIFF\xff\xff\xff\x7fWAVE");
    // A header with this declared length is returned as it stands, with no padding added.
    QCOMPARE(media::trimSoundImage(image), image);
    // 44 bytes whose header claims 60 MB: once padded to the full 60 MB.
    QByteArray header("RIFF");
    const quint32 claimed = 60u << 20;
    header.append(reinterpret_cast<const char*>(&claimed), 4);
    header.append("WAVE").append(QByteArray(32, 'x'));
    // Here the header claims 60 MB over only 44 bytes, and the bytes must come back unchanged, not
    // padded.
    QCOMPARE(media::trimSoundImage(header), header);
}

QTEST_GUILESS_MAIN(LaadGeluidTest)
#include "tst_laadgeluid.moc"
