/*
 * Drives game 4's screen through Game4Fixture and checks what the player would see. Each test
 * calls open() or start(), then types or clicks letters, runs timer slots directly or through
 * wonTicks and lostTicks, and reads visibility, captions, colours, timer state and twip positions.
 * Random draws are queued in f.fx.random.draws before the step that uses them, so every placement,
 * colour and picture is fixed. Sounds and message boxes are recorded in f.events. With the default
 * list the word is KASTEEL, so "kastel" wins a round and "bcdfgh" (six wrong letters) loses it.
 */
#include <QMenu>
#include <QMenuBar>

#include "Game4Fixture.h"
#include "media/AnimGif.h"

// Registering LijstFout lets it serve as a QTest data column in missingOrEmptyListToldOnce_data.
Q_DECLARE_METATYPE(games::LijstFout)

using namespace game4test;

namespace {

const QColor kGeel(0xFF, 0xFF, 0x00);
const QColor kRood(0xFF, 0x00, 0x00);
const QColor kZwart(0x00, 0x00, 0x00);

// Sends a synthetic move to the widget's centre with no button held, without moving the real
// cursor, so hover colouring can be checked without a visible window.
void hover(QWidget* w) {
    const QPoint at = w->rect().center();
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

}  // namespace

class Game4ScreenTest : public QObject {
    Q_OBJECT
private slots:
    void openingUntilStarten();
    void startShowsThePlayingField();
    void eyesLoadedAtEveryWordAndCycled();
    void eyesJumpBetweenNinePlaces_data();
    void eyesJumpBetweenNinePlaces();
    void missingEyesToldOnceAndStillJumping();
    void lostAnimationDancesOverTheFire();
    void newWordDuringTheLostAnimationKeepsTheWord();
    void flickerColours_data();
    void flickerColours();
    void missingOrEmptyListToldOnce_data();
    void missingOrEmptyListToldOnce();
    void buttonUnderThePointerLightsUp();
    void musicAndAfsluiten();
    void endOfRoundNamesTheMenuItemsAndTheSkullOpensTheMenu();
};

void Game4ScreenTest::openingUntilStarten() {
    Game4Fixture f;
    auto& s = f.open();
    QVERIFY(!s.imgGalgje->isHidden());
    QCOMPARE(s.lblMenu->caption(), QString("Klik in het menu op 'Starten'."));
    QVERIFY(s.tmrMenu->isEnabled());
    QCOMPARE(s.tmrMenu->interval(), 500);
    QCOMPARE(s.lblMenu->foreColor(), kRood);
    // Calling the slot directly, not waiting 500 ms: each call swaps red and yellow, so two calls
    // come back to red.
    s.tmrMenu_Timer();
    QCOMPARE(s.lblMenu->foreColor(), kGeel);
    s.tmrMenu_Timer();
    QCOMPARE(s.lblMenu->foreColor(), kRood);
    for (const QWidget* w :
         {static_cast<QWidget*>(s.picToonGalg), s.fraSchedel, static_cast<QWidget*>(s.shp1),
          static_cast<QWidget*>(s.lblScore2), static_cast<QWidget*>(s.cmdKiezen)})
        QVERIFY(w->isHidden());
    // Before Starten, the letter buttons are both hidden and disabled, so a key can only make the
    // click sound.
    for (const ui::CommandButton* b : s.cmdLetter) QVERIFY(b->isHidden() && !b->isEnabled());

    // Before the first word a key only clicks.
    f.type('a');
    f.type('Q');
    // Two presses yield only two clicks: no letter is counted and no other sound plays.
    QCOMPARE(f.events, QStringList({"play KLIK", "play KLIK"}));
}

void Game4ScreenTest::startShowsThePlayingField() {
    Game4Fixture f;
    auto& s = f.start();
    QCOMPARE(s.mnuStart->text(), QString("Nieuw woord"));
    QVERIFY(!s.mnuStart->isEnabled());
    QVERIFY(s.imgGalgje->isHidden());
    QVERIFY(s.lblMenu->isHidden());
    QVERIFY(!s.tmrMenu->isEnabled());
    for (const QWidget* w : QList<const QWidget*>{s.picToonGalg,
                                                  s.Line1,
                                                  s.Line2,
                                                  s.Line3,
                                                  s.Line4,
                                                  s.shp1,
                                                  s.shp2,
                                                  s.shp3,
                                                  s.shp4,
                                                  s.shp5,
                                                  s.shp6,
                                                  s.shp7,
                                                  s.fraSchedel,
                                                  s.lblLetters2,
                                                  s.lblScore1,
                                                  s.lblScore2,
                                                  s.lblScore3,
                                                  s.lblAantalGewonnen,
                                                  s.lblAantalVerloren,
                                                  s.lblWoord,
                                                  s.lblWoord2,
                                                  s.cmdKiezen})
        QVERIFY2(!w->isHidden(), qPrintable(w->objectName()));
    for (const QWidget* w : QList<const QWidget*>{s.lblAntwoord, s.lblAntwoord2, s.lblNieuw,
                                                  s.imgSchedel, s.lblVerloren, s.picVerloren})
        QVERIFY(w->isHidden());
    QCOMPARE(s.lblScore2->caption(), QString("JUIST :"));
    QCOMPARE(s.lblScore3->caption(), QString("FOUT :"));
    QCOMPARE(s.lblAantalGewonnen->caption(), QString("0"));
    QCOMPARE(s.cmdLetter[25]->text(), QString("Z"));
    // Focus lands on cmdKiezen, not on a letter button.
    QCOMPARE(s.focusWidget(), s.cmdKiezen);
    // The draw picks item Int(r x N) + 1.
    for (auto [draw, word] : {std::pair{0.0, "AARDBEI"}, {0.5, "CIRCUS"}, {0.99, "ZEBRA"}}) {
        // Worked draws with N = 3: 0.0 gives Int(0)+1 = 1, AARDBEI; 0.5 gives Int(1.5)+1 = 2,
        // CIRCUS; 0.99 gives Int(2.97)+1 = 3, ZEBRA.
        Game4Fixture g(wordList({"aardbei", "circus", "zebra"}));
        QCOMPARE(g.start(draw).woord(), QString(word));
    }
}

void Game4ScreenTest::eyesLoadedAtEveryWordAndCycled() {
    Game4Fixture f;
    auto& s = f.start();
    QVERIFY(s.txtAnimGif().endsWith("Beeld2/ogen.gif"));
    QCOMPARE(s.imgAnimGif.count(), 9);
    QCOMPARE(media::TotaalFrames, 8);
    QVERIFY(s.tmrAnimGif->isEnabled());
    QCOMPARE(s.tmrAnimGif->interval(), 900);
    QCOMPARE(s.frameNr(), 0);
    // The first frame shows alone; the timer brings the others in turn.
    s.imgAnimGif.forEach([](int i, ui::Image* img) { QCOMPARE(img->isHidden(), i != 0); });
    // One tick moves frameNr from 0 to 1, hides frame 0, shows frame 1 and drops the interval from
    // 900 to 450 ms.
    s.tmrAnimGif_Timer();
    QCOMPARE(s.frameNr(), 1);
    QVERIFY(s.imgAnimGif[0]->isHidden());
    QVERIFY(!s.imgAnimGif[1]->isHidden());
    QCOMPARE(s.tmrAnimGif->interval(), 450);

    f.typeAll("kastel");
    f.wonTicks(1);
    f.newWord();
    // A new word reloads the eyes, so the count stays 9 instead of growing, and playback restarts
    // at frame 0.
    QCOMPARE(s.imgAnimGif.count(), 9);  // loaded again, not added to
    QCOMPARE(s.frameNr(), 0);
    QVERIFY(!s.imgAnimGif[0]->isHidden());
}

void Game4ScreenTest::eyesJumpBetweenNinePlaces_data() {
    QTest::addColumn<double>("draw");
    QTest::addColumn<QPoint>("place");
    const QList<QPoint> table{{4080, 240}, {7680, 1560}, {5280, 960},  {10560, 1320}, {6600, 240},
                              {4800, 960}, {8520, 240},  {5760, 1560}, {9600, 600}};
    // Each row draws the midpoint of its ninth: n = 5 gives 4.5/9 = 0.5, which picks table[4],
    // (6600, 240). The two extra rows check that draws 0.0 and 0.9999 still land on the first and
    // last place.
    for (int n = 1; n <= 9; ++n) QTest::addRow("n = %d", n) << (n - 1 + 0.5) / 9 << table[n - 1];
    QTest::newRow("draw 0") << 0.0 << table[0];
    QTest::newRow("draw just under 1") << 0.9999 << table[8];
}

void Game4ScreenTest::eyesJumpBetweenNinePlaces() {
    QFETCH(double, draw);
    QFETCH(QPoint, place);
    Game4Fixture f;
    auto& s = f.start();
    QVERIFY(s.tmrAnimGif2->isEnabled());
    QCOMPARE(s.tmrAnimGif2->interval(), 600);
    // The draw is queued before the slot is called directly, so that jump uses it.
    f.fx.random.draws = {draw};
    s.tmrAnimGif2_Timer();
    QCOMPARE(ui::twips(s.fraSchedel).topLeft(), place);
}

void Game4ScreenTest::missingEyesToldOnceAndStillJumping() {
    // With false, the start below finds no ogen.gif, so the eyes must come from the screen itself.
    Game4Fixture f(wordList({"kasteel"}), false);
    auto& s = f.start();
    QCOMPARE(f.events.size(), 1);
    QVERIFY(f.events[0].startsWith("box Het bestand 'ogen.gif' ontbreekt.\r\n"));
    QVERIFY(f.events[0].contains(QDir::toNativeSeparators(s.txtAnimGif())));
    QVERIFY(!s.tmrAnimGif->isEnabled());
    // Without the file only one image remains, the picture stored with the screen, and the frame
    // timer stays off.
    QCOMPARE(s.imgAnimGif.count(), 1);
    QVERIFY(!s.imgAnimGif[0]->picture().isNull());  // the eyes stored with the screen
    f.typeAll("kastel");
    f.wonTicks(1);
    f.newWord();
    QVERIFY(s.spelen());
    // A whole won round and a new word later there is still only the first box: the missing file
    // is told once.
    QCOMPARE(f.fx.dialogs.boxes.size(), 1);
    f.fx.random.draws = {0.5};
    s.tmrAnimGif2_Timer();
    // The jump still runs on the single image: draw 0.5 gives Int(0.5 x 9)+1 = 5, the fifth place.
    QCOMPARE(ui::twips(s.fraSchedel).topLeft(), QPoint(6600, 240));
}

void Game4ScreenTest::lostAnimationDancesOverTheFire() {
    Game4Fixture f;
    auto& s = f.start();
    f.typeAll("bcdfgh");
    QVERIFY(!s.mnuStart->isEnabled());
    // The first tick, and every change of the animation after it: a flicker colour, then a
    // lost-round picture: 1 and 6 give pic6. Between changes, the screen stays as it is.
    constexpr int perChange = game4::frmRaadwoord4::kTikkenPerWissel;
    // Each pair is the picture draw and the index in s.pic it should pick: n = 1 (draw 0.0) gives
    // pic[4], and n = 2 to 5 give pic[0] to pic[3].
    const QList<std::pair<double, int>> pictures{
        {0.0, 4}, {1.5 / 6, 0}, {2.5 / 6, 1}, {3.5 / 6, 2}, {4.5 / 6, 3}};
    for (auto [draw, picture] : pictures) {
        // The first draw sets the flicker colour and the second chooses the picture.
        f.fx.random.draws = {0.0, draw};
        f.lostTicks(1);
        QCOMPARE(s.picVerloren->picture(), s.pic[picture]->picture());
        // Between changes the queued draws would pick pic[4] (n = 6). So an unchanged picture in
        // rows 2 to 5 shows that the ticks between changes redraw nothing.
        f.fx.random.draws = {5.5 / 6, 5.5 / 6};
        f.lostTicks(perChange - 1);
        QCOMPARE(s.picVerloren->picture(), s.pic[picture]->picture());
    }
    QVERIFY(s.mnuStart->isEnabled());
    QCOMPARE(s.lblVerloren->caption(), QString("je hebt verloren !"));
    QVERIFY(!s.lblNieuw->isHidden());
    QVERIFY(!s.imgSchedel->isHidden());
    QVERIFY(s.tmrVuur->isEnabled());
    QCOMPARE(s.tmrVuur->interval(), game4::frmRaadwoord4::kWisselMs);

    // The middle flame jumps to and fro over the other two.
    const int left = ui::twips(s.picVuur2).left();
    s.tmrVuur_Timer();
    // The middle flame only alternates between 960 and 2040 twips, whichever it started at.
    QCOMPARE(ui::twips(s.picVuur2).left(), left == 960 ? 2040 : 960);
    s.tmrVuur_Timer();
    QCOMPARE(ui::twips(s.picVuur2).left(), left);

    QVERIFY(s.tmrVerloren->isEnabled());
    // After the five changes, one more tick stops tmrVerloren and clears the lost-round view.
    f.lostTicks(1);
    QVERIFY(!s.tmrVerloren->isEnabled());
    for (const QWidget* w : {s.picVerloren, s.picVuur1, s.picVuur2, s.picVuur3})
        QVERIFY(w->isHidden());
    QVERIFY(s.lblVerloren->isHidden());
    // The word label is emptied, while lblAntwoord keeps the answer on screen.
    QCOMPARE(s.lblWoord->caption(), QString());
    QCOMPARE(s.lblAntwoord->caption(), QString("KASTEEL"));
    QVERIFY(!s.lblAntwoord->isHidden());
    for (const ui::CommandButton* b : s.cmdLetter)
        QVERIFY(!b->isHidden() && !b->isEnabled() && b->backColor() == kZwart);
}

void Game4ScreenTest::newWordDuringTheLostAnimationKeepsTheWord() {
    Game4Fixture f;
    auto& s = f.start();
    f.typeAll("bcdfgh");
    f.lostTicks(30);
    f.newWord();
    // A new word in mid-animation stops every round-end timer, not only the lost one.
    for (const ui::Timer* t : {s.tmrVerloren, s.tmrVuur, s.tmrGewonnen}) QVERIFY(!t->isEnabled());
    for (const QWidget* w : {s.picVerloren, s.picVuur1, s.picVuur2, s.picVuur3})
        QVERIFY(w->isHidden());
    QVERIFY(s.lblVerloren->isHidden());
    QVERIFY(s.lblAntwoord->isHidden());
    QVERIFY(s.spelen());
    f.type('s');
    QCOMPARE(s.lblWoord->caption(), QString(" -  - S -  -  -  - "));
    for (const ui::CommandButton* b : s.cmdLetter) {
        QVERIFY(b->isEnabled());
        // Index 18 is 'S' - 'A', the one letter just typed, so its button alone is hidden.
        QCOMPARE(b->isHidden(), b == s.cmdLetter[18]);
    }
}

void Game4ScreenTest::flickerColours_data() {
    QTest::addColumn<double>("draw");
    QTest::addColumn<QColor>("colour");
    const QList<QColor> colours{{0xFF, 0x00, 0xFF}, {0x70, 0x70, 0xFF}, {0xFF, 0x00, 0x00},
                                {0x00, 0xFF, 0x00}, {0x00, 0xFF, 0xFF}, {0xFF, 0xFF, 0x00}};
    // Draws are the midpoints of each sixth: n = 3 gives 2.5/6, which picks red. The same draw
    // must colour lblWoord after a win and lblVerloren after a loss.
    for (int n = 1; n <= 6; ++n) QTest::addRow("n = %d", n) << (n - 0.5) / 6 << colours[n - 1];
}

void Game4ScreenTest::flickerColours() {
    QFETCH(double, draw);
    QFETCH(QColor, colour);
    Game4Fixture f;
    auto& s = f.start();
    f.typeAll("kastel");
    f.fx.random.draws = {draw};
    f.wonTicks(1);
    QCOMPARE(s.lblWoord->foreColor(), colour);
    f.newWord();
    f.typeAll("bcdfgh");
    f.fx.random.draws = {draw};
    f.lostTicks(1);
    QCOMPARE(s.lblVerloren->foreColor(), colour);
}

void Game4ScreenTest::missingOrEmptyListToldOnce_data() {
    QTest::addColumn<std::optional<QByteArray>>("list");
    QTest::addColumn<games::LijstFout>("fout");
    QTest::newRow("missing") << std::optional<QByteArray>() << games::LijstFout::Ontbreekt;
    QTest::newRow("empty") << std::optional<QByteArray>(QByteArray()) << games::LijstFout::Leeg;
    // A list of only blank lines and signs counts as empty, not as missing, because no line yields
    // a word.
    QTest::newRow("blank lines and signs only")
        << std::optional<QByteArray>("\r\n   \r\n--\r\n") << games::LijstFout::Leeg;
}

void Game4ScreenTest::missingOrEmptyListToldOnce() {
    QFETCH(std::optional<QByteArray>, list);
    QFETCH(games::LijstFout, fout);
    Game4Fixture f(list);
    auto& s = f.start();
    QCOMPARE(f.fx.dialogs.boxes.size(), 1);
    // The one wording of every game, with the place where the list is looked for.
    QCOMPARE(f.fx.dialogs.boxes[0].text,
             games::lijstMeldingTekst(fout, f.fx.paths.programFolder() + "/Data/G1woord1.dat"));
    QVERIFY(!s.spelen());
    QVERIFY(s.mnuStart->isEnabled());
    for (const ui::CommandButton* b : s.cmdLetter) QVERIFY(b->isHidden());
    // A key and a second new word while the list is still bad must not raise another box.
    f.type('a');
    f.newWord();
    QCOMPARE(f.fx.dialogs.boxes.size(), 1);
    // Once the list is there, the next word plays.
    f.fx.paths.writeProgramFile("Data/G1woord1.dat", wordList({"kasteel"}));
    f.newWord();
    QVERIFY(s.spelen());
    QCOMPARE(s.woord(), QString("KASTEEL"));
}

void Game4ScreenTest::buttonUnderThePointerLightsUp() {
    Game4Fixture f;
    auto& s = f.start();
    // Index 3 is D. Only the hovered button turns pink, and moving onto the canvas returns it to
    // yellow.
    hover(s.cmdLetter[3]);
    for (int i = 0; i < 26; ++i)
        QCOMPARE(s.cmdLetter[i]->backColor(), i == 3 ? QColor(0xFF, 0xC0, 0xFF) : kGeel);
    hover(s.canvas());
    QCOMPARE(s.cmdLetter[3]->backColor(), kGeel);
}

void Game4ScreenTest::musicAndAfsluiten() {
    Game4Fixture f;
    auto& s = f.start();
    // The music item only toggles music through fx.menu. The round keeps playing.
    s.mnuMuziek->trigger();
    QCOMPARE(f.fx.menu.musicToggles, 1);
    QVERIFY(s.spelen());
    QSignalSpy unloaded(&s, &ui::Screen::unloaded);
    // Sluiten shows the menu once and emits unloaded once, which also stops the eye-jump timer.
    s.mnuSluiten->trigger();
    QCOMPARE(f.fx.menu.shown, 1);
    QCOMPARE(unloaded.size(), 1);
    QVERIFY(!s.tmrAnimGif2->isEnabled());
}

QTEST_MAIN(Game4ScreenTest)
#include "tst_game4_screen.moc"

// The end text names the items the menu really has, and the skull does what its tip says.
void Game4ScreenTest::endOfRoundNamesTheMenuItemsAndTheSkullOpensTheMenu() {
    Game4Fixture f;
    auto& s = f.start();
    // The window must be exposed so the click reaches imgSchedel and the menu can actually appear.
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    f.typeAll("kastel");
    f.wonTicks(1);
    QVERIFY(s.imgSchedel->isVisible() && s.lblNieuw->isVisible());
    QCOMPARE(s.lblNieuw->caption(), QString("kies in het Menu voor 'Nieuw woord' of 'Afsluiten'"));
    // The end text is checked against the live items of the first menu in the menu bar, not
    // against fixed strings alone.
    QMenu* menu = s.menuBar()->actions().first()->menu();
    QStringList items;
    for (QAction* a : menu->actions()) items << a->text();
    QVERIFY(items.contains("Nieuw woord") && items.contains("Afsluiten"));
    QCOMPARE(s.imgSchedel->toolTip(), QString(" Klik hier om het Menu te openen "));

    QVERIFY(!menu->isVisible());
    QTest::mouseClick(s.imgSchedel, Qt::LeftButton);
    // QTRY_VERIFY polls, since the menu opens through later events rather than during the click.
    QTRY_VERIFY(menu->isVisible());
    // Closing the popup keeps an open menu from outlasting the test.
    menu->close();
}
