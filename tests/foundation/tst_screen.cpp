/*
 * Drives ui::Screen through a sample screen that holds a button, a label, a line, a timer and one
 * menu item. The tests check how the twip-sized canvas scales with the window, how labels shrink
 * to fit, and how clicks, keys and mouse moves reach the screen. They also check how frames and
 * the menu bar are painted. Each test builds its own screen with fake dialogs that record boxes
 * instead of showing them. Positions are set in twips and read back in pixels through scale() and
 * twipsPerPixel(). Most tests wait until the window is exposed, so that painting, focus and mouse
 * delivery have a real window to work on.
 */
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

#include "Fakes.h"
#include "ui/Controls.h"
#include "ui/Events.h"
#include "ui/Line.h"
#include "ui/Screen.h"
#include "ui/Timer.h"
#include "ui/Twips.h"

namespace {

// A small screen of the kind every game builds.
class SampleScreen : public ui::Screen {
public:
    explicit SampleScreen(ui::Dialogs& dialogs)
        : ui::Screen(QStringLiteral("   PROEF"), QColor(0xFF, 0xE0, 0xC0)), dialogs_(dialogs) {
        cmdOk = new ui::CommandButton(canvas(), QStringLiteral("Klik"), QColor(0x00, 0xFF, 0x00));
        // The values are x, y, width and height in twips; at a scale of 1 (15 twips per pixel)
        // this button is 97 pixels wide.
        ui::setTwips(cmdOk, 1200, 1200, 1455, 615);
        // 15.75 points is 315 twips, which is 21 pixels at scale 1. The scaling test recomputes
        // this size at the window's own scale.
        ui::setFont(cmdOk, {QStringLiteral("Arial"), 15.75});
        lblUitleg = new ui::Label(canvas(), QStringLiteral("nog niets"));
        ui::setTwips(lblUitleg, 1200, 2400, 3000, 400);
        lijn = new ui::Line(canvas(), QLine(3000, 3000, 6000, 3000), Qt::blue, 5);
        // The interval is in milliseconds, and the timer starts disabled; it only runs once the
        // menu item turns it on.
        tmrKlok = new ui::Timer(this, 1000, false, [this] { ++ticks; });
        QMenu* menu = addMenu(QStringLiteral("Menu : PROEF"));
        mnuStart =
            addMenuItem(menu, QStringLiteral("Starten"), [this] { tmrKlok->setEnabled(true); });
        connect(cmdOk, &QPushButton::clicked, this, [this] {
            lblUitleg->setCaption(QStringLiteral("geklikt"));
            // No title is passed here, so the title the fake records comes from the dialog layer's
            // default.
            dialogs_.msgBox(QStringLiteral("Goed zo !\r\nNog eens ?"), ui::MsgButtons::YesNo);
        });
        // Counts moves over the button apart from moves over the background. The mouse test needs
        // the two kept apart.
        ui::onMouseMove(cmdOk, [this] { ++buttonMoves; });
    }

    ui::CommandButton* cmdOk;
    ui::Label* lblUitleg;
    ui::Line* lijn;
    ui::Timer* tmrKlok;
    QAction* mnuStart;
    // These counters and the key list are plain public fields, so the tests read what the handlers
    // did without any other hook.
    int ticks = 0;
    int buttonMoves = 0;
    int backgroundMoves = 0;
    QList<int> keys;

protected:
    bool Form_KeyPress(int keyAscii) override {
        // Each character code is recorded in order. The key test checks that fast typing neither
        // drops a key nor doubles one.
        keys << keyAscii;
        return true;
    }
    // Only moves over the bare canvas reach this; moves over a control do not.
    void Form_MouseMove() override { ++backgroundMoves; }

private:
    ui::Dialogs& dialogs_;
};

}  // namespace

class ScreenTest : public QObject {
    Q_OBJECT
private slots:
    void clickShowsCaptionAndScriptedBox();
    void scalesEvenlyAndReportsTwipsPerPixel();
    void labelsShrinkALittleToFit();
    void menuItemStartsTimer();
    void keysReachTheScreenAsCharacterCodes();
    void mouseMoveOverControlAndBackground();
    void withoutCloseBoxOnlyTheProgramCloses();
    void framesShowTheirExactColour_data();
    void framesShowTheirExactColour();
    void borderlessFrameIsOnlyItsColour();
    void menuBarScalesWithTheCanvas();
    void menuBarIsReadableOnADarkScreen();
    void minimisedScreenComesBack();
    void hiddenScreenTakesNoClicks();
};

