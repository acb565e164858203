/*
 * Plays game 6 through its screen: the opening state, finding and losing words, the gallows,
 * series of several words, missing or broken word lists, the points box, closing, the ghost
 * animation and a missing picture. Game6Fixture's kies queues a draw and triggers a level's menu
 * item, volgende queues the draw for the next word, and answer queues dialog replies; each must be
 * queued before the click that uses it. The fixture records sounds played and boxes shown in
 * order, and many checks compare that record whole.
 */
#include <QMenuBar>

#include "Game6Fixture.h"
#include "games/game6/frmScore1.h"
#include "media/TextFile.h"

using namespace game6test;

class Game6SeriesTest : public QObject {
    Q_OBJECT
private slots:
    void screenMenuAndOpening();
    void firstWordWithoutWrongLetterOffersScoreBoard();
    void sixteenPointsMakesNoOffer();
    void upperCaseIsFound();
    void wrongLettersBuildGallowsOneStageAtATime();
    void lostAfterTwoFoundEndsSeriesAndChecks();
    void lostWordBlinksThenFreesNieuwWoord();
    void unplayableLinesArePassedOver();
    void missingOrShortListStartsNoSeries_data();
    void missingOrShortListStartsNoSeries();
    void listGoneMidSeriesEndsThroughTheCheck();
    void oneWordIsEnoughForASeries();
    void pointsTableMusicAndAfsluiten();
    void ghostsFromTheFirstWordOn();
    void missingGhostsLeaveTheGameGoing();
    void missingPictureNamedOnce();
};

void Game6SeriesTest::screenMenuAndOpening() {
    Game6Fixture f;
    auto& s = f.open();
    // The five gallows stages share one place and size, so the gallows never jumps.
    for (ui::Image* stap : s.imgGalg) QCOMPARE(ui::twips(stap), QRect(2880, 1200, 1695, 6075));

    QVERIFY(s.imgGalgje->isVisible());
    QCOMPARE(s.lblMenu->caption(), QString("Maak je keuze bij 'Nieuw woord' in het menu."));
    // tmrMenu alternates the menu hint between red and blue; each call to its handler is one step.
    QVERIFY(s.tmrMenu->isRunning());
    QCOMPARE(f.zichtbareLetters(), 0);
    QVERIFY(!s.fraGeesten->isVisible());
    QVERIFY(!s.imgGalg1->isVisible());
    QCOMPARE(s.naam(), QString("Nina"));
    const QColor rood(0xFF, 0, 0), blauw(0, 0, 0xC0);
    s.tmrMenu_Timer();
    QCOMPARE(s.lblMenu->foreColor(), rood);
    s.tmrMenu_Timer();
    QCOMPARE(s.lblMenu->foreColor(), blauw);
}

