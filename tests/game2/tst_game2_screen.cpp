/*
 * Tests the game 2 screen apart from a round's word logic: its opening state, the letter labels
 * and their hover colours, the blinking prompt, the moving train, the Opnieuw beginnen and
 * Afsluiten menu items, and the message shown when the drawn list is missing or has no playable
 * line. Helpers turn twips into pixels at the screen's scale, send mouse moves, read which letters
 * carry the hover colour, tell the train frames apart by their first pixel, and find the visible
 * game 2 screens among the top-level widgets. Timers are driven by calling their slots directly,
 * so every tick is counted exactly.
 */
#include <QMenu>
#include <QMenuBar>

#include "Game2Fixture.h"
#include "games/common/BestandMelding.h"
#include "ui/Twips.h"

// Registers LijstFout so it can serve as a QTest data column.
Q_DECLARE_METATYPE(games::LijstFout)

using namespace game2test;

namespace {

// Twips times the screen's scale, divided by twips per pixel, rounded to the nearest pixel by
// toPoint.
QPoint pixelOf(const ui::Screen& s, QPoint twips) {
    return QPointF(QPointF(twips) * s.scale() / ui::kTwipsPerPixel).toPoint();
}

// Sends a buttonless mouse move straight to w with its local and global positions, so hover
// handling runs without a real cursor.
void moveOver(QWidget* w, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// Indices of the letters in the hover colour, in order; a label in neither colour adds -1 so the
// comparison fails, and an empty list means all 26 are at rest.
QList<int> highlighted(const game2::frmRaadwoord2& s) {
    QList<int> on;
    for (int i = 0; i < 26; ++i) {
        const QColor c = s.Letters[i]->foreColor();
        if (c == kHover)
            on << i;
        else if (c != kRust)
            on << -1;  // neither colour: a fault
    }
    return on;
}

// Which of the six train frames a picture is; 0 for none of them.
int trainFrame(const QImage& picture) {
    if (picture.isNull()) return 0;
    // Each fixture frame is one pixel of trainColour(n), so the first pixel tells which frame a
    // picture is.
    for (int n = 1; n <= 6; ++n)
        if (picture.pixelColor(0, 0) == trainColour(n)) return n;
    return 0;
}

// Only visible game 2 windows are counted, so a hidden screen waiting for deletion is left out.
QList<game2::frmRaadwoord2*> openScreens() {
    QList<game2::frmRaadwoord2*> screens;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<game2::frmRaadwoord2*>(w); s && s->isVisible()) screens << s;
    return screens;
}

}  // namespace

class Game2ScreenTest : public QObject {
    Q_OBJECT
private slots:
    void openingState();
    void letterLabelsNamedAfterTheirLetters();
    void hoverMovesAndOnlyTheBackgroundClears();
    void promptBlinks();
    void trainTurnsAndSwapsItsFrames();
    void opnieuwBeginnenGivesAFreshScreen();
    void afsluitenAndMusic();
    void missingOrEmptyListIsReported_data();
    void missingOrEmptyListIsReported();
};

// A freshly opened screen shows the opening picture and prompt, with the level menu on, Opnieuw
// beginnen off and every playing frame and hint hidden.
void Game2ScreenTest::openingState() {
    Game2Fixture f;
    auto& s = f.open();
    QVERIFY(!s.hasCloseBox());
    QVERIFY(s.mnuNiveau->isEnabled());
    QVERIFY(!s.mnuNieuw->isEnabled());

    QVERIFY(s.imgGalgje->isVisible());
    QVERIFY(s.imgGalgje->picture().isNull());  // no pictures in this folder: empty, no fault
    QVERIFY(s.lblMenu->isVisible());
    QCOMPARE(s.lblMenu->text(), QString("Maak je keuze bij 'Nieuw woord' in het menu."));
    QCOMPARE(ui::twips(s.lblMenu).topLeft(), QPoint(240, 720));
    for (QWidget* w : {static_cast<QWidget*>(s.fraSpel), static_cast<QWidget*>(s.fraWoord),
                       static_cast<QWidget*>(s.fraInfo), static_cast<QWidget*>(s.fraGebruikt),
                       static_cast<QWidget*>(s.fraLetters), static_cast<QWidget*>(s.lblCategorie1),
                       static_cast<QWidget*>(s.lblCategorie2)})
        QVERIFY(!w->isVisible());
    QVERIFY(s.lblCategorie1->text().isEmpty());
    // These hidden boxes take a round's level, list path and word, and stay empty until a level is
    // chosen.
    for (ui::TextBox* holder : {s.txtNiveau, s.txtWoordKiezen, s.txtTest}) {
        QVERIFY(holder->isHidden());
        QVERIFY(holder->text().isEmpty());
    }
    QVERIFY(s.Timer1->isEnabled());
    QVERIFY(s.Timer3->isEnabled());
    QCOMPARE(s.Timer3->interval(), 50);
    // The train starts out heading right.
    QVERIFY(s.naarRechts());
    // Opening the screen seeds the random source once.
    QCOMPARE(f.fx.random.seeds, 1);
    // The menu items do nothing before a level: no letter can be clicked.
    f.click('a');
    QVERIFY(s.lblGekozen->text().isEmpty());
}

