#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "Fakes.h"
#include "TinyGif.h"
#include "media/AnimFrames.h"
#include "media/AnimGif.h"
#include "ui/Screen.h"
#include "ui/Timer.h"
#include "ui/Twips.h"

using tinygif::Frame;

namespace {

const QRect kElement0(300, 200, 1080, 555);

// A screen with an animation, set up the way the games set theirs up.
class AnimScreen : public ui::Screen {
public:
    ui::ControlArray<ui::Image> imgAnimGif;
    ui::Timer* tmrAnimGif;
    int FrameNr = 0;
    QList<QPair<int, int>> ticks;  // frame shown and interval after each tick

    AnimScreen() : ui::Screen(QStringLiteral("animatie"), Qt::black) {
        imgAnimGif.add(0, new ui::Image(canvas(), true));
        ui::setTwips(imgAnimGif[0], kElement0);
        tmrAnimGif = new ui::Timer(this, 0, false, [this] { tmrAnimGif_Timer(); });
    }

    bool laad(const QString& path, ui::Dialogs& dialogs) {
        tmrAnimGif->setEnabled(false);
        if (!media::LaadAnimGif(path, imgAnimGif, dialogs)) return false;
        FrameNr = 0;
        tmrAnimGif->setInterval(media::frameDelayMs(imgAnimGif[0]));
        return true;
    }

    void tmrAnimGif_Timer() {
        media::tmrAnimGif_Timer(imgAnimGif, FrameNr, *tmrAnimGif);
        ticks.append({FrameNr, tmrAnimGif->interval()});
    }

    // The elements not hidden, by index.
    QList<int> shown() const {
        QList<int> result;
        imgAnimGif.forEach([&](int index, const ui::Image* element) {
            if (!element->isHidden()) result.append(index);
        });
        return result;
    }
    QStringList tags() const {
        QStringList result;
        imgAnimGif.forEach([&](int, const ui::Image* element) { result.append(element->tag()); });
        return result;
    }
};

// Frames of red, blue and green in turn; or, for tests of timing alone, all red, so that no
// change between them is a flash.
QByteArray gif(const QList<int>& delaysCs, bool allRed = false) {
    QList<Frame> frames;
    for (int k = 0; k < delaysCs.size(); ++k)
        frames.append({.delayCs = delaysCs[k], .colour = allRed ? 1 : 1 + k % 3});
    return tinygif::build(frames);
}

// Frames of one pixel, the smallest an animation can be made of.
QList<Frame> pixels(int count) {
    return QList<Frame>(count, Frame{.width = 1, .height = 1});
}

// The second frame's control block is followed by a stray byte instead of its image.
QByteArray withoutSecondImage(QByteArray bytes) {
    const qsizetype control = bytes.lastIndexOf("\x21\xF9");
    bytes[control + 8] = '\x99';
    return bytes;
}

}  // namespace

class TestLaadAnimGif : public QObject {
    Q_OBJECT

    fakes::FakeServices* fx = nullptr;
    AnimScreen* screen = nullptr;

    QString write(const QString& name, const QByteArray& bytes) {
        return fx->paths.writeProgramFile(QStringLiteral("Beeld2/") + name, bytes);
    }

private slots:
    void init() {
        fx = new fakes::FakeServices;
        screen = new AnimScreen;
        media::TotaalFrames = 0;
    }
    void cleanup() {
        delete screen;
        delete fx;
    }

    void loadsEveryFrame_data() {
        QTest::addColumn<QList<int>>("delaysCs");
        QTest::addColumn<QStringList>("tags");
        QTest::newRow("three frames") << QList<int>{25, 0, 7} << QStringList{"250", "0", "70"};
        QTest::newRow("one frame") << QList<int>{25} << QStringList{"250"};
    }
    void loadsEveryFrame() {
        QFETCH(QList<int>, delaysCs);
        QFETCH(QStringList, tags);
        QVERIFY(screen->laad(write("a.gif", gif(delaysCs)), fx->dialogs));
        QVERIFY(fx->dialogs.boxes.isEmpty());
        QCOMPARE(screen->tags(), tags);
        QCOMPARE(screen->imgAnimGif.ubound(), tags.size() - 1);
        QCOMPARE(media::TotaalFrames, tags.size() - 1);
        QCOMPARE(screen->shown(), QList<int>{0});  // new elements start hidden
        screen->imgAnimGif.forEach([&](int index, const ui::Image* element) {
            QCOMPARE(QColor(element->picture().pixel(0, 0)), tinygif::kPalette[1 + index % 3]);
            QCOMPARE(ui::twips(element), kElement0);
            QCOMPARE(element->parentWidget(), screen->canvas());
            QVERIFY(element->stretch());
        });
    }