void ScreenTest::clickShowsCaptionAndScriptedBox() {
    fakes::FakeDialogs dialogs;
    SampleScreen screen(dialogs);
    screen.showScreen();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QTest::mouseClick(screen.cmdOk, Qt::LeftButton);
    QCOMPARE(screen.lblUitleg->caption(), QString("geklikt"));
    QCOMPARE(dialogs.boxes.size(), 1);
    QCOMPARE(dialogs.boxes[0].text, QString("Goed zo !\r\nNog eens ?"));
    // The fake records the title as well as the text, so this checks the title the dialog layer
    // supplies by default.
    QCOMPARE(dialogs.boxes[0].title, QString("Raadwoord"));
    QCOMPARE(dialogs.boxes[0].buttons, ui::MsgButtons::YesNo);
}

void ScreenTest::scalesEvenlyAndReportsTwipsPerPixel() {
    fakes::FakeDialogs dialogs;
    SampleScreen screen(dialogs);
    screen.showScreen();
    screen.resize(1600, 1200);
    QTRY_COMPARE(screen.width(), 1600);
    const double scale = screen.scale();
    QVERIFY(scale > 1.0);
    // Fifteen twips make one pixel at scale 1, so twice the scale means 7.5 twips per pixel.
    QCOMPARE(screen.twipsPerPixel(), 15.0 / scale);
    // Sizes and fonts follow the same scale.
    QCOMPARE(screen.cmdOk->width(), qRound((1200 + 1455) * scale / 15) - qRound(1200 * scale / 15));
    // The point size times 20 gives twips, and the twips go through the same scale as positions.
    QCOMPARE(screen.cmdOk->font().pixelSize(), qRound(15.75 * 20 * scale / 15));
    // The canvas keeps its shape and stands inside the window.
    const QRect canvas = screen.canvas()->geometry();
    // The canvas keeps the 12000 by 8400 twip shape, a ratio of about 1.43, whatever the window's
    // proportions.
    QVERIFY(qAbs(double(canvas.width()) / canvas.height() - 12000.0 / 8400.0) < 0.01);
    QVERIFY(screen.canvas()->parentWidget()->rect().contains(canvas));
    QCOMPARE(screen.lijn->ends(), QLine(3000, 3000, 6000, 3000));
    // The line is 3000 twips long, so its pixel width must be at least 200 times the scale.
    QVERIFY(screen.lijn->width() >= qRound(3000 * scale / 15));
}

// A text a little too long is written smaller until it fits, never below four fifths of its size
// or 14 pixels; a shorter text or a larger window gives the letter back.
void ScreenTest::labelsShrinkALittleToFit() {
    fakes::FakeDialogs dialogs;
    SampleScreen screen(dialogs);
    screen.showScreen();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    ui::Label* label = screen.lblUitleg;
    label->setWordWrap(false);
    ui::setFont(label, {QStringLiteral("Arial"), 12, true});
    // 12 points is 240 twips, which is 16 pixels at scale 1; the window only ever scales it up, so
    // full is at least 16.
    const int full = label->font().pixelSize();
    QVERIFY(full >= 16);

    const QString zin = QStringLiteral("Het woord dat je zoekt behoort tot");
    const int nodig = QFontMetrics(label->font()).horizontalAdvance(zin);
    const double tpp = screen.twipsPerPixel();
    // A little too narrow: the letter shrinks, and the whole text shows.
    ui::setTwips(label, 1200, 2400, int(nodig * 0.9 * tpp), 600);
    label->setCaption(zin);
    QVERIFY(label->font().pixelSize() < full);
    QVERIFY(label->font().pixelSize() >= full * 4 / 5);
    QVERIFY(label->textFits());
    // Only the size may change while fitting; the family and weight stay as set.
    QCOMPARE(label->font().family(), QStringLiteral("Arial"));
    QVERIFY(label->font().bold());

    // Far too narrow: it stops at four fifths and the text stays too long.
    ui::setTwips(label, 1200, 2400, int(nodig * 0.5 * tpp), 600);
    QCOMPARE(label->font().pixelSize(),
             std::max(int(std::ceil(full * 0.8)), std::min(full, ui::Label::kLeastPixels)));
    QVERIFY(!label->textFits());

    // A short text is written at full size again.
    label->setCaption(QStringLiteral("kort"));
    QCOMPARE(label->font().pixelSize(), full);

    // A larger window scales the letter, and the fitting starts afresh from there.
    label->setCaption(zin);
    ui::setTwips(label, 1200, 2400, int(nodig * 1.1 * tpp), 600);
    // With 10 percent to spare, the caption fits at the full size again.
    QCOMPARE(label->font().pixelSize(), full);
    screen.resize(1600, 1200);
    QTRY_COMPARE(screen.width(), 1600);
    // After the resize the label is back at 240 twips times the new scale, because fitting starts
    // over from the scaled size.
    QTRY_COMPARE(label->font().pixelSize(), qRound(12 * 20 * screen.scale() / 15));
    QVERIFY(label->textFits());
}

