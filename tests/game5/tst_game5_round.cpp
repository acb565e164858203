/*
 * Plays whole rounds on frmRaadwoord5 through Game5Fixture, which writes both proverb lists, the
 * sounds, the fire animation and every picture. The values passed to open are the random draws
 * used in turn, and drawFor(n) makes a draw pick item n. The tests read the screen's controls,
 * score and fouten. Sound and box hooks record the order of events, so a test can check what the
 * screen already shows when a sound plays or a box opens. Files removed before open show how
 * missing lists, pictures or fire are reported.
 */
#include <QMenu>
#include <QMenuBar>

#include "Game5Fixture.h"

using namespace game5test;

namespace {

// This is the first item of the fixture's default easy list, so drawFor(1) on the easy level picks
// it.
const QString kEasy = QStringLiteral("de appel valt niet ver van de boom");
// The caption lblResultaat shows once a round has ended, whether won or lost.
const QString kKies = QStringLiteral("Kies in het menu voor 'Nieuw woord' of voor 'Afsluiten'");
// The title of the box shown when a round is lost.
const QString kOeps = QStringLiteral("OEPS ! HET SPREEKWOORD WERD NIET GEVONDEN !");

// Counts the letter buttons that can still be pressed. A used letter's button is hidden, as
// pointsPerOccurrenceAndOneOffPerWrongLetter checks for 'x'.
int visibleLetters(const game5::frmRaadwoord5& s) {
    return int(std::count_if(s.cmdLetter.begin(), s.cmdLetter.end(),
                             [](auto* b) { return b->isVisible() && b->isEnabled(); }));
}

// Visibility of each lblX mark in order; one more mark appears per wrong letter.
QList<bool> marks(const game5::frmRaadwoord5& s) {
    QList<bool> shown;
    for (auto* x : s.lblX) shown << x->isVisible();
    return shown;
}

// The marks expected after n wrong letters: the first n of 7 are shown. For example, n = 2 gives
// true, true and then five false.
QList<bool> firstShown(int n) {
    QList<bool> shown;
    for (int i = 0; i < 7; ++i) shown << (i < n);
    return shown;
}

}  // namespace

class Game5RoundTest : public QObject {
    Q_OBJECT
private slots:
    void startsOnTheEasyLevel();
    void letterButtonFacesByThrees();
    void openingViewBlinksUntilALevelIsChosen();
    void levelChoosesListAndStartsWithMask_data();
    void levelChoosesListAndStartsWithMask();
    void pointsPerOccurrenceAndOneOffPerWrongLetter();
    void gallowsStagesAndMarksBuildUp();
    void seventhWrongLetterMarksThenSoundThenBoxThenFire();
    void foundProverbSoundThenBlinkingThenMenu();
    void lastLetterIsNeverWrong();
    void boardHeights_data();
    void boardHeights();
    void scoreCarriesOverRoundsAndUnitResetsAtStart();
    void upperCaseInTheFileAndOnlyTheFirst135();
    void shortListDrawsAmongItsProverbs();
    void unrevealableCharactersAreGivenAway();
    void missingOrShortListReportedAndNoRoundStarts_data();
    void missingOrShortListReportedAndNoRoundStarts();
    void missingPictureReportedAndOnlyLeavingIsLeft();
    void fireBurnsAfterALossUntilTheNextRound();
    void missingFireReportedOnceAndTheGameGoesOn();
    void musicAndAfsluiten();
};

// Before any menu choice, niveau already reads "1".
void Game5RoundTest::startsOnTheEasyLevel() {
    Game5Fixture f;
    auto& s = f.open();
    QCOMPARE(s.niveau(), QString("1"));
}

// Every button shows its letter on a face coloured by threes, "a" to "c" first (their places:
// tst_letter_keys).
void Game5RoundTest::letterButtonFacesByThrees() {
    // There is one colour per group of three letters: i / 3 gives index 0 for 'a' to 'c', and 8
    // for 'y' and 'z' (i = 24 and 25).
    const QColor byThrees[] = {{0xC0, 0xFF, 0xC0}, {0xFF, 0xE0, 0xC0}, {0xFF, 0xC0, 0xC0},
                               {0xC0, 0xFF, 0xFF}, {0xC0, 0xC0, 0xFF}, {0xFF, 0xFF, 0xC0},
                               {0xFF, 0xC0, 0x80}, {0xC0, 0xC0, 0xC0}, {0xFF, 0xC0, 0xFF}};
    Game5Fixture f;
    auto& s = f.open();
    for (int i = 0; i < games::kLetterCount; ++i) {
        QCOMPARE(s.cmdLetter[i]->text(), QString(QChar('a' + i)));
        QCOMPARE(s.cmdLetter[i]->backColor(), byThrees[i / 3]);
    }
}