    void placesFramesByTheirImagePosition() {
        const QByteArray bytes =
            tinygif::build({{.width = 16, .height = 8}, {.left = 10, .top = 4}}, 16, 8);
        QVERIFY(screen->laad(write("a.gif", bytes), fx->dialogs));
        QCOMPARE(ui::twips(screen->imgAnimGif[0]), kElement0);
        QCOMPARE(ui::twips(screen->imgAnimGif[1]),
                 kElement0.translated(10 * ui::kTwipsPerPixel, 4 * ui::kTwipsPerPixel));
    }

    void aNewLoadReplacesTheFrames() {
        QVERIFY(screen->laad(write("drie.gif", gif({5, 5, 5})), fx->dialogs));
        QPointer<ui::Image> old = screen->imgAnimGif[2];
        QVERIFY(screen->laad(write("twee.gif", gif({7, 8})), fx->dialogs));
        QCOMPARE(screen->tags(), (QStringList{"70", "80"}));
        QCOMPARE(media::TotaalFrames, 1);
        QVERIFY(!screen->imgAnimGif.contains(2));
        QTRY_VERIFY(old.isNull());
        QVERIFY(screen->laad(write("drie.gif", gif({5, 5, 5})), fx->dialogs));
        QCOMPARE(screen->imgAnimGif.ubound(), 2);
    }

