/*
 * Checks game one's rounds by driving a whole screen through Game1Fixture. Tests cover the opening
 * view, the letters filling the mask, the hanging figure growing on wrong letters, and the order
 * of sound, speech and box on a win or loss. They also cover the score texts, the menu items, the
 * blinking prompt, and the report for a missing or broken word list. Each test passes f.open a
 * list of scripted draws: the first is used at load and the next one each time a round starts. The
 * two helpers count visible figure parts and the letter buttons still usable.
 */
#include <QMenu>
#include <QMenuBar>

#include "Game1Fixture.h"
#include "games/common/BestandMelding.h"

// Registers games::LijstFout with Qt's type system so it can be used as a QTest data column.
Q_DECLARE_METATYPE(games::LijstFout)

using namespace game1test;

namespace {

// The box text that must follow a won round.
const QString kProficiat = QStringLiteral("Proficiat ! Je hebt het woord geraden !");

// The box text for a lost round: the word sits inside the quotes with one space on each side.
QString helaas(const QString& woord) {
    return QStringLiteral("Helaas ! Je hebt het juiste woord niet gevonden ! Het woord was ' ") +
           woord + QStringLiteral(" '.");
}

// Adds up visible widgets over every stage in s.figuur; this is 0 before any wrong letter and 15
// once the sixth has lost.
int visibleParts(const game1::frmRaadwoord1& s) {
    int n = 0;
    for (const auto& stage : s.figuur)
        for (QWidget* part : stage) n += part->isVisible() ? 1 : 0;
    return n;
}

// Counts buttons that are both visible and enabled; a clicked letter is hidden, so this is 26
// minus the distinct letters already tried.
int visibleButtons(const game1::frmRaadwoord1& s) {
    int n = 0;
    for (auto* b : s.cmdLetter) n += (b->isVisible() && b->isEnabled()) ? 1 : 0;
    return n;
}

}  // namespace

class Game1RoundTest : public QObject {
    Q_OBJECT
private slots:
    void screenAndMenu();
    void openingViewUntilStarten();
    void repeatedLetterFillsEveryPositionAndWinOpensNextRound();
    void hyphenShownFromStartAndWonAfterSixLetters();
    void drawZeroGivesLastWord();
    void figureGrowsAndSixthWrongLetterLoses();
    void wordReadAloudAfterTheRoundsSound();
    void scoreTextsAcrossWonAndLostRounds();
    void musicItemLeavesRoundAlone();
    void afsluitenShowsMenuThenCloses();
    void missingOrEmptyListReportedOncePerVisit_data();
    void missingOrEmptyListReportedOncePerVisit();
    void emptyItemMidGameStopsWithoutBreaking();
    void promptBlinks();
};

void Game1RoundTest::screenAndMenu() {
    Game1Fixture f;
    auto& s = f.open({0, drawFor("banaan")});
    // The letters coloured by group (their places: tst_letter_keys).
    QCOMPARE(s.cmdLetter[25]->text(), QString("z"));
    QCOMPARE(s.cmdLetter[4]->backColor(), QColor(0xFF, 0xC0, 0xC0));   // e
    QCOMPARE(s.cmdLetter[2]->backColor(), QColor(0xC0, 0xC0, 0xFF));   // c
    QCOMPARE(s.cmdLetter[6]->backColor(), QColor(0xFF, 0xC0, 0xFF));   // g
    QCOMPARE(s.cmdLetter[13]->backColor(), QColor(0xFF, 0xFF, 0xC0));  // n
    QCOMPARE(s.cmdLetter[15]->backColor(), QColor(0xFF, 0xC0, 0x80));  // p
    QCOMPARE(s.cmdLetter[21]->backColor(), QColor(0xC0, 0xFF, 0xC0));  // v
    // The letter buttons are children of fraLetters.
    QCOMPARE(s.cmdLetter[0]->parentWidget(), s.fraLetters);
    // The sounds are read once, at load.
    f.fx.paths.writeProgramFile("Geluid/goed.wav", "ANDER");
    s.mnuStart_Click();
    // "bna" finishes banaan, and the win must still play kGoed, the image loaded before the file
    // was overwritten with "ANDER".
    f.clickAll("bna");
    QCOMPARE(f.fx.sound.played, QList<QByteArray>{kGoed});
}