void Game5RoundTest::openingViewBlinksUntilALevelIsChosen() {
    Game5Fixture f;
    auto& s = f.open({drawFor(1)});
    QVERIFY(s.imgGalgje->isVisible());
    QCOMPARE(s.lblMenu->caption(), QString("Maak je keuze bij 'Nieuw woord' in het menu."));
    QVERIFY(s.tmrMenu->isEnabled());
    QCOMPARE(visibleLetters(s), 0);
    QVERIFY(!s.imgLetters->isVisible() && !s.lblWoord->isVisible() && !s.fraVuur->isVisible());
    for (auto* galg : s.imgGalg) QVERIFY(!galg->isVisible());

    // Each menu timer tick changes lblMenu's colour: yellow first, then pink.
    s.tmrMenu_Timer();
    QCOMPARE(s.lblMenu->foreColor(), QColor(0xFF, 0xFF, 0x00));
    s.tmrMenu_Timer();
    QCOMPARE(s.lblMenu->foreColor(), QColor(0xFF, 0xC0, 0xFF));

    // Triggering the QAction tests the menu connection as well as the slot. Once a round runs, the
    // level menu is off and the blinking stops.
    s.mnuGemakkelijk->trigger();
    QVERIFY(!s.imgGalgje->isVisible() && !s.lblMenu->isVisible());
    QVERIFY(!s.tmrMenu->isEnabled());
    QVERIFY(!s.mnuNiveau->isEnabled());
    QCOMPARE(visibleLetters(s), 26);
    // Stages 0 and 8 stand from the start; stages 1 to 7 wait for wrong letters.
    QVERIFY(s.imgGalg[0]->isVisible() && s.imgGalg[8]->isVisible());
    for (int i = 1; i <= 7; ++i) QVERIFY(!s.imgGalg[i]->isVisible());
    QCOMPARE(s.lblKansen->caption(), QString("7"));
    QCOMPARE(marks(s), firstShown(0));
    QCOMPARE(s.lblResultaat->caption(), QString("je zoekt dit spreekwoord"));
    QCOMPARE(s.lblWoord->foreColor(), QColor(0xFF, 0x00, 0x00));
    // Choosing a level seeds the random source once.
    QCOMPARE(f.fx.random.seeds, 1);

    // No second round while one is running.
    s.mnuMoeilijk_Click();
    // The running round keeps its easy proverb.
    QCOMPARE(s.spreekwoord(), kEasy);
}

void Game5RoundTest::levelChoosesListAndStartsWithMask_data() {
    QTest::addColumn<bool>("hard");
    QTest::addColumn<QString>("proverb");
    QTest::addColumn<QString>("mask");
    // Each letter becomes a dot, and blanks stay blanks.
    QTest::newRow("Gemakkelijk") << false << kEasy << ".. ..... .... .... ... ... .. ....";
    // The comma shows from the start; only the 53 letters are dots.
    QTest::newRow("Moeilijk, 65 characters")
        << true << kLang << "... ... ........ ... .. ... ... ......, ...... ... ... .. .. ....";
}

void Game5RoundTest::levelChoosesListAndStartsWithMask() {
    QFETCH(bool, hard);
    QFETCH(QString, proverb);
    QFETCH(QString, mask);
    Game5Fixture f;
    auto& s = f.open({drawFor(1)});
    (hard ? s.mnuMoeilijk : s.mnuGemakkelijk)->trigger();
    QCOMPARE(s.niveau(), QString(hard ? "2" : "1"));
    QCOMPARE(s.spreekwoord(), proverb);
    QCOMPARE(s.lblWoord->caption(), mask);
}