    // Each row starts from a loaded animation of three frames and a TotaalFrames of 7.
    void failures_data() {
        QTest::addColumn<QString>("name");  // empty: no path at all
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("box");  // what is wrong, after "Het bestand '<name>' "
        QTest::addColumn<QStringList>("tags");
        const QByteArray drie = gif({25, 30, 35});
        QTest::newRow("empty path")
            << QString() << QByteArray() << "ontbreekt." << QStringList{"250", "300", "350"};
        QTest::newRow("no such file")
            << "nee.gif" << QByteArray() << "ontbreekt." << QStringList{"250", "300", "350"};
        QTest::newRow("a folder") << "map.gif/" << QByteArray() << "ontbreekt."
                                  << QStringList{"250", "300", "350"};
        QTest::newRow("not a GIF") << "tekst.gif" << QByteArray("Dit is geen plaatje.\r\n")
                                   << "is geen bewegende prent (GIF)." << QStringList{"250"};
        QTest::newRow("no control blocks")
            << "kaal.gif" << tinygif::build({{.control = false}})
            << "is geen bewegende prent (GIF)." << QStringList{"250"};
        QTest::newRow("cut off in the third control block")
            << "kapot.gif" << gif({10, 20, 30}).left(gif({10, 20, 30}).lastIndexOf("\x21\xF9") + 3)
            << "is beschadigd: niet elk beeld ervan kan gelezen worden."
            << QStringList{"100", "200"};
        QTest::newRow("second frame unreadable")
            << "vreemd.gif" << withoutSecondImage(gif({10, 20}))
            << "is beschadigd: niet elk beeld ervan kan gelezen worden." << QStringList{"100"};
        // Files beyond the player's bounds are refused before any frame is decoded.
        QTest::newRow("more frames than any animation needs")
            << "veel.gif" << tinygif::build(pixels(media::kMostFrames + 1), 1, 1)
            << "is te groot: zo groot is geen bewegende prent." << QStringList{"250"};
        QTest::newRow("ten thousand frames")
            << "tienduizend.gif" << tinygif::build(pixels(10000), 1, 1)
            << "is te groot: zo groot is geen bewegende prent." << QStringList{"250"};
        QTest::newRow("one frame's canvas larger than the budget")
            << "groot.gif" << tinygif::build(pixels(1), 65535, 65535)
            << "is te groot: zo groot is geen bewegende prent." << QStringList{"250"};
        // 2000 x 2000 fits once at four bytes a pixel, but nine frames of it do not at one.
        QTest::newRow("frames together larger than the budget")
            << "breed.gif" << tinygif::build(pixels(9), 2000, 2000)
            << "is te groot: zo groot is geen bewegende prent." << QStringList{"250"};
        QTest::newRow("file larger than any animation")
            << "zwaar.gif"
            << tinygif::build(pixels(1)).leftJustified(media::kLargestAnimationFile + 1, '\0')
            << "is te groot: zo groot is geen bewegende prent." << QStringList{"250"};
    }
    void failures() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, box);
        QFETCH(QStringList, tags);
        QVERIFY(screen->laad(write("drie.gif", gif({25, 30, 35})), fx->dialogs));
        media::TotaalFrames = 7;
        QString path;
        if (name.endsWith('/'))
            path = QFileInfo(write(name + "x", "x")).path();
        else if (!name.isEmpty())
            path = bytes.isEmpty() ? fx->paths.programFolder() + "/Beeld2/" + name
                                   : write(name, bytes);

        QVERIFY(!screen->laad(path, fx->dialogs));
        QCOMPARE(fx->dialogs.boxes.size(), 1);
        const ui::MessageBox& shownBox = fx->dialogs.boxes.first();
        // In the words of every file problem: the name, where the program looks, what is wrong.
        const QStringList lines = shownBox.text.split("\r\n");
        QCOMPARE(lines.value(0), "Het bestand '" + QFileInfo(path).fileName() + "' " + box);
        QCOMPARE(lines.value(1), QStringLiteral("Het programma zoekt het hier :"));
        QCOMPARE(lines.value(2), QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
        QCOMPARE(lines.mid(3),
                 (QStringList{"", "Het spel gaat verder zonder deze bewegende prent."}));
        QCOMPARE(shownBox.title, QStringLiteral("Raadwoord"));
        QCOMPARE(shownBox.icon, ui::MsgIcon::Exclamation);
        QCOMPARE(shownBox.buttons, ui::MsgButtons::Ok);
        QCOMPARE(screen->tags(), tags);
        QCOMPARE(media::TotaalFrames, 7);
    }

    // The frames go from memory to the pictures: a file of the player's own named like a
    // scratch file stays as it was, and nothing new appears in the current directory.
    void writesNothingToDisk() {
        QTemporaryDir current;
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(current.path()));
        QFile own(current.filePath(QStringLiteral("temp.gif")));
        QVERIFY(own.open(QIODevice::WriteOnly));
        own.write("mijn eigen bestand");
        own.close();
        const bool loaded = screen->laad(write("a.gif", gif({5, 6, 7})), fx->dialogs);
        QDir::setCurrent(before);
        QVERIFY(loaded);
        QCOMPARE(QDir(current.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"temp.gif"});
        QVERIFY(own.open(QIODevice::ReadOnly));
        QCOMPARE(own.readAll(), QByteArray("mijn eigen bestand"));
    }

    void timerStepsThroughTheFrames() {
        QVERIFY(screen->laad(write("a.gif", gif({30, 50, 70})), fx->dialogs));
        QCOMPARE(screen->tmrAnimGif->interval(), 300);
        const QList<QPair<QList<int>, int>> steps{{{1}, 500}, {{2}, 700}, {{0}, 300}, {{1}, 500}};
        for (const auto& [shown, interval] : steps) {
            screen->tmrAnimGif_Timer();
            QCOMPARE(screen->shown(), shown);
            QCOMPARE(screen->FrameNr, shown.first());
            QCOMPARE(screen->tmrAnimGif->interval(), interval);
        }
    }

    // A screen that shows all frames at once sees them hidden one by one in the first cycle.
    void firstCycleHidesFramesShownAtOnce() {
        QVERIFY(screen->laad(write("a.gif", gif({1, 1, 1})), fx->dialogs));
        screen->imgAnimGif.forEach([](int, ui::Image* element) { element->show(); });
        screen->tmrAnimGif_Timer();
        QCOMPARE(screen->shown(), (QList<int>{1, 2}));
        screen->tmrAnimGif_Timer();
        QCOMPARE(screen->shown(), QList<int>{2});
        screen->tmrAnimGif_Timer();
        QCOMPARE(screen->shown(), QList<int>{0});
    }

    // Delays of 0 and 1 hundredth are shown for 100 ms, as browsers show them, rather than
    // freezing the animation or redrawing it without pause; their tags keep the file's delay.
    void veryShortDelaysShowForATenthOfASecond() {
        QVERIFY(screen->laad(write("a.gif", gif({0, 1, 2, 0}, true)), fx->dialogs));
        QCOMPARE(screen->tags(), (QStringList{"0", "10", "20", "0"}));
        QCOMPARE(screen->tmrAnimGif->interval(), 100);
        screen->tmrAnimGif->setEnabled(true);
        QTRY_VERIFY(screen->ticks.size() >= 4);
        screen->tmrAnimGif->setEnabled(false);
        const QList<QPair<int, int>> expected{{1, 100}, {2, 20}, {3, 100}, {0, 100}};
        QCOMPARE(screen->ticks.mid(0, 4), expected);
    }

    // A change over much of the picture between bright and dark, or to and from saturated red,
    // comes no more than six times a second: three flashes. Small or faint changes keep their
    // pace.
    void flashingChangesAreSlowed_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<int>>("intervals");  // after ticks 1, 2, 3
        const auto frames = [](QList<int> colours, int width, int height) {
            QList<Frame> list;
            for (int colour : colours)
                list.append({.delayCs = 5, .width = width, .height = height, .colour = colour});
            return list;
        };
        QTest::newRow("white and blue")
            << tinygif::build(frames({0, 2, 0, 2}, 4, 2)) << QList<int>{167, 167, 167};
        QTest::newRow("red and green")
            << tinygif::build(frames({1, 3, 1, 3}, 4, 2)) << QList<int>{167, 167, 167};
        // Only the changes to and from white are flashes.
        QTest::newRow("red, red, white")
            << tinygif::build(frames({1, 1, 0}, 4, 2)) << QList<int>{167, 167, 50};
        QTest::newRow("one small corner of the picture")
            << tinygif::build(frames({0, 2, 0}, 2, 2), 16, 16) << QList<int>{50, 50, 50};
    }
    void flashingChangesAreSlowed() {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<int>, intervals);
        QVERIFY(screen->laad(write("a.gif", bytes), fx->dialogs));
        QList<int> got;
        for (int k = 0; k < intervals.size(); ++k) {
            screen->tmrAnimGif_Timer();
            got.append(screen->tmrAnimGif->interval());
        }
        QCOMPARE(got, intervals);
    }

    // A frame at the bound is still an animation: the player loads it and plays it as any other.
    void playsAnAnimationAtTheBounds() {
        const QByteArray bytes = tinygif::build(
            QList<Frame>(media::kMostFrames, Frame{.delayCs = 4, .width = 1, .height = 1}), 1, 1);
        QVERIFY(screen->laad(write("duizend.gif", bytes), fx->dialogs));
        QVERIFY(fx->dialogs.boxes.isEmpty());
        QCOMPARE(media::TotaalFrames, media::kMostFrames - 1);
        for (int k = 0; k < media::kMostFrames; ++k) screen->tmrAnimGif_Timer();
        QCOMPARE(screen->FrameNr, 0);
        QCOMPARE(screen->tmrAnimGif->interval(), 40);
    }

    // Frames are kept as indices into their colours: a quarter of their decoded size.
    void keepsFramesIndexed() {
        QVERIFY(screen->laad(write("a.gif", gif({5, 6})), fx->dialogs));
        screen->imgAnimGif.forEach([](int, const ui::Image* element) {
            QCOMPARE(element->picture().format(), QImage::Format_Indexed8);
        });
    }

    // What the header cannot tell is caught while decoding: a frame larger than what is left of
    // the budget is refused.
    void decodingKeepsToTheBytesLeft() {
        const media::GifSplit split = media::splitGif(gif({5, 5}));
        QCOMPARE(media::decodeFrame(split, 1, 8).status, media::DecodedFrame::Status::Ok);
        QCOMPARE(media::decodeFrame(split, 1, 7).status, media::DecodedFrame::Status::OverBudget);
    }

    // The highest frame index belongs to the last load anywhere; frames this screen lacks end
    // its cycle rather than being shown.
    void missingFramesEndTheCycle() {
        QVERIFY(screen->laad(write("a.gif", gif({1, 2}, true)), fx->dialogs));
        media::TotaalFrames = 5;
        screen->tmrAnimGif_Timer();
        screen->tmrAnimGif_Timer();
        QCOMPARE(screen->FrameNr, 0);
        QCOMPARE(screen->shown(), QList<int>{0});
        QCOMPARE(screen->tmrAnimGif->interval(), 100);
    }

    // Running on its own, the timer shows the frames in file order, each for its own delay,
    // and starts again after the last.
    void timerCyclesByItself() {
        QVERIFY(screen->laad(write("a.gif", gif({1, 2, 3}, true)), fx->dialogs));
        screen->showScreen();
        screen->tmrAnimGif->setEnabled(true);
        QTRY_VERIFY(screen->ticks.size() >= 4);
        screen->tmrAnimGif->setEnabled(false);
        const QList<QPair<int, int>> expected{{1, 20}, {2, 30}, {0, 100}, {1, 20}};
        QCOMPARE(screen->ticks.mid(0, 4), expected);
    }
};

QTEST_MAIN(TestLaadAnimGif)
#include "tst_laadanimgif.moc"