void Game6SeriesTest::firstWordWithoutWrongLetterOffersScoreBoard() {
    Game6Fixture f;
    auto& s = f.open();
    f.kies(1, 0);  // banaan
    QVERIFY(!s.imgGalgje->isVisible());
    QVERIFY(!s.tmrMenu->isRunning());
    QVERIFY(!f.nieuwWoordZichtbaar());
    // Each letter shows as a red dash until one is found; from then on the word shows in blue.
    QCOMPARE(s.lblWoord->caption(), QString("------"));
    QCOMPARE(s.lblWoord->foreColor(), QColor(0xFF, 0, 0));
    QCOMPARE(s.lblNiveau->caption(), QString("6"));
    QCOMPARE(s.lblWoorden->caption(), QString("1"));
    QCOMPARE(s.lblKansen->caption(), QString("5"));
    QCOMPARE(s.lblScore->caption(), QString("0"));
    // All 26 letter pictures are visible and enabled.
    QCOMPARE(f.zichtbareLetters(), 26);
    QVERIFY(s.fraGeesten->isVisible());
    // "letters" follows the length, further right for a longer number.
    const int achterZes = ui::twips(s.lblNiveau3).left();
    // 9840 + 200 + 150 is the least left edge accepted for a one-digit length; the 10-letter check
    // later asks for + 300.
    QVERIFY(achterZes > 9840 + 200 + 150);

    f.click('a');  // twice in the word, one click
    QCOMPARE(s.lblWoord->caption(), QString("-a-aa-"));
    QCOMPARE(s.lblWoord->foreColor(), QColor(0, 0, 0xC0));
    // The clicked letter's picture is hidden, so it cannot be clicked again.
    QVERIFY(!s.imgLetter[0]->isVisible());
    QCOMPARE(s.lblScore->caption(), QString("0"));  // a letter earns nothing by itself

    // Two No answers: no new word, and no check of the board.
    f.answer({ui::vbNo, ui::vbNo});
    f.clickAll("bn");
    QCOMPARE(f.events,
             QStringList({"play FANFARE-geluid", "box " + kGevonden, "box " + kResultaat}));
    QCOMPARE(f.fx.dialogs.boxes[0].text,
             QString("Wil je verder gaan met een nieuw woord\r\nmet HETZELFDE AANTAL letters ?"));
    QCOMPARE(f.fx.dialogs.boxes[1].text,
             QString("Bravo ! Je behaalde 21 punten.\r\n\r\nWil je deze score controleren op het "
                     "scorebord ?"));
    // 16 for six letters plus 5 for no wrong letter gives 21; scoreNu keeps the word's 16 alone.
    QCOMPARE(s.lblScore->caption(), QString("21"));
    QCOMPARE(s.scoreNu(), 16);
    QCOMPARE(s.lblResultaat->caption(), kKiesInMenu);
    QCOMPARE(s.lblResultaat2->caption(), QString());
    QVERIFY(!s.lblScore->isVisible());
    QVERIFY(!s.lblWoord->isVisible());
    QVERIFY(s.imgGalgje2->isVisible());
    QCOMPARE(f.zichtbareLetters(), 0);
    QVERIFY(f.nieuwWoordZichtbaar());
    QVERIFY(f.nieuwWoordAan());
    // Declining the check writes no score file.
    QVERIFY(!QFile::exists(f.scoPath()));
}

void Game6SeriesTest::sixteenPointsMakesNoOffer() {
    Game6Fixture f;
    auto& s = f.open();
    f.kies(1, 1);  // kermis
    f.answer({ui::vbNo});
    // x and y are wrong, leaving three chances, so the word earns 16 with no extra.
    f.clickAll("xyker");
    f.clickAll("mi");
    // No sound and no box until the last letter is found.
    QVERIFY(f.events.isEmpty());
    f.clickAll("s");
    QCOMPARE(s.lblScore->caption(), QString("16"));
    // Only the go-on question: 16 is too low for the offer to check the board.
    QCOMPARE(f.fx.dialogs.boxes.size(), 1);
    QVERIFY(f.nieuwWoordZichtbaar());
    QVERIFY(f.nieuwWoordAan());
    // A new series at once.
    f.kies(1, 0);
    QCOMPARE(s.lblWoorden->caption(), QString("1"));
    QCOMPARE(s.lblScore->caption(), QString("0"));
}

void Game6SeriesTest::upperCaseIsFound() {
    Game6Fixture f;
    auto& s = f.open();
    f.kies(1, 2);  // "Tomaat" read as "tomaat"
    // The list's capital is lowered when read, so the clicks match.
    QCOMPARE(s.woord(), QString("tomaat"));
    f.clickAll("tma");
    QCOMPARE(s.lblWoord->caption(), QString("tomaat").replace('o', '-'));
    f.click('o');
    QCOMPARE(f.events.first(), QString("play FANFARE-geluid"));
}

void Game6SeriesTest::wrongLettersBuildGallowsOneStageAtATime() {
    Game6Fixture f;
    auto& s = f.open();
    f.kies(1, 0);
    for (int fout = 1; fout <= 4; ++fout) {
        // q, r, s and t are not in banaan.
        f.click(QChar(u'p' + fout));
        QCOMPARE(s.lblKansen->caption(), QString::number(5 - fout));
        // Exactly one stage shows at a time, the one for the number of wrong letters so far.
        QCOMPARE(f.zichtbareGalg(), 1);
        QVERIFY(s.imgGalg[fout - 1]->isVisible());
    }
    // No sound plays while chances remain.
    QVERIFY(f.fx.sound.played.isEmpty());
    // A right letter changes nothing of the gallows.
    f.click('b');
    QCOMPARE(s.lblKansen->caption(), QString("1"));
    QVERIFY(s.imgGalg[3]->isVisible());
}