void Game1RoundTest::openingViewUntilStarten() {
    Game1Fixture f;
    auto& s = f.open({drawFor("kat"), drawFor("zon")});
    QVERIFY(s.imgGalgje->isVisible());
    QVERIFY(s.lblMenu->isVisible());
    QCOMPARE(s.lblMenu->caption(), QString("Klik in het menu op 'Starten'."));
    QVERIFY(!s.fraLetters->isVisible());
    QVERIFY(!s.lblWoord->isVisible());
    QVERIFY(!s.lblTijd->isVisible());
    QVERIFY(!s.tmrTijd->isEnabled());
    QCOMPARE(s.woord(), QString("kat"));  // drawn already, behind the picture
    QCOMPARE(visibleParts(s), 0);

    // Starting hides the start item, runs the clock, swaps the picture for the letters and the
    // figure frame, and draws the second word (zon), shown as one '?' per letter.
    s.mnuStart->trigger();
    QVERIFY(!s.mnuStart->isVisible());
    QVERIFY(s.tmrTijd->isEnabled());
    QVERIFY(!s.imgGalgje->isVisible());
    QVERIFY(!s.lblMenu->isVisible());
    QVERIFY(s.fraLetters->isVisible());
    QVERIFY(s.imgGalgje2->isVisible() && s.imgGalgje3->isVisible() && s.imgGalgje4->isVisible());
    QVERIFY(s.lblTijd->isVisible() && s.lblTijd4->isVisible() && s.lblTijd5->isVisible());
    QCOMPARE(s.woord(), QString("zon"));
    QCOMPARE(s.lblWoord->caption(), QString("???"));
    QCOMPARE(visibleButtons(s), 26);
    // A readable list means no box at start.
    QVERIFY(f.fx.dialogs.boxes.isEmpty());
}

void Game1RoundTest::repeatedLetterFillsEveryPositionAndWinOpensNextRound() {
    Game1Fixture f;
    auto& s = f.open({0, drawFor("banaan"), drawFor("kat")});
    s.mnuStart_Click();
    // One click fills all three a's; lblJuist lists the letter after a leading space, and button 0
    // (a) is hidden.
    f.click('a');
    QCOMPARE(s.lblWoord->caption(), QString("?a?aa?"));
    QCOMPARE(s.lblJuist->caption(), QString(" a"));
    QVERIFY(!s.cmdLetter[0]->isVisible());
    f.click('n');
    QCOMPARE(s.lblWoord->caption(), QString("?anaan"));

    // The child sees the finished word while the sound plays; the box comes after it.
    QString maskDuringSound;
    // Records the mask at the moment the sound starts, to show the word is completed before the
    // sound plays.
    f.fx.sound.onPlay = [&](const QByteArray& image) {
        maskDuringSound = s.lblWoord->caption();
        f.events << "play " + QString::fromLatin1(image);
    };
    // b is the last hidden letter; this click wins.
    f.click('b');
    QCOMPARE(maskDuringSound, QString("banaan"));
    QCOMPARE(f.events, QStringList({"play GOED-geluid", "box " + kProficiat}));
    QCOMPARE(f.fx.dialogs.boxes[0].title, QString("Raadwoord"));
    QCOMPARE(f.fx.dialogs.boxes[0].icon, ui::MsgIcon::None);
    QCOMPARE(f.fx.dialogs.boxes[0].buttons, ui::MsgButtons::Ok);

    // The next word at once, with every button back, the last one clicked too.
    QCOMPARE(s.woord(), QString("kat"));
    QCOMPARE(s.lblWoord->caption(), QString("???"));
    QCOMPARE(s.lblJuist->caption(), QString());
    QCOMPARE(s.lblFout->caption(), QString());
    QCOMPARE(visibleButtons(s), 26);
    // Winning adds one to the score.
    QCOMPARE(s.lblScore->caption(), QString("1"));
}