void Game5RoundTest::pointsPerOccurrenceAndOneOffPerWrongLetter() {
    // This proverb holds six e's and no x, k, q or p.
    Game5Fixture f({"zoveel hoofden, zoveel zinnen"});
    auto& s = f.open({drawFor(1)});
    s.mnuGemakkelijk_Click();
    QCOMPARE(s.lblScore3->caption(), QString("punten"));

    // 'x' is wrong with the score at 0, so the score drops below zero. Since |-1| is 1, the unit
    // reads "punt".
    f.click('x');  // wrong at 0
    QCOMPARE(f.score(), -1);
    QCOMPARE(s.lblScore3->caption(), QString("punt"));
    // Index 23 is 'x' ('a' + 23).
    QVERIFY(!s.cmdLetter[23]->isVisible());
    // Six e's give -1 + 6 = 5 points.
    f.click('e');  // six e's
    QCOMPARE(f.score(), 5);
    QCOMPARE(s.lblWoord->caption(), QString("...ee. .....e., ...ee. ....e."));
    // After the first letter, the mask turns from red to dark blue.
    QCOMPARE(s.lblWoord->foreColor(), QColor(0x00, 0x00, 0xC0));
    f.click('k');
    f.click('q');
    f.click('p');
    // k, q and p are wrong, so the score is 5 - 3 = 2; with x, that makes the four fouten checked
    // below.
    QCOMPARE(f.score(), 2);
    QCOMPARE(s.lblScore3->caption(), QString("punten"));
    // The unit stands just after the number, however wide it grows.
    QCOMPARE(ui::twips(s.lblScore3).left(),
             ui::twips(s.lblScore).left() + ui::widthTwips(s.lblScore) + 200);
    QCOMPARE(s.fouten(), 4);
}

void Game5RoundTest::gallowsStagesAndMarksBuildUp() {
    Game5Fixture f;
    auto& s = f.open({drawFor(1)});
    s.mnuGemakkelijk_Click();
    // None of these six letters occurs in kEasy, so each click is wrong.
    const QString wrong = "cghjkq";
    for (int n = 1; n <= 6; ++n) {
        f.click(wrong[n - 1]);
        QCOMPARE(s.lblKansen->caption(), QString::number(7 - n));
        QCOMPARE(marks(s), firstShown(n));
        // Stages build up: after n wrong letters, stages 1 to n are all visible, not just the
        // latest.
        for (int i = 1; i <= 7; ++i) QCOMPARE(s.imgGalg[i]->isVisible(), i <= n);
        QVERIFY(s.imgGalg[0]->isVisible());
    }
    // Six wrong letters bring no sound and no box.
    QVERIFY(f.events.isEmpty());
    // The stages keep their own size, from the same corner over the gallows.
    QCOMPARE(ui::twips(s.imgGalg[3]).topLeft(), QPoint(3120, 1080));
    QCOMPARE(ui::twips(s.imgGalg[3]).size(), QSize(30, 45));  // 4 x 6 pixels drawn at 2x
}

// loseEasy clicks seven wrong letters. The hooks check that all visible updates come before the
// sound, the sound before the box, and the fire and level menu only after the box.
void Game5RoundTest::seventhWrongLetterMarksThenSoundThenBoxThenFire() {
    Game5Fixture f;
    auto& s = f.open({drawFor(1)});
    s.mnuGemakkelijk_Click();
    QStringList stateAtSound;
    // When the sound plays, the state must already be final: 0 chances, 7 marks, no letters left
    // and the ghost shown.
    f.fx.sound.onPlay = [&](const QByteArray& image) {
        f.events << "play " + QString::fromLatin1(image);
        stateAtSound << s.lblKansen->caption() << QString::number(marks(s).count(true))
                     << QString::number(visibleLetters(s))
                     << QString::number(s.imgGeest->isVisible());
    };
    bool fireDuringBox = true;
    // This records whether the fire or the level menu was already on while the box was up; the
    // test expects neither.
    f.fx.dialogs.onBox = [&](const ui::MessageBox& box) {
        f.events << "box " + box.title + '|' + box.text;
        fireDuringBox = s.fraVuur->isVisible() || s.mnuNiveau->isEnabled();
    };
    f.loseEasy();
    QCOMPARE(stateAtSound, QStringList({"0", "7", "0", "1"}));
    QCOMPARE(f.events,
             QStringList({"play SORRY-geluid",
                          "box " + kOeps + "|Het spreekwoord dat we zochten, was : \r\n\r\n' " +
                              kEasy + " '"}));
    QCOMPARE(f.fx.dialogs.boxes.last().icon, ui::MsgIcon::Exclamation);
    QVERIFY(!fireDuringBox);
    QVERIFY(s.imgGalg[7]->isVisible());
    QCOMPARE(s.lblResultaat->caption(), kKies);
    QVERIFY(!s.lblWoord->isVisible());
    QVERIFY(s.fraVuur->isVisible());
    QVERIFY(s.mnuNiveau->isEnabled());
    // Seven wrong letters from 0 give -7.
    QCOMPARE(f.score(), -7);
    QCOMPARE(s.lblScore3->caption(), QString("punten"));
    QVERIFY(s.imgBloemen1->isVisible() && s.imgSchedel2->isVisible());
}