void Game6SeriesTest::lostAfterTwoFoundEndsSeriesAndChecks() {
    Game6Fixture f;
    f.writeSco(lageScores());
    auto& s = f.open();
    f.kies(1, 0);
    // Queues kermis for the second word before the click that finishes the first.
    f.volgende(1, 1);
    // Yes to going on: the next word follows at once, with chances, letters and result lines
    // reset.
    f.answer({ui::vbYes});
    f.clickAll("ban");  // 21
    QCOMPARE(s.lblWoorden->caption(), QString("2"));
    QVERIFY(s.lblScore->isVisible());
    QVERIFY(s.lblWoord->isVisible());
    QCOMPARE(s.lblKansen->caption(), QString("5"));
    QCOMPARE(s.lblResultaat->caption(), QString());
    QCOMPARE(f.zichtbareLetters(), 26);
    QVERIFY(!s.imgGalgje2->isVisible());
    f.volgende(1, 0);
    f.answer({ui::vbYes});
    // z is wrong, so kermis gives 16 + 4 for four chances left, on top of the 21 already earned.
    f.clickAll("zkermis");  // 16 + 21 + 4 = 41
    QCOMPARE(s.lblScore->caption(), QString("41"));
    QCOMPARE(s.lblWoorden->caption(), QString("3"));
    QVERIFY(s.doorgaan());

    f.events.clear();
    // After a loss the only question is whether to enter the score, answered Yes here.
    f.answer({ui::vbYes});  // add to the board
    // Five wrong letters lose banaan.
    f.clickAll("cdefg");
    QCOMPARE(f.events, QStringList({"play MANWAH-geluid", "box " + kPrima}));
    QCOMPARE(s.lblResultaat->caption(), QString("Sorry ! Je hebt het woord NIET gevonden !"));
    QCOMPARE(s.lblResultaat2->caption(), QString("Het woord dat we zochten, was : banaan"));
    // tmrFlash blinks the two result lines.
    QVERIFY(s.tmrFlash->isRunning());
    QVERIFY(!s.doorgaan());
    QVERIFY(!s.lblScore->isVisible());
    // The series went in with W = 3 and its score; the lowest row is gone.
    const auto rows = f.readSco();
    QCOMPARE(rows.size(), 5);
    QCOMPARE(rows[0], (games::ScoreRecord{"Nina", {3, 6, 41}}));
    QCOMPARE(rows[4].score(game6::kScoreIndeling), 4.0);
    // The table is shown, the game waits hidden with its timers running.
    QVERIFY(s.scorebord());
    QVERIFY(s.scorebord()->isVisible());
    // Nina finds her new row at once: it is marked, at the top.
    QVERIFY(s.scorebord()->nieuweRij->isVisible());
    // The marker covers the centre of the top name.
    QVERIFY(
        ui::twips(s.scorebord()->nieuweRij).contains(ui::twips(s.scorebord()->namen[0]).center()));
    QVERIFY(!s.isVisible());
    QVERIFY(s.tmrFlash->isRunning());
    QVERIFY(f.nieuwWoordZichtbaar());
    s.scorebord()->cmdSluiten_Click();
    QVERIFY(s.isVisible());

    // Five more flash steps end the blinking and free Nieuw woord, so a new length can be chosen.
    for (int i = 0; i < 5; ++i) s.tmrFlash_Timer();
    // Level 5 is 10 letters; schoolbord starts a fresh series.
    f.kies(5, 1);
    QCOMPARE(s.lblWoorden->caption(), QString("1"));
    QCOMPARE(s.lblScore->caption(), QString("0"));
    QCOMPARE(s.lblNiveau->caption(), QString("10"));
    // The two-digit length moves the label further right than for 6.
    QVERIFY(ui::twips(s.lblNiveau3).left() > 9840 + 200 + 300);
}