void Game1RoundTest::hyphenShownFromStartAndWonAfterSixLetters() {
    Game1Fixture f;
    auto& s = f.open({0, drawFor("t-shirt")});
    s.mnuStart_Click();
    // The hyphen is shown from the start, so only the letters of "tshirt" stay hidden.
    QCOMPARE(s.lblWoord->caption(), QString("?-?????"));
    // t fills both of its places; four distinct letters still leave r hidden and no box yet.
    f.clickAll("tshi");
    QCOMPARE(s.lblWoord->caption(), QString("t-shi?t"));
    QVERIFY(f.fx.dialogs.boxes.isEmpty());
    // r is the last hidden letter, so this click wins.
    f.click('r');
    QCOMPARE(f.events, QStringList({"play GOED-geluid", "box " + kProficiat}));
    QCOMPARE(s.lblScore->caption(), QString("1"));
}

void Game1RoundTest::drawZeroGivesLastWord() {
    Game1Fixture f;
    // The start draw of 0.0 selects the fixture list's last word.
    auto& s = f.open({drawFor("kat"), 0.0});
    s.mnuStart_Click();
    QCOMPARE(s.woord(), QString("olifant"));
    QCOMPARE(f.fx.random.seeds, 2);  // seeded at every draw
}

// With reading aloud on, the word is said once the round's sound has ended, won or lost, before
// the box; the next word silences it.
void Game1RoundTest::wordReadAloudAfterTheRoundsSound() {
    Game1Fixture f;
    // Turns reading aloud on in the fake speech, which logs each spoken word as "say <word>".
    f.fx.spraak.zetAan(true);
    auto& s = f.open({0, drawFor("zon"), drawFor("kat"), drawFor("banaan")});
    s.mnuStart_Click();
    // Counts silences only from after the start, so each new round that follows adds exactly one.
    const int stiltes = f.fx.spraak.stiltes;
    f.clickAll("zon");
    QCOMPARE(f.events, QStringList({"play GOED-geluid", "say zon", "box " + kProficiat}));
    QCOMPARE(f.fx.spraak.stiltes, stiltes + 1);
    f.events.clear();
    // Six letters that are not in kat lose the second round.
    f.clickAll("bcdefg");
    QCOMPARE(f.events, QStringList({"play FOUT-geluid", "say kat", "box " + helaas("kat")}));
    QCOMPARE(f.fx.spraak.stiltes, stiltes + 2);
}

void Game1RoundTest::figureGrowsAndSixthWrongLetterLoses() {
    Game1Fixture f;
    auto& s = f.open({0, drawFor("kat"), drawFor("zon")});
    s.mnuStart_Click();
    // The number of figure parts each of the first five wrong letters brings: 4, 1, 2, 2, 3, for
    // 12 in total.
    const int partsPerStage[] = {4, 1, 2, 2, 3};
    int shown = 0;
    const QString wrong = "bcdefg";
    for (int i = 0; i < 5; ++i) {
        f.click(wrong[i]);
        shown += partsPerStage[i];
        QCOMPARE(visibleParts(s), shown);
        // Each wrong letter i shows every widget of stage i.
        for (QWidget* part : s.figuur[i]) QVERIFY(part->isVisible());
    }
    QCOMPARE(s.lblFout->caption(), QString(" b c d e f"));
    // A correct letter adds no part.
    f.click('a');
    QCOMPARE(s.lblJuist->caption(), QString(" a"));
    QCOMPARE(visibleParts(s), 12);

    int partsDuringSound = 0;
    QString foutDuringBox;
    f.fx.sound.onPlay = [&](const QByteArray& image) {
        partsDuringSound = visibleParts(s);
        f.events << "play " + QString::fromLatin1(image);
    };
    f.fx.dialogs.onBox = [&](const ui::MessageBox& box) {
        foutDuringBox = s.lblFout->caption();
        f.events << "box " + box.text;
    };
    // The sixth wrong letter brings the count to 15 before the sound starts, and lblFout already
    // lists g when the box opens.
    f.click('g');
    QCOMPARE(partsDuringSound, 15);
    QCOMPARE(foutDuringBox, QString(" b c d e f g"));
    QCOMPARE(f.events, QStringList({"play FOUT-geluid", "box " + helaas("kat")}));
    QCOMPARE(f.fx.dialogs.boxes[0].title, QString("Raadwoord"));

    // The next round: a fresh figure, empty lists, all letters, the count unchanged.
    QCOMPARE(s.woord(), QString("zon"));
    // The next round begins with the figure cleared.
    QCOMPARE(visibleParts(s), 0);
    QCOMPARE(s.lblJuist->caption(), QString());
    QCOMPARE(s.lblFout->caption(), QString());
    QCOMPARE(visibleButtons(s), 26);
    // A lost round leaves the score at 0.
    QCOMPARE(s.lblScore->caption(), QString("0"));
    f.click('b');
    QCOMPARE(visibleParts(s), 4);  // stage 1 again
}