void ScreenTest::menuItemStartsTimer() {
    fakes::FakeDialogs dialogs;
    SampleScreen screen(dialogs);
    // A short interval lets the first tick arrive quickly once the menu item enables the timer.
    screen.tmrKlok->setInterval(10);
    QVERIFY(!screen.tmrKlok->isRunning());
    screen.mnuStart->trigger();
    QTRY_VERIFY(screen.ticks >= 1);
    screen.mnuStart->setVisible(false);
    screen.mnuStart->setCheckable(true);
    screen.mnuStart->setChecked(true);
    screen.mnuStart->setText(QStringLiteral("Gestart"));
    // The menu item is a plain QAction, so the games can hide it, check it and rename it.
    QVERIFY(!screen.mnuStart->isVisible() && screen.mnuStart->isChecked());
}

void ScreenTest::keysReachTheScreenAsCharacterCodes() {
    fakes::FakeDialogs dialogs;
    SampleScreen screen(dialogs);
    screen.showScreen();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    screen.cmdOk->setFocus();
    // Without Shift the key arrives as the lower-case code 'a'; the character 'N' arrives as it
    // was typed.
    QTest::keyClick(screen.cmdOk, Qt::Key_A);
    QTest::keyClick(&screen, 'N');
    QCOMPARE(screen.keys, (QList<int>{'a', 'N'}));

    // Typed fast, the second key goes down before the first comes up: both arrive, once each.
    // Alt with a letter is for the menu bar.
    screen.keys.clear();
    QTest::keyPress(screen.cmdOk, Qt::Key_K);
    QTest::keyPress(screen.cmdOk, Qt::Key_A);
    QTest::keyRelease(screen.cmdOk, Qt::Key_K);
    QTest::keyRelease(screen.cmdOk, Qt::Key_A);
    QTest::keyClick(screen.cmdOk, Qt::Key_M, Qt::AltModifier);
    // Only k and a are recorded; the Alt+M click leaves the key list unchanged.
    QCOMPARE(screen.keys, (QList<int>{'k', 'a'}));
}

void ScreenTest::mouseMoveOverControlAndBackground() {
    fakes::FakeDialogs dialogs;
    SampleScreen screen(dialogs);
    screen.showScreen();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QTest::mouseMove(screen.cmdOk, screen.cmdOk->rect().center());
    QTRY_VERIFY(screen.buttonMoves > 0);
    QCOMPARE(screen.backgroundMoves, 0);
    QTest::mouseMove(screen.lblUitleg, screen.lblUitleg->rect().center());
    // A short wait gives a stray background move time to arrive before the count is checked.
    QTest::qWait(20);
    QCOMPARE(screen.backgroundMoves, 0);  // a label is not the background
    QTest::mouseMove(screen.canvas(), QPoint(2, 2));
    QTRY_VERIFY(screen.backgroundMoves > 0);
}

void ScreenTest::withoutCloseBoxOnlyTheProgramCloses() {
    fakes::FakeDialogs dialogs;
    QPointer<SampleScreen> screen = new SampleScreen(dialogs);
    screen->showScreen();
    QVERIFY(QTest::qWaitForWindowExposed(screen));
    // close() is refused, so only unload() takes the screen away.
    QVERIFY(!screen->close());
    QVERIFY(screen->isVisible());
    screen->tmrKlok->setEnabled(true);
    screen->unload();
    QVERIFY(!screen->isVisible());
    // Unloading also stops the screen's timer, so no tick fires into a screen that is going away.
    QVERIFY(!screen->tmrKlok->isRunning());
    // The screen is deleted later from the event loop, so the QPointer only becomes null once
    // events have run.
    QTRY_VERIFY(screen.isNull());
}