void Game5RoundTest::foundProverbSoundThenBlinkingThenMenu() {
    Game5Fixture f;
    auto& s = f.open({drawFor(1)});
    s.mnuGemakkelijk_Click();
    QString maskAtSound;
    // When the sound plays, the mask is fully filled in, the win message is shown and the flash
    // timer has not started yet.
    f.fx.sound.onPlay = [&](const QByteArray& image) {
        f.events << "play " + QString::fromLatin1(image);
        maskAtSound = s.lblWoord->caption();
        QVERIFY(!s.tmrFlash->isEnabled());
        QCOMPARE(s.lblResultaat->caption(),
                 QString("Proficiat ! Je hebt het spreekwoord gevonden !"));
    };
    // These 13 letters are every distinct letter of kEasy, so no click is wrong.
    f.clickAll("deaplvtnirbom");
    QCOMPARE(f.events, QStringList({"play HALLELUJAH-geluid"}));
    QCOMPARE(maskAtSound, kEasy);
    QCOMPARE(f.score(), 27);  // one point for each of its 27 letters
    QCOMPARE(visibleLetters(s), 0);
    QVERIFY(s.imgGeest->isVisible() && s.imgBloemen3->isVisible() && s.imgSchedel->isVisible());
    // The first blink step came at once; seven more end the blinking.
    QVERIFY(s.tmrFlash->isEnabled());
    QCOMPARE(s.lblResultaat->foreColor(), QColor(0x00, 0x00, 0xFF));
    // Each tick swaps the result's colour between blue and red.
    s.tmrFlash_Timer();
    QCOMPARE(s.lblResultaat->foreColor(), QColor(0xFF, 0x00, 0x00));
    // After six ticks the word still shows and the level menu is still off.
    for (int i = 0; i < 5; ++i) s.tmrFlash_Timer();
    QVERIFY(s.lblWoord->isVisible());
    QVERIFY(!s.mnuNiveau->isEnabled());
    // The seventh tick ends the blinking: it shows kKies, hides the word, stops the timer and
    // turns the menu back on.
    s.tmrFlash_Timer();
    QCOMPARE(s.lblResultaat->caption(), kKies);
    QCOMPARE(s.lblResultaat->foreColor(), QColor(0xFF, 0x00, 0x00));
    QVERIFY(!s.lblWoord->isVisible());
    QVERIFY(!s.tmrFlash->isEnabled());
    QVERIFY(s.mnuNiveau->isEnabled());
    // A win lights no fire and shows no box.
    QVERIFY(!s.fraVuur->isVisible());
    QVERIFY(f.fx.dialogs.boxes.isEmpty());
}

void Game5RoundTest::lastLetterIsNeverWrong() {
    Game5Fixture f({"tijd is geld"});
    auto& s = f.open({drawFor(1)});
    s.mnuGemakkelijk_Click();
    // Five wrong letters from 0 leave the score at -5.
    f.clickAll("abcfh");  // five wrong
    f.clickAll("tijdsge");
    QCOMPARE(s.fouten(), 5);
    // 'l' is the last missing letter of the proverb.
    f.click('l');  // the last one, after six wrong would still be right
    QCOMPARE(s.fouten(), 5);
    QCOMPARE(f.events, QStringList({"play HALLELUJAH-geluid"}));
    // "tijd is geld" has 10 letters, each worth a point, and five wrong letters each take one off.
    QCOMPARE(f.score(), 10 - 5);
}