void Game1RoundTest::scoreTextsAcrossWonAndLostRounds() {
    Game1Fixture f;
    auto& s = f.open({0, drawFor("kat"), drawFor("zon"), drawFor("kat"), drawFor("zon")});
    // The plural text is shown for a score of 0 and for any score other than 1.
    QCOMPARE(s.lblScore3->caption(), QString("juiste woorden."));
    s.mnuStart_Click();
    f.clickAll("kat");
    QCOMPARE(s.lblScore->caption(), QString("1"));
    // At a score of exactly 1 the singular text is used.
    QCOMPARE(s.lblScore3->caption(), QString("juist woord."));
    f.clickAll("bcdefg");  // zon lost
    QCOMPARE(s.lblScore->caption(), QString("1"));
    QCOMPARE(s.lblScore3->caption(), QString("juist woord."));
    // Letters may be clicked in any order; "tak" wins kat.
    f.clickAll("tak");
    QCOMPARE(s.lblScore->caption(), QString("2"));
    QCOMPARE(s.lblScore3->caption(), QString("juiste woorden."));
}

void Game1RoundTest::musicItemLeavesRoundAlone() {
    Game1Fixture f;
    auto& s = f.open({0, drawFor("banaan")});
    s.mnuStart_Click();
    // One correct and one wrong letter: 4 figure parts (stage 1) and 24 usable buttons.
    f.clickAll("ax");
    s.mnuMuziek->trigger();
    // The music item only reaches the menu's music toggle; nothing in the round changes and no box
    // is shown.
    QCOMPARE(f.fx.menu.musicToggles, 1);
    QCOMPARE(s.lblWoord->caption(), QString("?a?aa?"));
    QCOMPARE(s.lblJuist->caption(), QString(" a"));
    QCOMPARE(s.lblFout->caption(), QString(" x"));
    QCOMPARE(visibleParts(s), 4);
    QCOMPARE(visibleButtons(s), 24);
    QVERIFY(f.fx.dialogs.boxes.isEmpty());
}

void Game1RoundTest::afsluitenShowsMenuThenCloses() {
    Game1Fixture f;
    auto& s = f.open();
    s.mnuStart_Click();
    int shownBeforeUnload = -1;
    // Records how often the menu had been shown at the moment the screen unloads; 1 means the menu
    // came before the unload.
    QObject::connect(&s, &ui::Screen::unloaded, [&] { shownBeforeUnload = f.fx.menu.shown; });
    s.mnuSluiten->trigger();
    QCOMPARE(shownBeforeUnload, 1);
    QVERIFY(!s.tmrTijd->isRunning());
    // QTRY_VERIFY keeps handling events until the screen pointer is null, so a deferred deletion
    // also passes.
    QTRY_VERIFY(f.screen.isNull());
}

void Game1RoundTest::missingOrEmptyListReportedOncePerVisit_data() {
    QTest::addColumn<std::optional<QByteArray>>("list");
    QTest::addColumn<games::LijstFout>("fout");
    // An absent list (nullopt) means the fixture writes no list file; an empty array means an
    // empty file.
    QTest::newRow("missing") << std::optional<QByteArray>() << games::LijstFout::Ontbreekt;
    QTest::newRow("empty file") << std::optional<QByteArray>(QByteArray())
                                << games::LijstFout::Leeg;
    // The word drawn at load is the empty line between the two words.
    QTest::newRow("empty item") << std::optional<QByteArray>("kat\r\n\r\nzon\r\n")
                                << games::LijstFout::LegeRegel;
}

