/*
 * Builds WAV images in memory and checks what readWavImage makes of them. For an accepted image it
 * checks the sample type, channels, rate and data length; for a refused one it expects an empty
 * result. The helpers build the bytes from the inside out, a fmt body into a chunk and chunks into
 * a RIFF header, so each row changes one field or one length. An accepted image must point its
 * samples into the given bytes.
 */
#include <QtTest>

#include "media/WavImage.h"

namespace {

// Copies the two bytes of v in the order the host keeps them.
QByteArray le16(quint16 v) {
    return QByteArray(reinterpret_cast<const char*>(&v), 2);
}
QByteArray le32(quint32 v) {
    return QByteArray(reinterpret_cast<const char*>(&v), 4);
}

// The 0xFFFFFFFF default means the body's real size is written; any other value is written as the
// length instead, so a chunk can claim a length its body lacks. An odd body gets one zero pad byte
// not counted in the length, so "abc" gives 4 + 4 + 3 + 1 = 12 bytes.
QByteArray chunk(const char* id, const QByteArray& body, quint32 claimed = 0xFFFFFFFF) {
    const quint32 length = claimed == 0xFFFFFFFF ? quint32(body.size()) : claimed;
    return QByteArray(id, 4) + le32(length) + body + (body.size() % 2 ? QByteArray(1, '\0') : "");
}

// Block align is the bytes per frame and the byte rate is the rate times that; fmt(1, 1, 22050,
// 16) gives align 2 and byte rate 44100.
QByteArray fmt(quint16 tag, quint16 channels, quint32 rate, quint16 bits) {
    const quint16 align = channels * bits / 8;
    return le16(tag) + le16(channels) + le32(rate) + le32(rate * align) + le16(align) + le16(bits);
}

// The RIFF length counts "WAVE" and the chunks but not its own eight header bytes.
QByteArray riff(const QByteArray& chunks) {
    return "RIFF" + le32(4 + chunks.size()) + "WAVE" + chunks;
}

const QByteArray kMono16 = fmt(1, 1, 22050, 16);

}  // namespace

class WavImageTest : public QObject {
    Q_OBJECT
private slots:
    void readsWhatIsPresent_data();
    void readsWhatIsPresent();
};

void WavImageTest::readsWhatIsPresent_data() {
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("frequency");
    QTest::addColumn<int>("length");
    // 4000 bytes of one value; their content is never checked, only the length and where they lie.
    const QByteArray samples(4000, '\x10');
    using T = media::SampleType;

    QTest::newRow("mono 16 bits") << riff(chunk("fmt ", kMono16) + chunk("data", samples)) << true
                                  << int(T::Signed16) << 1 << 22050 << 4000;
    QTest::newRow("8 bits, stereo")
        << riff(chunk("fmt ", fmt(1, 2, 8000, 8)) + chunk("data", samples)) << true
        << int(T::Unsigned8) << 2 << 8000 << 4000;
    QTest::newRow("float, after an odd-sized chunk")
        << riff(chunk("fmt ", fmt(3, 1, 44100, 32)) + chunk("LIST", "abc") + chunk("data", samples))
        << true << int(T::Float32) << 1 << 44100 << 4000;
    // Tag 0xFFFE carries the real format after the 16 usual bytes: an extension size of 22, 16
    // valid bits, a channel mask of 3, then a sub-format whose first two bytes hold tag 1 and
    // whose other 14 bytes are zero. It is read as 16-bit signed.
    QTest::newRow("extensible PCM")
        << riff(chunk("fmt ", fmt(0xFFFE, 2, 48000, 16) + le16(22) + le16(16) + le32(3) + le16(1) +
                                  QByteArray(14, '\0')) +
                chunk("data", samples))
        << true << int(T::Signed16) << 2 << 48000 << 4000;
    // A header is never believed beyond the bytes that follow it: this one once made the
    // loader ask for 2.8 GB.
    QTest::newRow("data claiming 2.8 GB")
        << riff(chunk("fmt ", kMono16) + chunk("data", samples, 0xA9A9A9A9)) << true
        << int(T::Signed16) << 1 << 22050 << 4000;
    // A fmt length beyond the image makes the whole image unreadable, whereas the oversized data
    // length above is cut to the 4000 bytes present.
    QTest::newRow("format claiming 4 GB")
        << riff(chunk("fmt ", kMono16, 0xFFFFFFF0) + chunk("data", samples)) << false << 0 << 0 << 0
        << 0;
    // Frames are 6 × 2 = 12 bytes, so 1006 bytes hold 83 whole frames; 996 bytes are kept and the
    // last 10 dropped.
    QTest::newRow("6 channels, tail of a frame dropped")
        << riff(chunk("fmt ", fmt(1, 6, 22050, 16)) + chunk("data", samples.left(1006))) << true
        << int(T::Signed16) << 6 << 22050 << 1008 - 12;

    // A refused row needs only its image; its other columns are zero and are never fetched.
    const auto broken = [](const char* name, const QByteArray& image) {
        QTest::newRow(name) << image << false << 0 << 0 << 0 << 0;
    };
    broken("empty", {});
    broken("not RIFF", "hello, this is no sound at all");
    broken("RIFF but not WAVE", "RIFF" + le32(4) + "AVI ");
    broken("no data chunk", riff(chunk("fmt ", kMono16)));
    broken("data before its format", riff(chunk("data", samples) + chunk("fmt ", kMono16)));
    broken("empty data", riff(chunk("fmt ", kMono16) + chunk("data", {})));
    broken("short format", riff(chunk("fmt ", kMono16.left(12)) + chunk("data", samples)));
    // 0 and 9 channels are refused, while 6 channels were accepted above.
    broken("no channels", riff(chunk("fmt ", fmt(1, 0, 22050, 16)) + chunk("data", samples)));
    broken("nine channels", riff(chunk("fmt ", fmt(1, 9, 22050, 16)) + chunk("data", samples)));
    broken("rate 0", riff(chunk("fmt ", fmt(1, 1, 0, 16)) + chunk("data", samples)));
    broken("rate near the int range",
           riff(chunk("fmt ", fmt(1, 2, 0x7FFFFFF0u, 16)) + chunk("data", samples)));
    broken("24 bits", riff(chunk("fmt ", fmt(1, 1, 22050, 24)) + chunk("data", samples)));
    broken("compressed", riff(chunk("fmt ", fmt(2, 1, 22050, 4)) + chunk("data", samples)));
}

void WavImageTest::readsWhatIsPresent() {
    QFETCH(QByteArray, image);
    QFETCH(bool, readable);
    const auto wav = media::readWavImage(image);
    QCOMPARE(wav.has_value(), readable);
    if (!wav) return;
    QFETCH(int, type);
    QFETCH(int, channels);
    QFETCH(int, frequency);
    QFETCH(int, length);
    QCOMPARE(int(wav->type), type);
    QCOMPARE(wav->channels, channels);
    QCOMPARE(wav->frequency, frequency);
    QCOMPARE(int(wav->length), length);
    // The samples must lie inside the given bytes, so the reader points into the image and its
    // length never runs past the end.
    QVERIFY(wav->samples >= image.constData());
    QVERIFY(wav->samples + wav->length <= image.constData() + image.size());
}

QTEST_GUILESS_MAIN(WavImageTest)
#include "tst_wav_image.moc"
