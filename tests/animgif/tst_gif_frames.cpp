#include <QImage>
#include <QPoint>
#include <QtTest>

#include "TinyGif.h"
#include "media/GifFrames.h"

using media::GifSplit;
using tinygif::Frame;

Q_DECLARE_METATYPE(GifSplit::Status)

namespace {

// A sub-block after the pixel data whose bytes happen to read 00 21 F9: what follows them is
// taken for a control block (delay 3, then an image at (1, 2)).
const QByteArray kChanceSeparator(
    "\x0F\xAA\x00\x21\xF9\x04\x00\x03\x00\x00\x00\x2C\x01\x00\x02\x00", 16);

QByteArray threeFrames() {
    return tinygif::build(
        {{.delayCs = 25, .colour = 1}, {.delayCs = 0, .colour = 2}, {.delayCs = 7, .colour = 3}});
}

}  // namespace

class TestGifFrames : public QObject {
    Q_OBJECT

private slots:
    void splits_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<GifSplit::Status>("status");
        QTest::addColumn<QList<int>>("delays");
        QTest::addColumn<QList<QPoint>>("positions");
        using S = GifSplit::Status;

        QTest::newRow("three frames, delays 25, 0 and 7")
            << threeFrames() << S::Ok << QList<int>{250, 0, 70}
            << QList<QPoint>{{0, 0}, {0, 0}, {0, 0}};
        QTest::newRow("one frame") << tinygif::build({{.delayCs = 25}}) << S::Ok << QList<int>{250}
                                   << QList<QPoint>{{0, 0}};
        QTest::newRow("second frame at (10, 4)")
            << tinygif::build({{.delayCs = 5}, {.delayCs = 5, .left = 10, .top = 4}}, 16, 8)
            << S::Ok << QList<int>{50, 50} << QList<QPoint>{{0, 0}, {10, 4}};
        // The first frame's position is never read, not even when it has one.
        QTest::newRow("first frame's position ignored")
            << tinygif::build({{.left = 3, .top = 2}}, 8, 8) << S::Ok << QList<int>{100}
            << QList<QPoint>{{0, 0}};
        // The largest delays, in the middle and as the last frame, are ms in full.
        QTest::newRow("longest delays")
            << tinygif::build({{.delayCs = 65535}, {.delayCs = 65535, .left = 65535}}, 4, 2)
            << S::Ok << QList<int>{655350, 655350} << QList<QPoint>{{0, 0}, {65535, 0}};
        QTest::newRow("chance separator in the image data cuts the frame")
            << tinygif::build({{.delayCs = 3, .afterPixels = kChanceSeparator}}) << S::Ok
            << QList<int>{30, 30} << QList<QPoint>{{0, 0}, {1, 2}};
        QTest::newRow("no control block anywhere")
            << tinygif::build({{.control = false}, {.control = false}}) << S::NotGif << QList<int>{}
            << QList<QPoint>{};
        QTest::newRow("empty file") << QByteArray() << S::NotGif << QList<int>{} << QList<QPoint>{};
        QTest::newRow("separator but no GIF signature")
            << QByteArray("PNG\x00\x21\xF9\x04\x00\x0A\x00\x00\x00\x3B", 13) << S::NotGif
            << QList<int>{} << QList<QPoint>{};
        QTest::newRow("separator at the very start")
            << QByteArray("\x00\x21\xF9GIF89a", 9) << S::NotGif << QList<int>{} << QList<QPoint>{};
        // A file cut off inside a control block: what came before it stays.
        QTest::newRow("cut off in the second control block")
            << threeFrames().left(threeFrames().indexOf("\x21\xF9", 30) + 4) << S::BrokenFrame
            << QList<int>{250} << QList<QPoint>{{0, 0}};
        QTest::newRow("cut off right after the first label")
            << tinygif::build({{}}).left(tinygif::build({{}}).indexOf("\x21\xF9") + 2)
            << S::BrokenFrame << QList<int>{} << QList<QPoint>{};
        // A frame after the first needs its image position as well.
        QTest::newRow("last frame too short for its position")
            << tinygif::build({{}}).chopped(1) +
                   QByteArray("\x21\xF9\x04\x00\x0A\x00\x00\x00\x2C\x00\x00\x3B", 12)
            << S::BrokenFrame << QList<int>{100} << QList<QPoint>{{0, 0}};
    }

    void splits() {
        QFETCH(QByteArray, bytes);
        QFETCH(GifSplit::Status, status);
        QFETCH(QList<int>, delays);
        QFETCH(QList<QPoint>, positions);
        const GifSplit split = media::splitGif(bytes);
        QCOMPARE(split.status, status);
        QList<int> gotDelays;
        QList<QPoint> gotPositions;
        for (const media::GifFrame& f : split.frames) {
            gotDelays.append(f.delayMs);
            gotPositions.append({f.left, f.top});
        }
        QCOMPARE(gotDelays, delays);
        QCOMPARE(gotPositions, positions);
    }

    // Each piece is the file's header and that frame's blocks, and reads as that frame alone,
    // the last one too (it lacks the file's final terminator and trailer).
    void eachFrameReadsAsItsOwnPicture() {
        const QByteArray bytes = threeFrames();
        const GifSplit split = media::splitGif(bytes);
        QCOMPARE(split.frames.size(), 3);
        QCOMPARE(split.header, bytes.left(bytes.indexOf("\x21\xF9") + 1));
        QCOMPARE(split.canvas(), QSize(4, 2));
        for (int k = 0; k < 3; ++k) {
            const QByteArray gif = split.frameGif(k);
            QVERIFY(gif.startsWith(split.header));
            QCOMPARE(gif.indexOf("\x21\xF9", split.header.size()), -1);
            const QImage image = QImage::fromData(gif, "GIF");
            QVERIFY2(!image.isNull(), qPrintable(QString::number(k)));
            QCOMPARE(image.size(), QSize(4, 2));
            QCOMPARE(QColor(image.pixel(3, 1)), tinygif::kPalette[k + 1]);
        }
        // One after another the frames' blocks are the rest of the file but its last two bytes.
        QByteArray joined;
        for (const media::GifFrame& f : split.frames) joined += f.blocks;
        QCOMPARE(joined, bytes.mid(split.header.size()).chopped(2));
    }

    // Splitting stops once a file holds more frames than asked for; what came before stays.
    void boundsTheFrameCount_data() {
        QTest::addColumn<int>("frames");
        QTest::addColumn<int>("most");
        QTest::addColumn<GifSplit::Status>("status");
        QTest::addColumn<int>("kept");
        using S = GifSplit::Status;
        QTest::newRow("at the bound")
            << media::kMostFrames << media::kMostFrames << S::Ok << media::kMostFrames;
        QTest::newRow("one over") << media::kMostFrames + 1 << media::kMostFrames
                                  << S::TooManyFrames << media::kMostFrames;
        QTest::newRow("ten thousand")
            << 10000 << media::kMostFrames << S::TooManyFrames << media::kMostFrames;
        QTest::newRow("a bound of two") << 3 << 2 << S::TooManyFrames << 2;
    }
    void boundsTheFrameCount() {
        QFETCH(int, frames);
        QFETCH(int, most);
        QFETCH(GifSplit::Status, status);
        QFETCH(int, kept);
        const GifSplit split =
            most == media::kMostFrames
                ? media::splitGif(
                      tinygif::build(QList<Frame>(frames, Frame{.width = 1, .height = 1})))
                : media::splitGif(tinygif::build(QList<Frame>(frames, Frame{})), most);
        QCOMPARE(split.status, status);
        QCOMPARE(split.frames.size(), kept);
    }

    void canvasComesFromTheHeader_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("canvas");
        QTest::newRow("largest") << tinygif::build({{}}, 65535, 65535) << QSize(65535, 65535);
        QTest::newRow("wide") << tinygif::build({{}}, 300, 2) << QSize(300, 2);
        // A header too short to hold a screen descriptor tells nothing.
        QTest::newRow("signature only")
            << QByteArray("GIF89\x00\x21\xF9\x04\x00\x0A\x00\x00\x00\x3B", 14) << QSize(0, 0);
    }
    void canvasComesFromTheHeader() {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, canvas);
        QCOMPARE(media::splitGif(bytes).canvas(), canvas);
    }
};

QTEST_GUILESS_MAIN(TestGifFrames)
#include "tst_gif_frames.moc"