// The height of the letter board in twips depends on how wide the proverb line is. After a loss,
// both rows give the same height.
void Game5RoundTest::boardHeights_data() {
    QTest::addColumn<QString>("proverb");
    QTest::addColumn<int>("atStart");
    QTest::addColumn<int>("afterFirstLetter");
    QTest::newRow("short line") << "tijd is geld" << 8055 << 8055;
    // A line wider than 4215 twips would run under the board, dots and all.
    QTest::newRow("long line") << kLang << 6495 << 6495;
}

void Game5RoundTest::boardHeights() {
    QFETCH(QString, proverb);
    QFETCH(int, atStart);
    QFETCH(int, afterFirstLetter);
    Game5Fixture f({proverb});
    auto& s = f.open({drawFor(1)});
    s.mnuGemakkelijk_Click();
    QCOMPARE(f.board(), atStart);
    f.click('e');
    QCOMPARE(f.board(), afterFirstLetter);
    // None of these seven letters occurs in either proverb, so the round is lost with exactly one
    // box.
    f.clickAll("qxyzcfm");
    QVERIFY(f.fx.dialogs.boxes.size() == 1);
    QCOMPARE(f.board(), 6135);
}

void Game5RoundTest::scoreCarriesOverRoundsAndUnitResetsAtStart() {
    Game5Fixture f({"tijd is geld", "zo vader, zo zoon"});
    // The draws give item 1, then item 2, then item 1 again for the three rounds.
    auto& s = f.open({drawFor(1), drawFor(2), drawFor(1)});
    s.mnuGemakkelijk_Click();
    f.clickAll("abcfhk");    // six wrong
    // -6 + 10 letters = 4.
    f.clickAll("tijdsgel");  // ten letters found
    QCOMPARE(f.score(), 4);
    // Seven flash ticks end the win, so a new level can be chosen.
    for (int i = 0; i < 7; ++i) s.tmrFlash_Timer();
    QVERIFY(s.mnuNiveau->isEnabled());

    s.mnuGemakkelijk->trigger();
    QCOMPARE(s.spreekwoord(), QString("zo vader, zo zoon"));
    QCOMPARE(f.score(), 4);
    QCOMPARE(s.lblKansen->caption(), QString("7"));
    QCOMPARE(marks(s), firstShown(0));
    QVERIFY(!s.imgGeest->isVisible() && !s.imgBloemen1->isVisible());
    QCOMPARE(s.fouten(), 0);
    // "zo vader, zo zoon" holds four o's, so 4 + 4 = 8. The seven wrong letters that follow bring
    // it to 1 and lose the round.
    f.click('o');  // four o's
    f.clickAll("bcfghjk");
    QCOMPARE(f.score(), 1);
    QCOMPARE(s.lblScore3->caption(), QString("punt"));

    // A score of 1 carried over reads "punten" until the first letter.
    s.mnuGemakkelijk->trigger();
    QCOMPARE(f.score(), 1);
    QCOMPARE(s.lblScore3->caption(), QString("punten"));
    // 't' is in "tijd is geld", so the score goes from 1 to 2 and the unit is worked out again.
    f.click('t');
    QCOMPARE(f.score(), 2);
}

void Game5RoundTest::upperCaseInTheFileAndOnlyTheFirst135() {
    QByteArray list = proverbList({"De Kat Uit De Boom Kijken"});
    list += "dit komt nooit aan de beurt\r\n";  // item 136
    Game5Fixture f;
    f.fx.paths.writeProgramFile("Data/G5woord1.dat", list);
    // A draw of 0.9999 picks item 135, the filler numbered 134, so the appended item 136 is never
    // drawn.
    auto& s = f.open({0.9999, drawFor(1)});
    s.mnuGemakkelijk_Click();
    QCOMPARE(s.spreekwoord(), QString("oost west thuis best 134"));
    // These seven letters are all wrong for the filler, which ends the round.
    f.clickAll("qxyzcfg");
    s.mnuGemakkelijk_Click();
    QCOMPARE(s.spreekwoord(), QString("de kat uit de boom kijken"));
    f.click('k');
    // The proverb was read in lower case, so 'k' is found in both "kat" and "kijken".
    QCOMPARE(s.lblWoord->caption(), QString(".. k.. ... .. .... k..k.."));
}

