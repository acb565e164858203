#include <QDir>
#include <QtTest>

#include "Fakes.h"
#include "media/AnimGif.h"
#include "ui/Screen.h"
#include "ui/Timer.h"
#include "ui/Twips.h"

// The program's own animations, shown the way the games show them: each frame in turn on a
// frame of the game's colour, kept as indices into its colours. Set RAADWOORD_GRAB_DIR to keep a
// grab of every frame.
class TestAnimations : public QObject {
    Q_OBJECT

private slots:
    void cycleThroughTheirFrames_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QSize>("twips");
        QTest::addColumn<QList<int>>("delays");  // ms each frame is shown
        QTest::newRow("eyes") << "ogen.gif" << QColor(Qt::black) << QSize(1080, 555)
                              << QList<int>{900, 450, 450, 350, 450, 700, 60, 120, 60};
        QTest::newRow("fire") << "vuur.gif" << QColor(0xC0, 0xC0, 0xC0) << QSize(1140, 1425)
                              << QList<int>(6, 90);
        QTest::newRow("ghosts") << "spoken.gif" << QColor(0xFF, 0xE0, 0xC0) << QSize(1050, 945)
                                << QList<int>(8, 120);
    }
    void cycleThroughTheirFrames() {
        QFETCH(QString, file);
        QFETCH(QColor, background);
        QFETCH(QSize, twips);
        QFETCH(QList<int>, delays);
        const int frames = delays.size();
        fakes::FakeDialogs dialogs;
        ui::Screen screen(QStringLiteral("animatie"), background);
        screen.setDesignSize(twips.width() + 240, twips.height() + 240);
        ui::ControlArray<ui::Image> imgAnimGif;
        imgAnimGif.add(0, new ui::Image(screen.canvas(), true));
        ui::setTwips(imgAnimGif[0], QRect(QPoint(120, 120), twips));
        ui::Timer tmrAnimGif(&screen, 0, false, {});
        int FrameNr = 0;
        screen.resize(2 * (twips.width() + 240) / 15, 2 * (twips.height() + 240) / 15);
        screen.show();

        QVERIFY(media::LaadAnimGif(QStringLiteral(RAADWOORD_BEELD2_DIR "/") + file, imgAnimGif,
                                   dialogs));
        QVERIFY(dialogs.boxes.isEmpty());
        QCOMPARE(media::TotaalFrames, frames - 1);
        // Drawn at twice the placed size, so they stay sharp on a large screen.
        QCOMPARE(imgAnimGif[0]->picture().size(), twips * 2 / 15);
        QCOMPARE(imgAnimGif[0]->picture().format(), QImage::Format_Indexed8);
        QStringList seen;
        QImage previous;
        for (int step = 0; step < frames; ++step) {
            QCOMPARE(FrameNr, step);
            // Shown at their own pace: none is so fast or flashes so much that the player slows it.
            QCOMPARE(media::frameDelayMs(imgAnimGif[FrameNr]), delays[step]);
            QImage grab = screen.grab().toImage();
            QVERIFY(grab != previous);  // every frame moves something
            previous = grab;
            if (const QString dir = qEnvironmentVariable("RAADWOORD_GRAB_DIR"); !dir.isEmpty())
                grab.save(QDir(dir).filePath(QStringLiteral("%1-%2.png").arg(file).arg(step)));
            media::tmrAnimGif_Timer(imgAnimGif, FrameNr, tmrAnimGif);
        }
        QCOMPARE(FrameNr, 0);  // round again
    }
};

QTEST_MAIN(TestAnimations)
#include "tst_animations.moc"