void ScreenTest::framesShowTheirExactColour_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("back");
    // Every style the platform offers is tried, each with a captioned frame and with a frame that
    // has no caption.
    for (const QString& style : QStyleFactory::keys()) {
        QTest::addRow("%s, captioned", qPrintable(style))
            << style << "Kies uit :" << QColor(0xE0, 0xE0, 0xE0);
        QTest::addRow("%s, no caption", qPrintable(style))
            << style << QString() << QColor(0xFF, 0xE0, 0xC0);
    }
}

// The whole face of a frame is its colour, under the caption as well as beside it, and the
// caption stands clear of the left edge.
void ScreenTest::framesShowTheirExactColour() {
    QFETCH(QString, style);
    QFETCH(QString, caption);
    QFETCH(QColor, back);
    const QString before = QApplication::style()->name();
    // The style is set for the whole application, so it is restored after the block. The block
    // ends first, which destroys the screen before the old style returns.
    QApplication::setStyle(style);
    {
        fakes::FakeDialogs dialogs;
        SampleScreen screen(dialogs);
        auto* frame = new ui::Frame(screen.canvas(), caption);
        frame->setColors(back, QColor(0x00, 0x00, 0x80));
        ui::setFont(frame, {QStringLiteral("Arial"), 12, true});
        ui::setTwips(frame, 6000, 1200, 2880, 4200);
        auto* option = new ui::OptionButton(frame, QStringLiteral("regendansje"));
        ui::setTwips(option, 240, 2400, 2520, 375);
        screen.showScreen();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));

        const QImage face = frame->grab().toImage();
        // The caption band is taken as one line of the frame's font plus 2 pixels.
        const int captionBottom = QFontMetrics(frame->font()).height() + 2;
        // The three points lie just below the caption, halfway down to the option button, and 6
        // pixels in from the right edge at mid height.
        for (const QPoint at : {QPoint(face.width() / 2, captionBottom + 2),
                                QPoint(face.width() / 2, option->y() / 2),
                                QPoint(face.width() - 6, face.height() / 2)})
            QCOMPARE(face.pixelColor(at), back);
        if (!caption.isEmpty()) {
            int left = face.width();
            for (int y = 0; y < captionBottom; ++y)
                for (int x = 0; x < face.width(); ++x)
                    if (face.pixelColor(x, y) == QColor(0x00, 0x00, 0x80)) left = std::min(left, x);
            // The caption must start at least 6 pixels from the left edge, yet still in the left
            // half of the frame.
            QVERIFY2(left >= 6 && left < face.width() / 2, qPrintable(QString::number(left)));
        }
    }
    // Restoring the style here keeps later rows and tests from running under this one.
    QApplication::setStyle(before);
}

// A frame without border shows no edge at all: every pixel is its colour. With a border, the
// edge is drawn.
void ScreenTest::borderlessFrameIsOnlyItsColour() {
    fakes::FakeDialogs dialogs;
    SampleScreen screen(dialogs);
    const QColor back(0xFF, 0xE0, 0xC0);
    auto* frame = new ui::Frame(screen.canvas(), QString(), back);
    ui::setTwips(frame, 1200, 6360, 855, 615);
    screen.showScreen();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    // The lambda grabs the frame again on each call, so it sees the frame as repainted after
    // setBorderless.
    const auto pixelsNotBack = [&] {
        const QImage face = frame->grab().toImage();
        int n = 0;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x) n += face.pixelColor(x, y) != back ? 1 : 0;
        return n;
    };
    // With its border, the frame has edge pixels that differ from its colour.
    QVERIFY(pixelsNotBack() > 0);
    frame->setBorderless(true);
    QCOMPARE(pixelsNotBack(), 0);
}