// A short list plays what it holds: the draw picks among its proverbs, and one without a letter
// to find is passed over.
void Game5RoundTest::shortListDrawsAmongItsProverbs() {
    Game5Fixture f;
    // Three lines, of which the middle one holds no letter.
    f.fx.paths.writeProgramFile("Data/G5woord1.dat", "oost west\r\n - \r\nde kat\r\n");
    // 0.0 picks the first proverb, and 0.9999 the last usable one, so the letterless line is not
    // counted among the choices.
    auto& s = f.open({0.0, 0.9999});
    s.mnuGemakkelijk_Click();
    QCOMPARE(s.spreekwoord(), QString("oost west"));
    f.clickAll("qxyzcfg");
    s.mnuGemakkelijk_Click();
    QCOMPARE(s.spreekwoord(), QString("de kat"));
    QVERIFY(f.fx.dialogs.boxes.size() <= 1);  // only the lost round's proverb
}

void Game5RoundTest::unrevealableCharactersAreGivenAway() {
    // The apostrophe and commas cannot be revealed by any button.
    Game5Fixture f({QStringLiteral("'t is een, twee, drie")});
    auto& s = f.open({drawFor(1)});
    s.mnuGemakkelijk_Click();
    QCOMPARE(s.lblWoord->caption(), QString("'. .. ..., ...., ...."));
    // Every letter is clicked once, none of them wrong, and the given-away characters do not block
    // the win.
    f.clickAll("tisenwdr");
    QCOMPARE(f.events, QStringList({"play HALLELUJAH-geluid"}));
    QCOMPARE(s.fouten(), 0);
}

void Game5RoundTest::missingOrShortListReportedAndNoRoundStarts_data() {
    QTest::addColumn<std::optional<QByteArray>>("list");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << std::optional<QByteArray>()
                             << "Het bestand 'G5woord2.dat' ontbreekt.";
    QTest::newRow("empty") << std::optional<QByteArray>(QByteArray())
                           << "Het bestand 'G5woord2.dat' bevat geen woorden.";
    QTest::newRow("only items without letters")
        << std::optional<QByteArray>(QByteArray(" - \r\n,\r\n12\r\n"))
        << "Het bestand 'G5woord2.dat' bevat geen woorden.";
}

// The hard list is first removed, then written back only when the row holds bytes. This covers a
// missing file, an empty file and a file without letters.
void Game5RoundTest::missingOrShortListReportedAndNoRoundStarts() {
    QFETCH(std::optional<QByteArray>, list);
    QFETCH(QString, message);
    Game5Fixture f;
    QFile::remove(f.fx.paths.programFolder() + "/Data/G5woord2.dat");
    if (list) f.fx.paths.writeProgramFile("Data/G5woord2.dat", *list);
    auto& s = f.open({drawFor(1), drawFor(1), drawFor(1)});
    // Moeilijk reads G5woord2.dat, the list each row changes.
    s.mnuMoeilijk->trigger();
    QCOMPARE(f.fx.dialogs.boxes.size(), 1);
    // On failure, the actual box text is printed.
    QVERIFY2(f.fx.dialogs.boxes[0].text.startsWith(message),
             qPrintable(f.fx.dialogs.boxes[0].text));
    // The opening view stays, still blinking, with no letters to press.
    QVERIFY(s.imgGalgje->isVisible() && s.lblMenu->isVisible() && s.tmrMenu->isEnabled());
    QCOMPARE(visibleLetters(s), 0);
    QVERIFY(s.mnuMoeilijk->isEnabled());
    QVERIFY(s.mnuNiveau->isEnabled());
    // Chosen again, the player is told again: nothing happens without a word.
    s.mnuMoeilijk->trigger();
    QCOMPARE(f.fx.dialogs.boxes.size(), 2);

    // The other level still plays.
    s.mnuGemakkelijk->trigger();
    // The easy list is still valid, so that level starts normally.
    QCOMPARE(s.spreekwoord(), kEasy);
    QCOMPARE(visibleLetters(s), 26);
}

void Game5RoundTest::missingPictureReportedAndOnlyLeavingIsLeft() {
    Game5Fixture f;
    QFile::remove(f.fx.paths.programFolder() + "/Beeld/galg4.gif");
    auto& s = f.open({drawFor(1)});
    // The picture is checked only when a level is chosen, not when the screen opens.
    QVERIFY(f.fx.dialogs.boxes.isEmpty());
    s.mnuGemakkelijk_Click();
    QCOMPARE(f.fx.dialogs.boxes.size(), 1);
    QVERIFY(f.fx.dialogs.boxes[0].text.contains("'Beeld/galg4.gif'"));
    QVERIFY(s.imgGalgje->isVisible());
    QCOMPARE(visibleLetters(s), 0);
    QVERIFY(s.spreekwoord().isEmpty());
    // After a missing picture the level menu stays off, so leaving is the only choice.
    QVERIFY(!s.mnuNiveau->isEnabled());
    QVERIFY(s.mnuSluiten->isEnabled());
}