void Game6SeriesTest::lostWordBlinksThenFreesNieuwWoord() {
    Game6Fixture f;
    auto& s = f.open();
    f.kies(1, 0);
    // With no score file, 0 still goes through the check and is told that it is not high enough.
    f.clickAll("cdefg");  // no file: 0 beats nothing
    QCOMPARE(f.events, QStringList({"play MANWAH-geluid", "box " + kSorry}));
    QCOMPARE(f.fx.dialogs.boxes.last().text,
             QString("Je score van 0 punten was helaas\r\n\r\nNIET HOOG GENOEG\r\n\r\nom toe te "
                     "voegen aan het scorebord."));
    QVERIFY(!s.scorebord());
    QVERIFY(!QFile::exists(f.scoPath()));
    QCOMPARE(s.lblKansen->caption(), QString("0"));
    QVERIFY(s.imgGalg[4]->isVisible());
    QVERIFY(f.nieuwWoordZichtbaar());
    // Nieuw woord shows but stays disabled while the result blinks.
    QVERIFY(!f.nieuwWoordAan());

    const QColor rood(0xFF, 0, 0), blauwgroen(0, 0x80, 0x80);
    // The first step ran at once.
    QCOMPARE(s.lblResultaat->foreColor(), blauwgroen);
    QCOMPARE(s.lblResultaat2->foreColor(), rood);
    s.tmrFlash_Timer();
    QCOMPARE(s.lblResultaat->foreColor(), rood);
    QCOMPARE(s.lblResultaat2->foreColor(), blauwgroen);
    for (int i = 0; i < 3; ++i) s.tmrFlash_Timer();
    QVERIFY(s.tmrFlash->isRunning());
    QVERIFY(!f.nieuwWoordAan());
    // After six steps the timer stops, the menu hint returns in red and the second line hides.
    s.tmrFlash_Timer();  // the sixth step
    QVERIFY(!s.tmrFlash->isRunning());
    QCOMPARE(s.lblResultaat->caption(), kKiesInMenu);
    QCOMPARE(s.lblResultaat->foreColor(), rood);
    QVERIFY(!s.lblResultaat2->isVisible());
    QVERIFY(f.nieuwWoordAan());
}

// A blank, a hyphen or a wrong length could never be finished: such lines are passed over, so
// no drawn word ends a series.
void Game6SeriesTest::unplayableLinesArePassedOver() {
    Game6Fixture f;
    auto& s = f.open();
    // drawFor(3, 225) picks the fourth playable word; the two unplayable lines are skipped, so
    // that word is appels.
    f.kies(1, 3);
    QCOMPARE(s.woord(), QString("appels"));
    QCOMPARE(s.lblWoord->caption(), QString("------"));
    f.answer({ui::vbNo});
    f.clickAll("apels");
    QCOMPARE(f.events.first(), QString("play FANFARE-geluid"));
}

void Game6SeriesTest::missingOrShortListStartsNoSeries_data() {
    QTest::addColumn<QByteArray>("list");  // "<geen>": no file
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << QByteArray("<geen>") << "Het bestand 'G6woord3.dat' ontbreekt.";
    QTest::newRow("no line of 8 letters a to z")
        << QByteArray("appel\r\n12345678\r\nt-shirts\r\n\xe9\xe9nhoorn\r\n\r\n")
        << "Het bestand 'G6woord3.dat' bevat geen woorden.";
    QTest::newRow("empty") << QByteArray() << "Het bestand 'G6woord3.dat' bevat geen woorden.";
    // "<groot>" stands for a file one byte over media::kLargestTextFile, reported as too large
    // instead of being read.
    QTest::newRow("too large") << QByteArray("<groot>")
                               << "Het bestand 'G6woord3.dat' is te groot: zo groot is geen lijst "
                                  "met woorden.";
}

void Game6SeriesTest::missingOrShortListStartsNoSeries() {
    QFETCH(QByteArray, list);
    Game6Fixture f;
    QFETCH(QString, message);
    if (list == "<groot>") {
        // The file is written empty and then enlarged.
        QFile groot(f.fx.paths.writeProgramFile("Data/G6woord3.dat", {}));
        QVERIFY(groot.resize(media::kLargestTextFile + 1));
    } else if (list != "<geen>") {
        f.fx.paths.writeProgramFile("Data/G6woord3.dat", list);
    }
    auto& s = f.open();
    // Level 3 is the 8-letter list G6woord3.dat.
    f.kies(3, 0);
    QCOMPARE(f.fx.dialogs.boxes.size(), 1);
    // The message names the path the program searched, with native separators.
    QVERIFY2(f.fx.dialogs.boxes[0].text.startsWith(
                 message +
                 "\r\nHet programma zoekt het hier :"
                 "\r\n" +
                 QDir::toNativeSeparators(f.fx.paths.programFolder()) + "/Data/G6woord3.dat"),
             qPrintable(f.fx.dialogs.boxes[0].text));
    QCOMPARE(f.fx.dialogs.boxes[0].icon, ui::MsgIcon::Exclamation);
    // The opening screen, the menu hint and its timer stay as they were.
    QVERIFY(s.imgGalgje->isVisible());
    QVERIFY(s.lblMenu->isVisible());
    QVERIFY(s.tmrMenu->isRunning());
    QCOMPARE(f.zichtbareLetters(), 0);
    QVERIFY(!s.lblWoord->isVisible());
    QVERIFY(f.nieuwWoordZichtbaar());
    QVERIFY(f.nieuwWoordAan());
    // Another length plays.
    f.kies(1, 0);
    QCOMPARE(s.lblWoord->caption(), QString("------"));
    QCOMPARE(f.zichtbareLetters(), 26);
    // A series ended stays as it stands when the broken length is chosen again.
    f.answer({ui::vbNo, ui::vbNo});
    f.clickAll("ban");
    const QStringList gezien = f.events;
    f.kies(3, 0);
    // Choosing the broken length again adds only its box; the ended series keeps its result line.
    QCOMPARE(f.events.size(), gezien.size() + 1);
    QCOMPARE(s.lblResultaat->caption(), kKiesInMenu);
    QVERIFY(!s.lblMenu->isVisible());
    QVERIFY(f.nieuwWoordZichtbaar() && f.nieuwWoordAan());
}

