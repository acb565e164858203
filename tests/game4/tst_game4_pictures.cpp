#include <QImage>
#include <QtTest>
#include <cmath>

#include "Contrast.h"

// The pictures stored with game 4's screen come with its library, without being asked for.
namespace {

// Pictures are drawn at twice their placed size: 15 twips per pixel, times two.
QSize drawnSize(QSize twips) {
    return {int(std::lround(twips.width() * 2 / 15.0)),
            int(std::lround(twips.height() * 2 / 15.0))};
}

QImage stored(const QString& name) {
    return QImage(":/game4/" + name + ".png");
}

using fakes::contrast;

// The opaque pixels' extent in twips of the placed picture.
QRect inkTwips(const QImage& image, QSize twips) {
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    const double sx = double(twips.width()) / image.width();
    const double sy = double(twips.height()) / image.height();
    return QRect(QPoint(int(left * sx), int(top * sy)), QPoint(int(right * sx), int(bottom * sy)));
}

}  // namespace

class Game4PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void storedAtTheirPlacedShape_data();
    void storedAtTheirPlacedShape();
    void stagesHangFromTheBeamAboveTheFire();
    void skeletonsAreWhole();
    void openingPictureKeepsTheHintReadable();
};

void Game4PicturesTest::storedAtTheirPlacedShape_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("twips");
    for (const char* name : {"imgHung3", "imgHung5", "imgHung7", "imgHung8", "imgHung9", "pic2",
                             "pic3", "pic4", "pic5", "pic6"})
        QTest::newRow(name) << name << QSize(1215, 4335);
    QTest::newRow("picVuur1") << "picVuur1" << QSize(1215, 615);
    QTest::newRow("picVuur2") << "picVuur2" << QSize(1455, 615);
    QTest::newRow("picVuur3") << "picVuur3" << QSize(1420, 615);
    QTest::newRow("imgSchedel") << "imgSchedel" << QSize(480, 480);
    QTest::newRow("imgAnimGif0") << "imgAnimGif0" << QSize(1080, 555);
}

void Game4PicturesTest::storedAtTheirPlacedShape() {
    QFETCH(QString, name);
    QFETCH(QSize, twips);
    const QImage image = stored(name);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), drawnSize(twips));
}

// Placed at (2040, 600) in the gallows box, each stage's rope meets the beam (720 to 3240 at
// 600) at its top edge, and the skeleton stays clear of the flames at 5760.
void Game4PicturesTest::stagesHangFromTheBeamAboveTheFire() {
    for (const char* name : {"imgHung3", "imgHung5", "imgHung7", "imgHung8", "imgHung9"}) {
        const QImage image = stored(name);
        const QRect ink = inkTwips(image, {1215, 4335}).translated(2040, 600);
        QCOMPARE(ink.top(), 600);
        bool ropeAtTop = false;
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, 0)) > 128) {
                const int screenX = 2040 + int(x * 1215.0 / image.width());
                QVERIFY2(screenX > 720 && screenX < 3240, name);
                ropeAtTop = true;
            }
        QVERIFY2(ropeAtTop, name);
        QVERIFY2(ink.bottom() < 5760, name);
    }
    // The dancers, at (2040, 718), jump over the fire but stay above the ground at 6480.
    for (const char* name : {"pic2", "pic3", "pic4", "pic5", "pic6"}) {
        const QRect ink = inkTwips(stored(name), {1215, 4335}).translated(2040, 718);
        QVERIFY2(ink.bottom() < 6480 && ink.top() > 600, name);
    }
}

// A skeleton hangs or dances inside its picture: no hand, foot or skull cut flat at an edge.
// Only the rope of a hanging one runs on above the top.
void Game4PicturesTest::skeletonsAreWhole() {
    QStringList cut;
    for (const char* name : {"imgHung3", "imgHung5", "imgHung7", "imgHung8", "imgHung9", "pic2",
                             "pic3", "pic4", "pic5", "pic6"}) {
        const bool hanging = QByteArray(name).startsWith("imgHung");
        const QRect inside =
            QRect(QPoint(0, 0), QSize(1215, 4335)).adjusted(15, hanging ? 0 : 15, -15, -15);
        const QRect ink = inkTwips(stored(name), {1215, 4335});
        if (!inside.contains(ink))
            cut << QStringLiteral("%1: ink %2,%3 to %4,%5")
                       .arg(name)
                       .arg(ink.left())
                       .arg(ink.top())
                       .arg(ink.right())
                       .arg(ink.bottom());
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
}

// The hint blinks yellow and red at (2760, 840), 6135 x 495, over Galgje7.jpg.
void Game4PicturesTest::openingPictureKeepsTheHintReadable() {
    const QImage image(QStringLiteral(RAADWOORD_BEELD_DIR "/Galgje7.jpg"));
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), drawnSize({12015, 8415}));
    const double toPixel = image.width() / 12015.0;
    double worst = 100;
    for (int y = 840; y < 840 + 495; y += 15)
        for (int x = 2760; x < 2760 + 6135; x += 15) {
            const QColor behind = image.pixelColor(int(x * toPixel), int(y * toPixel));
            for (const QColor text : {QColor(0xFF, 0xFF, 0x00), QColor(0xFF, 0x00, 0x00)})
                worst = std::min(worst, contrast(behind, text));
        }
    QVERIFY2(worst >= 3.0, qPrintable(QString::number(worst)));
}

QTEST_MAIN(Game4PicturesTest)
#include "tst_game4_pictures.moc"