void Game2ScreenTest::letterLabelsNamedAfterTheirLetters() {
    Game2Fixture f;
    auto& s = f.open();
    // Each letter named after itself, but for "x1" and "y1" (their places: tst_letter_keys).
    for (int i = 0; i < games::kLetterCount; ++i) {
        const QString letter(QChar('a' + i));
        ui::Label* label = s.Letters[i];
        QCOMPARE(label->text(), letter);
        QCOMPARE(label->objectName(), letter == "x" || letter == "y" ? letter + "1" : letter);
        QCOMPARE(label->parentWidget(), s.fraLetters);
        QCOMPARE(label->foreColor(), kRust);
    }
    // Letters[12], the m label, is right-aligned.
    QVERIFY(s.Letters[12]->alignment() & Qt::AlignRight);
}

// Onto a letter: it lights up and every other returns to rest. Onto the letters' frame: nothing
// changes. Onto the bare window: all at rest.
void Game2ScreenTest::hoverMovesAndOnlyTheBackgroundClears() {
    Game2Fixture f;
    auto& s = f.play(1, 1);
    QWidget* background = s.canvas();
    // A point on the canvas with no child widget under it, used as the bare window.
    const QPoint bare = pixelOf(s, {6000, 7050});
    QVERIFY(!background->childAt(bare));
    const QPoint frameGap = pixelOf(s, {120, 1500});  // below the rows, inside fraLetters
    QCOMPARE(s.fraLetters->childAt(frameGap), nullptr);

    // Each step moves over a widget at a point and lists the letter indices lit afterwards; moves
    // over the gap in fraLetters and over fraWoord keep b lit, and only the bare background clears
    // every letter.
    const struct {
        QWidget* over;
        QPoint at;
        QList<int> lit;
    } steps[] = {
        {s.Letters[0], s.Letters[0]->rect().center(), {0}},
        {s.Letters[1], s.Letters[1]->rect().center(), {1}},
        {s.fraLetters, frameGap, {1}},
        {s.fraWoord, s.fraWoord->rect().center(), {1}},
        {s.Letters[25], s.Letters[25]->rect().center(), {25}},
        {background, bare, {}},
    };
    for (const auto& step : steps) {
        moveOver(step.over, step.at);
        QCOMPARE(highlighted(s), step.lit);
    }
}

// Each Timer1_Timer call switches the prompt between blue and red, starting from the darker red it
// opens with.
void Game2ScreenTest::promptBlinks() {
    Game2Fixture f;
    auto& s = f.open();
    QCOMPARE(s.lblMenu->foreColor(), QColor(0xC0, 0x00, 0x00));
    const QColor colours[] = {QColor(0x00, 0x00, 0xC0), QColor(0xFF, 0x00, 0x00),
                              QColor(0x00, 0x00, 0xC0)};
    for (const QColor& c : colours) {
        s.Timer1_Timer();
        QCOMPARE(s.lblMenu->foreColor(), c);
    }
    // The blinking runs every 500 milliseconds.
    QCOMPARE(s.Timer1->interval(), 500);
}