// The list goes missing between two words of a series: the series ends with its points
// through the top-5 check, as after Nee.
void Game6SeriesTest::listGoneMidSeriesEndsThroughTheCheck() {
    Game6Fixture f;
    f.writeSco(lageScores());
    auto& s = f.open();
    f.kies(1, 0);
    // The list is removed after the first word is drawn, so only the next draw finds it missing.
    QVERIFY(QFile::remove(f.fx.paths.programFolder() + "/Data/G6woord1.dat"));
    // The missing-list box comes between these two answers.
    f.answer({ui::vbYes, ui::vbYes});  // go on; add to the table
    f.clickAll("ban");                 // banaan, 21
    // After the fanfare: the found box, the missing-list box titled Raadwoord, then the high-score
    // box.
    QCOMPARE(f.events.mid(1), QStringList({"box " + kGevonden, "box Raadwoord", "box " + kPrima}));
    QVERIFY(f.fx.dialogs.boxes[1].text.startsWith("Het bestand 'G6woord1.dat' ontbreekt."));
    // 21 heads the board, above the five low rows.
    QCOMPARE(f.readSco().first(), (games::ScoreRecord{"Nina", {1, 6, 21}}));
    QVERIFY(s.scorebord());
    QVERIFY(!s.doorgaan());
    QVERIFY(f.nieuwWoordZichtbaar() && f.nieuwWoordAan());
}

// The list's count is a cap: a list of one word plays, and the series goes on with it.
void Game6SeriesTest::oneWordIsEnoughForASeries() {
    Game6Fixture f;
    // olifant has seven letters, so at 8 letters only APPELBOL plays.
    f.fx.paths.writeProgramFile("Data/G6woord3.dat", "olifant\r\nAPPELBOL\r\n");
    auto& s = f.open();
    // The draw for item 449 of 450 still yields the one playable word, with no box shown.
    f.kies(3, 449);
    QVERIFY(f.fx.dialogs.boxes.isEmpty());
    QCOMPARE(s.woord(), QString("appelbol"));
    f.answer({ui::vbYes});
    f.volgende(3, 0);
    // Finishing it brings the same word back as W = 2, masked afresh.
    f.clickAll("apelbo");
    QCOMPARE(s.lblWoorden->caption(), QString("2"));
    QCOMPARE(s.woord(), QString("appelbol"));
    QCOMPARE(s.lblWoord->caption(), QString("--------"));
}

void Game6SeriesTest::pointsTableMusicAndAfsluiten() {
    Game6Fixture f;
    auto& s = f.open();
    f.kies(1, 0);
    // The points box opens mid-word and leaves the word as it was.
    s.mnuPunten->trigger();
    const auto box = f.fx.dialogs.boxes.last();
    QCOMPARE(box.title, QString("  DE PUNTENVERDELING OP HET SCOREBORD."));
    QCOMPARE(box.buttons, ui::MsgButtons::Ok);
    QVERIFY(box.text.startsWith("Voor elk juist woord krijg je als punten"));
    QCOMPARE(s.lblWoord->caption(), QString("------"));
    s.mnuMuziek->trigger();
    // The music item toggles once through the shared menu.
    QCOMPARE(f.fx.menu.musicToggles, 1);
    QSignalSpy unloaded(&s, &ui::Screen::unloaded);
    s.mnuSluiten->trigger();
    // Closing shows the main menu once and unloads the screen, writing no score file.
    QCOMPARE(f.fx.menu.shown, 1);
    QCOMPARE(unloaded.size(), 1);
    QVERIFY(!QFile::exists(f.scoPath()));
}