// The menu bar is the way into and out of every game: it grows with the canvas.
void ScreenTest::menuBarScalesWithTheCanvas() {
    fakes::FakeDialogs dialogs;
    SampleScreen screen(dialogs);
    screen.showScreen();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QList<int> sizes;
    // Both sizes are checked in one loop, so the font sizes from the small window and the large
    // one can be compared afterwards.
    for (const QSize size : {QSize(800, 600), QSize(1920, 1080)}) {
        screen.resize(size);
        QTRY_COMPARE(screen.size(), size);
        QMenuBar* bar = screen.menuBar();
        sizes << bar->font().pixelSize();
        QCOMPARE(bar->font().family(), QString("Arial"));
        // Every menu must use exactly the bar's font, so the drop-down text grows with the bar.
        for (QMenu* menu : bar->findChildren<QMenu*>()) QCOMPARE(menu->font(), bar->font());
        // The canvas stands under the bar, whole.
        QVERIFY(screen.canvas()->parentWidget()->geometry().top() >= bar->geometry().bottom());
        QVERIFY(screen.canvas()->parentWidget()->rect().contains(screen.canvas()->geometry()));
    }
    // The integer division rounds down: a bar font of 13 pixels at 800x600 must reach at least 19
    // at 1920x1080.
    QVERIFY2(sizes[1] >= sizes[0] * 3 / 2,
             qPrintable(QStringLiteral("%1 -> %2").arg(sizes[0]).arg(sizes[1])));
}

void ScreenTest::menuBarIsReadableOnADarkScreen() {
    ui::Screen dark(QStringLiteral("   DONKER"), Qt::black);
    dark.addMenuItem(dark.addMenu(QStringLiteral("Menu : RAADWOORD gebruiken")),
                     QStringLiteral("Starten"), [] {});
    dark.showScreen();
    QVERIFY(QTest::qWaitForWindowExposed(&dark));
    const QImage bar = dark.menuBar()->grab().toImage();
    // The pixel is taken near the right end of the bar, where no caption is drawn, so it shows the
    // bar's own background.
    const QColor background = bar.pixelColor(bar.width() - 2, bar.height() / 2);
    QVERIFY2(background.lightness() > 128, qPrintable(background.name()));
    int ink = 0;  // the caption: pixels far darker than the bar
    for (int y = 0; y < bar.height(); ++y)
        for (int x = 0; x < bar.width(); ++x)
            if (bar.pixelColor(x, y).lightness() < background.lightness() - 100) ++ink;
    QVERIFY2(ink > 20, qPrintable(QString::number(ink)));
}

void ScreenTest::minimisedScreenComesBack() {
    fakes::FakeDialogs dialogs;
    SampleScreen screen(dialogs);
    screen.showScreen();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    screen.setWindowState(Qt::WindowMinimized);
    // Minimising does not stick: the screen comes back visible and maximised.
    QTRY_VERIFY(!screen.isMinimized());
    QVERIFY(screen.isVisible());
    QVERIFY(screen.windowState().testFlag(Qt::WindowMaximized));
    // A screen that made way for another stays away.
    screen.hideScreen();
    screen.setWindowState(Qt::WindowMinimized);
    // The short wait gives the event loop a chance to restore the screen if it were going to.
    QTest::qWait(20);
    QVERIFY(screen.isHidden());
}

// A screen being built takes clicks; once hidden or unloading it takes none, until it is
// shown again.
void ScreenTest::hiddenScreenTakesNoClicks() {
    fakes::FakeDialogs dialogs;
    QPointer<SampleScreen> screen = new SampleScreen(dialogs);
    // Input is already taken before showScreen, so controls can be set up while the screen is
    // being built.
    QVERIFY(screen->takesInput());
    screen->showScreen();
    QVERIFY(QTest::qWaitForWindowExposed(screen));
    screen->hideScreen();
    QVERIFY(!screen->takesInput());
    QTest::mouseClick(screen->cmdOk, Qt::LeftButton);
    // The click on the hidden screen was ignored, so the caption is still the one set in the
    // constructor.
    QCOMPARE(screen->lblUitleg->caption(), QString("nog niets"));
    screen->showScreen();
    QVERIFY(screen->takesInput());
    QTest::mouseClick(screen->cmdOk, Qt::LeftButton);
    QCOMPARE(screen->lblUitleg->caption(), QString("geklikt"));
    screen->unload();
    // After unload, input stays off even though the screen has not yet been deleted.
    QVERIFY(!screen->takesInput());
    delete screen.data();
}

QTEST_MAIN(ScreenTest)
#include "tst_screen.moc"