// Right from 0 in steps of 15, turn past 6500 into the left frames, back and turn below 0.
void Game2ScreenTest::trainTurnsAndSwapsItsFrames() {
    Game2Fixture f;
    auto& s = f.open();
    ui::Image* train = s.Image2[0];
    // Image2[1] first holds a picture stored with the screen that is none of the six fixture
    // frames.
    const QImage stored = s.Image2[1]->picture();
    QVERIFY(!stored.isNull());  // the frames stored with the screen
    QCOMPARE(trainFrame(stored), 0);
    QCOMPARE(ui::twips(train), QRect(0, 120, 585, 450));
    QCOMPARE(train->parentWidget(), s.picTrein);

    // The first tick sets the interval to 35, shows the train and moves it 15 twips; the shown
    // picture then alternates between Image2[1] and Image2[2], compared by cache key.
    s.Timer3_Timer();
    QCOMPARE(s.Timer3->interval(), 35);
    QVERIFY(!train->isHidden());
    QCOMPARE(train->picture().cacheKey(), s.Image2[1]->picture().cacheKey());
    QCOMPARE(ui::twips(train).x(), 15);
    s.Timer3_Timer();
    QCOMPARE(train->picture().cacheKey(), s.Image2[2]->picture().cacheKey());
    s.Timer3_Timer();
    QCOMPARE(train->picture().cacheKey(), s.Image2[1]->picture().cacheKey());

    auto run = [&](int ticks) {
        for (int i = 0; i < ticks; ++i) s.Timer3_Timer();
    };
    // 3 ticks so far plus 430 makes 433, and 433 × 15 = 6495, still short of 6500 and heading
    // right.
    run(430);  // 433 ticks: left 6495
    QVERIFY(s.naarRechts());
    QCOMPARE(ui::twips(train).x(), 6495);
    // The tick to 6510 passes 6500: the train turns left and Image2[1] to Image2[3] are loaded
    // with train frames 1 to 3.
    run(1);
    QCOMPARE(ui::twips(train).x(), 6510);
    QVERIFY(!s.naarRechts());
    QCOMPARE(trainFrame(s.Image2[1]->picture()), 1);
    QCOMPARE(trainFrame(s.Image2[2]->picture()), 2);
    QCOMPARE(trainFrame(s.Image2[3]->picture()), 3);
    // Heading left, x falls by 15 a tick and frames 1 and 2 alternate.
    run(1);
    QCOMPARE(ui::twips(train).x(), 6495);
    QCOMPARE(trainFrame(train->picture()), 1);
    run(1);
    QCOMPARE(trainFrame(train->picture()), 2);

    // From 6480, 431 ticks of 15 take off 6465 and leave 15.
    run(431);  // left 15
    QCOMPARE(ui::twips(train).x(), 15);
    // At 0 the train still heads left; only going below 0, to -15, turns it right and loads frames
    // 4 to 6.
    run(1);
    QCOMPARE(ui::twips(train).x(), 0);
    QVERIFY(!s.naarRechts());
    run(1);
    QCOMPARE(ui::twips(train).x(), -15);
    QVERIFY(s.naarRechts());
    QCOMPARE(trainFrame(s.Image2[1]->picture()), 4);
    QCOMPARE(trainFrame(s.Image2[3]->picture()), 6);
    // Heading right again from -15, the next tick reaches 0 showing frame 4.
    run(1);
    QCOMPARE(ui::twips(train).x(), 0);
    QCOMPARE(trainFrame(train->picture()), 4);
    QVERIFY(s.naarRechts());
}

// After three clicks, Opnieuw beginnen hides the old screen at once and deletes it on the
// deferred-delete pass, leaving one visible screen in the opening state.
void Game2ScreenTest::opnieuwBeginnenGivesAFreshScreen() {
    Game2Fixture f;
    auto& s = f.play(1, 1);
    f.clickAll("abz");
    QPointer<game2::frmRaadwoord2> old = &s;
    s.mnuNieuw->trigger();
    QVERIFY(old->isHidden());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!old);

    const auto screens = openScreens();
    QCOMPARE(screens.size(), 1);
    QPointer<game2::frmRaadwoord2> fresh = screens[0];
    // Points the fixture at the new screen, so its clicks and checks go there.
    f.screen = fresh;
    QVERIFY(fresh->imgGalgje->isVisible());
    QCOMPARE(fresh->lblMenu->text(), QString("Maak je keuze bij 'Nieuw woord' in het menu."));
    QVERIFY(fresh->mnuNiveau->isEnabled());
    QVERIFY(!fresh->mnuNieuw->isEnabled());
    QVERIFY(!fresh->fraSpel->isVisible());
    QVERIFY(fresh->naarRechts());
    for (QAction* a : fresh->mnuNiveaus) QVERIFY(!a->isChecked());
    // Discarded silently; the menu stays hidden.
    QVERIFY(f.events.isEmpty());
    QCOMPARE(f.fx.menu.shown, 0);

    // The draw 0.0 picks category 1 and itemDraw(2, 3) the second word, kat; turns and chosen
    // letters start again from nothing.
    f.fx.random.draws = {0.0, itemDraw(2, 3)};
    fresh->mnuNiveaus[0]->trigger();
    QCOMPARE(fresh->woord(), QString("kat"));
    QCOMPARE(fresh->lblAantalBeurten->text(), QString("0"));
    QVERIFY(fresh->lblGekozen->text().isEmpty());
}

