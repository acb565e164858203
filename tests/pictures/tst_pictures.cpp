#include <QImage>
#include <QImageReader>
#include <QtTest>
#include <cmath>

#include "resources/logo/VelmoLogo.h"

namespace {

// Pictures are drawn at twice their placed size: 15 twips per pixel, times two.
QSize drawnSize(int widthTwips, int heightTwips) {
    return {int(std::lround(widthTwips * 2 / 15.0)), int(std::lround(heightTwips * 2 / 15.0))};
}

QString beeld(const QString& name) {
    return QStringLiteral(RAADWOORD_BEELD_DIR "/") + name;
}

// The game draws its figure in screen twips over Galgje5.gif, placed at (240, 480), 4545 x 5760.
QPoint galgje5Pixel(const QImage& image, int screenX, int screenY) {
    return {int((screenX - 240) * image.width() / 4545.0),
            int((screenY - 480) * image.height() / 5760.0)};
}

double luminance(const QColor& c) {
    auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void readsBackAtItsSize_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("transparent");
        QTest::newRow("menu") << "inbreker2.gif" << QByteArray("gif") << drawnSize(6000, 7000)
                              << false;
        QTest::newRow("help") << "perkament.gif" << QByteArray("gif") << drawnSize(5895, 8175)
                              << true;
        QTest::newRow("farewell") << "Galgje1.jpg" << QByteArray("jpeg") << drawnSize(6375, 6015)
                                  << false;
        QTest::newRow("opening") << "Galgje3.jpg" << QByteArray("jpeg") << drawnSize(12015, 8415)
                                 << false;
        QTest::newRow("landscape")
            << "Galgje4.jpg" << QByteArray("jpeg") << drawnSize(4740, 6120) << false;
        QTest::newRow("gallows") << "Galgje5.gif" << QByteArray("gif") << drawnSize(4545, 5760)
                                 << true;
        QTest::newRow("radio") << "radio.gif" << QByteArray("gif") << drawnSize(4185, 1080) << true;
        QTest::newRow("game 2 opening")
            << "Galgje2.jpg" << QByteArray("jpeg") << drawnSize(12015, 8415) << false;
        QTest::newRow("game 2 meadow")
            << "Galgje9.jpg" << QByteArray("jpeg") << drawnSize(5655, 6225) << false;
        QTest::newRow("game 2 plants")
            << "planten.gif" << QByteArray("gif") << drawnSize(2445, 915) << true;
        QTest::newRow("game 2 flowers")
            << "bloemen.gif" << QByteArray("gif") << drawnSize(1005, 7815) << true;
        for (int n = 1; n <= 6; ++n)
            QTest::newRow(qPrintable(QStringLiteral("train %1").arg(n)))
                << QStringLiteral("trein%1b.gif").arg(n) << QByteArray("gif") << drawnSize(585, 450)
                << true;
    }

    void readsBackAtItsSize() {
        QFETCH(QString, file);
        QFETCH(QByteArray, format);
        QFETCH(QSize, size);
        QFETCH(bool, transparent);
        QImageReader reader(beeld(file));
        QCOMPARE(reader.format(), format);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), size);
        QCOMPARE(image.hasAlphaChannel(), transparent);
        if (transparent) QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    }

    // The rope ends where the head appears, the stage lies under the feet, and nothing of the
    // gallows covers the figure.
    void gallowsLeavesTheFigureFree_data() {
        QTest::addColumn<QPoint>("screen");
        QTest::addColumn<bool>("opaque");
        QTest::newRow("rope above the head") << QPoint(3960, 1100) << true;
        QTest::newRow("beam") << QPoint(2000, 900) << true;
        QTest::newRow("post") << QPoint(1130, 3000) << true;
        QTest::newRow("stage under the feet") << QPoint(3960, 5100) << true;
        QTest::newRow("head") << QPoint(3700, 1700) << false;
        QTest::newRow("body") << QPoint(3967, 2900) << false;
        QTest::newRow("left hand") << QPoint(3360, 3190) << false;
        QTest::newRow("right hand") << QPoint(4560, 3190) << false;
        QTest::newRow("between the legs") << QPoint(3960, 4500) << false;
        QTest::newRow("left foot") << QPoint(3650, 4920) << false;
    }

    void gallowsLeavesTheFigureFree() {
        QFETCH(QPoint, screen);
        QFETCH(bool, opaque);
        const QImage image(beeld("Galgje5.gif"));
        QVERIFY(!image.isNull());
        const QPoint at = galgje5Pixel(image, screen.x(), screen.y());
        QCOMPARE(qAlpha(image.pixel(at)) == 255, opaque);
    }

    // Game 2's prompt blinks dark blue and red over the opening picture at (240, 720): every
    // pixel behind its line keeps a contrast of 3:1 with both colours.
    void game2PromptStaysReadable() {
        const QImage image(beeld("Galgje2.jpg"));
        QVERIFY(!image.isNull());
        const double toPixel = image.width() / 12015.0;
        double worst = 100;
        for (int y = 720; y < 720 + 495; y += 15)
            for (int x = 240; x < 240 + 9600; x += 15) {
                const QColor behind = image.pixelColor(int(x * toPixel), int(y * toPixel));
                for (const QColor text :
                     {QColor(0xFF, 0x00, 0x00), QColor(0x00, 0x00, 0xC0), QColor(0xC0, 0x00, 0x00)})
                    worst = std::min(worst, contrast(behind, text));
            }
        QVERIFY2(worst >= 3.0, qPrintable(QString::number(worst)));
    }

    void logoIsStoredInTheProgram() {
        const QPixmap logo = resources::velmoLogo();
        QVERIFY(!logo.isNull());
        QCOMPARE(logo.size(), drawnSize(3240, 2220));
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