void Game6SeriesTest::ghostsFromTheFirstWordOn() {
    Game6Fixture f;
    auto& s = f.open();
    // The ghosts only animate once a word is chosen.
    QVERIFY(!s.tmrAnimGif->isRunning());
    f.kies(1, 0);
    QVERIFY(s.fraGeesten->isVisible());
    // The gif's three frames last 10, 20 and 30 hundredths, so the timer interval follows the
    // frame shown: 100, then 200 ms.
    QCOMPARE(s.imgAnimGif.ubound(), 2);
    QVERIFY(s.tmrAnimGif->isRunning());
    QCOMPARE(s.tmrAnimGif->interval(), 100);
    QVERIFY(s.imgAnimGif[0]->isVisible());
    s.tmrAnimGif_Timer();
    // Each tick shows the next frame and hides the one before.
    QCOMPARE(s.FrameNr, 1);
    QVERIFY(s.imgAnimGif[1]->isVisible());
    QVERIFY(!s.imgAnimGif[0]->isVisible());
    QCOMPARE(s.tmrAnimGif->interval(), 200);
    // On through the word's end, and behind the table.
    f.answer({ui::vbNo, ui::vbNo});
    f.clickAll("ban");
    QVERIFY(s.tmrAnimGif->isRunning());
    s.mnuScores->trigger();
    QVERIFY(s.tmrAnimGif->isRunning());
    // From frame 1, two ticks reach frame 2 and wrap back to 0.
    s.tmrAnimGif_Timer();
    s.tmrAnimGif_Timer();
    QCOMPARE(s.FrameNr, 0);
    QVERIFY(s.imgAnimGif[0]->isVisibleTo(s.fraGeesten));
    // Only the two questions were shown; the ghosts added no box.
    QVERIFY(f.fx.dialogs.boxes.size() == 2);
}

void Game6SeriesTest::missingGhostsLeaveTheGameGoing() {
    Game6Fixture f;
    // Without the gif the loader reports once and the word still starts.
    QVERIFY(QFile::remove(f.fx.paths.programFolder() + "/Beeld2/spoken.gif"));
    auto& s = f.open();
    f.kies(1, 0);
    QCOMPARE(f.fx.dialogs.boxes.size(), 1);  // the loader's own message
    QVERIFY(!s.tmrAnimGif->isRunning());
    QCOMPARE(s.lblWoord->caption(), QString("------"));
    f.answer({ui::vbYes});
    f.volgende(1, 0);
    f.clickAll("ban");
    // Once per visit: the next word of the series says nothing more.
    QCOMPARE(f.fx.dialogs.boxes.size(), 2);
    QCOMPARE(s.lblWoord->caption(), QString("------"));
    QVERIFY(!s.tmrAnimGif->isRunning());
    f.answer({ui::vbNo, ui::vbNo});
    f.clickAll("ban");
    // Two banaan words without a wrong letter: 21 + 21 = 42.
    QCOMPARE(s.lblScore->caption(), QString("42"));
}

// A picture that cannot be read is named once, when the first series starts.
void Game6SeriesTest::missingPictureNamedOnce() {
    Game6Fixture f;
    // The picture is removed before the screen opens, and opening says nothing of it.
    QVERIFY(QFile::remove(f.fx.paths.programFolder() + "/Beeld/galg3d02.gif"));
    auto& s = f.open();
    QVERIFY(f.fx.dialogs.boxes.isEmpty());
    f.kies(1, 0);
    QCOMPARE(f.fx.dialogs.boxes.size(), 1);
    QVERIFY(f.fx.dialogs.boxes[0].text.contains(
        QDir::toNativeSeparators(f.fx.paths.programFolder() + "/Beeld/galg3d02.gif")));
    QCOMPARE(s.lblWoord->caption(), QString("------"));
    f.answer({ui::vbNo, ui::vbNo});
    f.clickAll("ban");
    f.kies(1, 0);
    // The missing-picture message plus the two questions; the second series does not name the
    // picture again.
    QCOMPARE(f.fx.dialogs.boxes.size(), 3);  // the continue and score-board questions only
}

QTEST_MAIN(Game6SeriesTest)
#include "tst_game6_series.moc"