void Game2ScreenTest::afsluitenAndMusic() {
    Game2Fixture f;
    auto& s = f.play(1, 1);
    // Muziek toggles the music once and leaves the round's word as it was.
    s.mnuMuziek->trigger();
    QCOMPARE(f.fx.menu.musicToggles, 1);
    QCOMPARE(s.woord(), QString("banaan"));
    int shownBeforeUnload = -1;
    // Records how often the menu had been shown at the moment the screen unloads.
    QObject::connect(&s, &ui::Screen::unloaded, [&] { shownBeforeUnload = f.fx.menu.shown; });
    s.mnuSluiten->trigger();
    QCOMPARE(shownBeforeUnload, 1);  // the menu first, then the screen goes
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // After the deferred deletes the fixture's screen pointer is null and no game 2 window is
    // visible.
    QVERIFY(!f.screen);
    QVERIFY(openScreens().isEmpty());
}

// Three ways the drawn list can fail: no file, an empty file, and a file whose lines are all
// unplayable (a blank line, a hyphen, digits, accents), which counts as empty.
void Game2ScreenTest::missingOrEmptyListIsReported_data() {
    QTest::addColumn<std::optional<QByteArray>>("list");
    QTest::addColumn<games::LijstFout>("fout");
    QTest::newRow("missing") << std::optional<QByteArray>() << games::LijstFout::Ontbreekt;
    QTest::newRow("empty") << std::optional<QByteArray>(QByteArray()) << games::LijstFout::Leeg;
    QTest::newRow("no line to play")
        << std::optional<QByteArray>(QByteArray("\r\nt-shirt\r\n2024\r\n\xe9t\xe9\r\n"))
        << games::LijstFout::Leeg;
}

// No round starts without a word: one message, no letters, and the ways on still work.
void Game2ScreenTest::missingOrEmptyListIsReported() {
    QFETCH(std::optional<QByteArray>, list);
    Game2Fixture f;
    // The fixture has already written G2woord1.dat, so it is removed first: the missing row then
    // has no file, and the other rows write their own content.
    const QString path = f.fx.paths.programFolder() + "/Data/G2woord1.dat";
    QFile::remove(path);
    if (list) f.fx.paths.writeProgramFile("Data/G2woord1.dat", *list);
    auto& s = f.open();
    // Both draws 0.0 pick category 1 of set A, G2woord1.dat, and its first item.
    f.fx.random.draws = {0.0, 0.0};
    s.mnuNiveaus[0]->trigger();

    QFETCH(games::LijstFout, fout);
    QCOMPARE(f.fx.dialogs.boxes.size(), 1);
    // The message names the kind of failure and the full path and carries an exclamation icon; no
    // sound plays.
    QCOMPARE(f.fx.dialogs.boxes[0].text, games::lijstMeldingTekst(fout, path));
    QCOMPARE(f.fx.dialogs.boxes[0].icon, ui::MsgIcon::Exclamation);
    QVERIFY(f.fx.sound.played.isEmpty());
    QVERIFY(s.woord().isEmpty());
    for (ui::Label* letter : s.Letters) QVERIFY(!letter->isVisible());
    QVERIFY(!s.lblCategorie1->isVisible());
    QCOMPARE(s.lblMenu->text(), QString("Kies 'Opnieuw beginnen' of 'Afsluiten' in het menu."));
    QVERIFY(s.lblMenu->isVisible());
    QVERIFY(s.mnuNieuw->isEnabled());
    // Clicking a letter after the message opens no further box and counts no turn.
    s.Letter_Click(0);
    QCOMPARE(f.fx.dialogs.boxes.size(), 1);
    QCOMPARE(s.lblAantalBeurten->text(), QString("0"));

    // Opnieuw beginnen still replaces the screen, and the fixture is pointed at the new one.
    s.mnuNieuw->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(openScreens().size(), 1);
    f.screen = openScreens()[0];
}

QTEST_MAIN(Game2ScreenTest)
#include "tst_game2_screen.moc"