void Game1RoundTest::missingOrEmptyListReportedOncePerVisit() {
    QFETCH(std::optional<QByteArray>, list);
    QFETCH(games::LijstFout, fout);
    // The fixture is built with the row's list contents.
    Game1Fixture f(list);
    auto& s = f.open({drawFor(2, 3)});
    QVERIFY(f.fx.dialogs.boxes.isEmpty());  // nothing before the player asks to start
    s.mnuStart->trigger();
    QCOMPARE(f.fx.dialogs.boxes.size(), 1);
    // The report text comes from games::lijstMeldingTekst for this case and the list's full path
    // under the program folder's Data directory.
    QCOMPARE(f.fx.dialogs.boxes[0].text,
             games::lijstMeldingTekst(fout, f.fx.paths.programFolder() + "/Data/G1woord1.dat"));
    QCOMPARE(f.fx.dialogs.boxes[0].icon, ui::MsgIcon::Exclamation);
    // The opening view stays; the clock runs as after any start.
    QVERIFY(!s.mnuStart->isVisible());
    QVERIFY(s.tmrTijd->isEnabled());
    QVERIFY(s.imgGalgje->isVisible());
    QVERIFY(s.lblMenu->isVisible());
    QVERIFY(!s.fraLetters->isVisible());
    // A second start shows no new box: the statistics box opened next is the second box, not the
    // third.
    s.mnuStart_Click();
    s.mnuStatistiek->trigger();
    QCOMPARE(f.fx.dialogs.boxes.size(), 2);
    QCOMPARE(f.fx.dialogs.boxes[1].title, QString("RAADWOORD 1"));
}

void Game1RoundTest::emptyItemMidGameStopsWithoutBreaking() {
    // A list with an empty middle line; the draws pick kat at start, then the empty item when kat
    // is won.
    Game1Fixture f("kat\r\n\r\nzon\r\n");
    auto& s = f.open({0, drawFor(1, 3), drawFor(2, 3)});
    s.mnuStart_Click();
    QCOMPARE(s.woord(), QString("kat"));
    f.clickAll("kat");
    // The win box followed by the report about the empty line.
    QCOMPARE(f.fx.dialogs.boxes.size(), 2);
    QVERIFY(f.fx.dialogs.boxes[1].text.startsWith(
        "In het bestand 'G1woord1.dat' staat een lege regel."));
    // With an empty word the mask is empty and no letter button is usable, while the score of 1
    // from kat is kept.
    QCOMPARE(s.lblWoord->caption(), QString());
    QCOMPARE(visibleButtons(s), 0);  // nothing to guess
    QCOMPARE(s.lblScore->caption(), QString("1"));
    // Starting again reports nothing new.
    s.mnuStart_Click();
    QCOMPARE(f.fx.dialogs.boxes.size(), 2);
}

void Game1RoundTest::promptBlinks() {
    Game1Fixture f;
    auto& s = f.open();
    // The prompt timer fires every 500 ms and is already running at open.
    QCOMPARE(s.Timer1->interval(), 500);
    QVERIFY(s.Timer1->isEnabled());
    const QColor first = s.lblMenu->foreColor();
    s.Timer1_Timer();
    const QColor second = s.lblMenu->foreColor();
    s.Timer1_Timer();
    // Two ticks visit red and dark blue in some order and then return to the first colour.
    QCOMPARE(QSet<QRgb>({first.rgb(), second.rgb()}),
             QSet<QRgb>({QColor(0xFF, 0, 0).rgb(), QColor(0, 0, 0xC0).rgb()}));
    QCOMPARE(s.lblMenu->foreColor(), first);
    s.mnuStart_Click();
    s.Timer1_Timer();  // goes on while the hint is hidden
    QCOMPARE(s.lblMenu->foreColor(), second);
}

// QTEST_MAIN provides main() for this test class; the .moc include is needed for the Q_OBJECT
// class declared in this file.
QTEST_MAIN(Game1RoundTest)
#include "tst_game1_round.moc"