void Game5RoundTest::fireBurnsAfterALossUntilTheNextRound() {
    Game5Fixture f;
    auto& s = f.open({drawFor(1), drawFor(1)});
    // Three frames, indexed 0 to 2, match the three frames of the fixture's fire.
    QCOMPARE(s.imgAnimGif.ubound(), 2);
    QVERIFY(!s.tmrAnimGif->isEnabled());
    QVERIFY(!s.imgAnimGif[1]->isVisible());
    s.mnuGemakkelijk_Click();
    f.loseEasy();
    QVERIFY(s.fraVuur->isVisible());
    QVERIFY(s.tmrAnimGif->isEnabled());
    // The first interval comes from frame 0's delay: 10 hundredths of a second, or 100 ms.
    QCOMPARE(s.tmrAnimGif->interval(), 100);
    QVERIFY(s.imgAnimGif[1]->isVisible() && s.imgAnimGif[2]->isVisible());

    // Each frame for its own delay, round and round.
    QList<int> shown;
    QList<int> delays;
    for (int i = 0; i < 4; ++i) {
        s.tmrAnimGif_Timer();
        shown << s.frameNr();
        delays << s.tmrAnimGif->interval();
    }
    // The frames wrap from 2 back to 0.
    QCOMPARE(shown, QList<int>({1, 2, 0, 1}));
    // Each interval is the delay of the frame just shown. For example, frame 1 is 20 cs, so 200
    // ms.
    QCOMPARE(delays, QList<int>({200, 300, 100, 200}));
    QVERIFY(!s.imgAnimGif[2]->isVisible());

    s.mnuGemakkelijk_Click();
    QVERIFY(!s.fraVuur->isVisible());
    QVERIFY(!s.tmrAnimGif->isEnabled());
    // Starting the next round stops the fire and resets the frame number to 0.
    QCOMPARE(s.frameNr(), 0);
    QCOMPARE(f.fx.dialogs.boxes.size(), 1);  // the loss only
}

void Game5RoundTest::missingFireReportedOnceAndTheGameGoesOn() {
    Game5Fixture f;
    QFile::remove(f.fx.paths.programFolder() + "/Beeld2/vuur.gif");
    auto& s = f.open({drawFor(1), drawFor(1)});
    // The missing fire is reported once, when the screen opens.
    QCOMPARE(f.fx.dialogs.boxes.size(), 1);
    s.mnuGemakkelijk_Click();
    f.loseEasy();
    QCOMPARE(f.fx.dialogs.boxes.size(), 2);
    QCOMPARE(f.fx.dialogs.boxes.last().title, kOeps);
    QVERIFY(!s.tmrAnimGif->isEnabled());
    QVERIFY(s.mnuNiveau->isEnabled());
    s.mnuGemakkelijk_Click();
    // Later rounds bring no further report about the fire.
    QCOMPARE(f.fx.dialogs.boxes.size(), 2);
    QCOMPARE(visibleLetters(s), 26);
}

void Game5RoundTest::musicAndAfsluiten() {
    Game5Fixture f;
    auto& s = f.open({drawFor(1)});
    s.mnuGemakkelijk_Click();
    f.click('e');
    s.mnuMuziek->trigger();
    QCOMPARE(f.fx.menu.musicToggles, 1);
    // kEasy holds five e's, so the score is 0 + 5; toggling music leaves it unchanged.
    QCOMPARE(f.score(), 5);
    s.mnuSluiten->trigger();
    QCOMPARE(f.fx.menu.shown, 1);
    // The screen is deleted later, so QTRY_VERIFY waits until the guarded pointer becomes null.
    QTRY_VERIFY(f.screen.isNull());

    // A new screen starts at 0.
    auto& again = f.open({drawFor(1)});
    QCOMPARE(again.lblScore->caption(), QString("0"));
}

QTEST_MAIN(Game5RoundTest)
#include "tst_game5_round.moc"
