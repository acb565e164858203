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

    void logoIsStoredInTheProgram() {
        const QPixmap logo = resources::velmoLogo();
        QVERIFY(!logo.isNull());
        QCOMPARE(logo.size(), drawnSize(3240, 2220));
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
