/*
 * Plays single rounds of game 2 through Game2Fixture: choosing a level from the menu starts a
 * round whose category and word come from the fixture's scripted draws, and letter clicks then
 * reveal the word or build the gallows. The fixture's recorded events show the closing sound and
 * message box. standing reads which gallows parts are not hidden, and kPre and kHead name the
 * parts that stand at a six-chance start and once the head is up. Each test builds its own
 * fixture, so no state passes from one test to the next.
 */
#include "Game2Fixture.h"

using namespace game2test;

namespace {

// The two closing messages, compared with the box text the fixture records.
const QString kProficiat = QStringLiteral("Proficiat ! Je hebt het woord geraden !");
const QString kHelaas = QStringLiteral("Helaas ! Je hebt het juiste woord niet gevonden !");

// The gallows parts that stand (shown, or to be seen once the frame shows).
QStringList standing(const game2::frmRaadwoord2& s) {
    const std::pair<QWidget*, QString> parts[] = {
        {s.Galg1, "1"},   {s.Galg2, "2"},     {s.Galg3, "3"},   {s.Galg4, "4"},
        {s.Galg5, "5"},   {s.Galg6, "6"},     {s.Galg6b, "6b"}, {s.Galg7, "7"},
        {s.Galg7b, "7b"}, {s.Galg7c, "7c"},   {s.Galg7d, "7d"}, {s.Galg8, "8"},
        {s.Galg9, "9"},   {s.Galg9b, "9b"},   {s.Galg10, "10"}, {s.Galg10b, "10b"},
        {s.Galg11, "11"}, {s.Galg11b, "11b"}, {s.Galg12, "12"}, {s.Galg12b, "12b"}};
    QStringList names;
    // standing returns names in the order of this table, so the expected stage lists below are
    // written in that order.
    for (const auto& [part, name] : parts)
        if (!part->isHidden()) names << name;
    return names;
}

// Parts already standing when a six-chance level starts.
const QStringList kPre{"1", "2", "3", "4", "5", "6", "6b"};
// Parts once the head is up: the first six parts without 6b, plus 7 to 7d.
const QStringList kHead{"1", "2", "3", "4", "5", "6", "7", "7b", "7c", "7d"};

// The letters of the alphabet that are not in "kat", in order.
const QString kFout = QStringLiteral("bcdefghijlmnopqrsuvwxyz");

}  // namespace

class Game2RoundTest : public QObject {
    Q_OBJECT
private slots:
    void levelStartsItsRound_data();
    void levelStartsItsRound();
    void twelveChancesBuildStageByStage();
    void sixChancesStartFromTheHead();
    void repeatedLetterCountsOnce();
    void winningLetterStillCounts();
    void unplayableLinesArePassedOver();
    void ownListIsNotGivenACategory();
    void wrongCountShowsWholeNumbers();
};

// Each row gives the level, its category draw, the list path the screen shows with a leading
// backslash, the hint, the gallows at the start and the number of chances. Levels 1 and 2 draw
// from set A's 8 categories and levels 3 and 4 from set B's 16: 0.95 × 8 = 7.6 picks category 8,
// 0.6 × 16 = 9.6 picks category 10 and 0.99 × 16 = 15.84 picks category 16.
void Game2RoundTest::levelStartsItsRound_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<double>("categoryDraw");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QStringList>("gallows");
    QTest::addColumn<int>("chances");
    QTest::newRow("1: set A, first") << 1 << 0.0 << "\\G2woord1.dat"
                                     << "allerlei werkwoorden" << QStringList{} << 12;
    QTest::newRow("2: set A, last") << 2 << 0.95 << "\\G2woord24.dat"
                                    << "allerlei werkwoorden" << kPre << 6;
    QTest::newRow("3: set B, tenth") << 3 << 0.6 << "\\G2woord16.dat"
                                     << "sport en vrijetijdsbesteding" << QStringList{} << 12;
    QTest::newRow("4: set B, last") << 4 << 0.99 << "\\G2woord23.dat"
                                    << "planten en dieren" << kPre << 6;
}

void Game2RoundTest::levelStartsItsRound() {
    QFETCH(int, niveau);
    QFETCH(double, categoryDraw);
    QFETCH(QString, file);
    Game2Fixture f;
    // Writes the four words under the expected file name, without the backslash, so only a correct
    // pick can give druif; every other list holds the fixture's three words.
    f.writeList(file.mid(1), {"appel", "peer", "druif", "kiwi"});
    auto& s = f.open();
    // itemDraw(3, 4) = 0.625 picks the third of the four words, druif.
    f.fx.random.draws = {categoryDraw, itemDraw(3, 4)};
    s.mnuNiveaus[niveau - 1]->trigger();

    // Only the chosen level's menu item is checked.
    for (int i = 0; i < 4; ++i) QCOMPARE(s.mnuNiveaus[i]->isChecked(), i == niveau - 1);
    QCOMPARE(s.txtNiveau->text(), QString::number(niveau));
    QCOMPARE(s.txtWoordKiezen->text(), file);
    QCOMPARE(s.lblCategorie1->text(), QString("Het woord dat je zoekt behoort tot de categorie :"));
    QTEST(s.lblCategorie2->text(), "category");
    QCOMPARE(s.woord(), QString("druif"));
    QCOMPARE(s.txtTest->text(), QString("druif"));
    // One question mark for each of druif's five letters.
    QCOMPARE(s.lblWoord->text(), QString("?????"));
    QCOMPARE(s.lblAantalBeurten->text(), QString("0"));
    QCOMPARE(s.lblVerkeerd->text(), QString("0"));
    QTEST(standing(s), "gallows");
    QTEST(s.kansen(), "chances");
    // One word per screen: only "Opnieuw beginnen" leads to the next.
    QVERIFY(!s.mnuNiveau->isEnabled());
    QVERIFY(s.mnuNieuw->isEnabled());
    // The opening picture and prompt give way to the playing frames, and fraSpel stays hidden
    // until the first miss.
    QVERIFY(!s.imgGalgje->isVisible());
    QVERIFY(!s.lblMenu->isVisible());
    QVERIFY(!s.Timer1->isEnabled());
    QVERIFY(!s.fraSpel->isVisible());
    for (QWidget* w :
         QList<QWidget*>{s.fraWoord, s.fraInfo, s.fraGebruikt, s.fraLetters, s.imgGalgje2})
        QVERIFY(w->isVisible());
    for (ui::Image* plant : s.imgPlant) QVERIFY(plant->isVisible());
}

// Level 1 with kat: twelve letters not in the word are clicked, and each miss adds one gallows
// stage and raises the miss count by one. Stage 6 equals kPre and stage 7 is kHead, where 6b has
// given way to the head.
void Game2RoundTest::twelveChancesBuildStageByStage() {
    Game2Fixture f;
    auto& s = f.play(1, 2);  // "kat"
    const QList<QStringList> stages{
        {"1"},
        {"1", "2"},
        {"1", "2", "3"},
        {"1", "2", "3", "4"},
        {"1", "2", "3", "4", "5"},
        kPre,
        kHead,
        kHead + QStringList{"8"},
        kHead + QStringList{"8", "9", "9b"},
        kHead + QStringList{"8", "9", "9b", "10", "10b"},
        kHead + QStringList{"8", "9", "9b", "10", "10b", "11", "11b"},
        kHead + QStringList{"8", "9", "9b", "10", "10b", "11", "11b", "12", "12b"},
    };
    for (int i = 0; i < 12; ++i) {
        // Before each of the twelve clicks no sound has played and no box has been shown.
        QVERIFY(f.events.isEmpty());
        f.click(kFout[i]);
        QVERIFY(s.fraSpel->isVisible());
        QCOMPARE(standing(s), stages[i]);
        QCOMPARE(s.lblVerkeerd->text(), QString::number(i + 1));
    }
    // The twelfth miss ends the round: the uhoh sound plays first, then the losing box, and the
    // hint labels show the word that was sought.
    QCOMPARE(f.events, QStringList({"play UHOH-geluid", "box " + kHelaas}));
    QCOMPARE(f.fx.dialogs.boxes.last().title, QString("Raadwoord"));
    QCOMPARE(f.fx.dialogs.boxes.last().icon, ui::MsgIcon::None);
    QCOMPARE(s.lblCategorie1->text(), QString("Het woord dat je zocht was "));
    QCOMPARE(s.lblCategorie2->text(), QString("kat"));
    // The turn count counts every click, so twelve here.
    QCOMPARE(s.lblAantalBeurten->text(), QString("12"));
    QVERIFY(!s.lblGekozen->isVisible());
    for (ui::Label* letter : s.Letters) QVERIFY(!letter->isVisible());
    QVERIFY(s.lblMenu->isVisible());
    // At the end of a round the prompt stands lower than at opening, where it is at (240, 720)
    // twips.
    QCOMPARE(ui::twips(s.lblMenu).topLeft(), QPoint(240, 6960));
    QCOMPARE(s.lblMenu->text(), QString("Kies 'Opnieuw beginnen' of 'Afsluiten' in het menu."));
    QVERIFY(s.Timer1->isEnabled());
    QVERIFY(!s.mnuNiveau->isEnabled());
    QVERIFY(s.mnuNieuw->isEnabled());
}

// Level 2 starts from kPre with six chances, so the first miss goes straight to kHead and the
// sixth miss completes the figure and ends the round.
void Game2RoundTest::sixChancesStartFromTheHead() {
    Game2Fixture f;
    auto& s = f.play(2, 2);  // "kat"
    f.click('b');
    QVERIFY(s.fraSpel->isVisible());
    QCOMPARE(standing(s), kHead);  // the noose gives way to the head
    f.clickAll("cdef");
    QVERIFY(f.events.isEmpty());
    f.click('g');
    QCOMPARE(standing(s),
             kHead + QStringList({"8", "9", "9b", "10", "10b", "11", "11b", "12", "12b"}));
    QCOMPARE(f.events, QStringList({"play UHOH-geluid", "box " + kHelaas}));
    QCOMPARE(s.lblVerkeerd->text(), QString("6"));
}

void Game2RoundTest::repeatedLetterCountsOnce() {
    Game2Fixture f;
    auto& s = f.play(3, 1);  // "banaan"
    // banaan holds three a's: one click reveals all three, counts as one turn and adds no miss.
    f.click('a');
    QCOMPARE(s.lblWoord->text(), QString("?a?aa?"));
    QCOMPARE(s.lblAantalBeurten->text(), QString("1"));
    QCOMPARE(s.lblVerkeerd->text(), QString("0"));
    // fraSpel stays hidden while there has been no miss.
    QVERIFY(!s.fraSpel->isVisible());
    // The clicked letter's label is hidden; Letters[0] is a.
    QVERIFY(!s.Letters[0]->isVisible());
    f.click('z');
    // lblGekozen lists the clicked letters in order, each after a space.
    QCOMPARE(s.lblGekozen->text(), QString(" a z"));
    QCOMPARE(s.lblAantalBeurten->text(), QString("2"));
    QCOMPARE(s.lblVerkeerd->text(), QString("1"));
}

// Level 4 with kat, clicking k, x and a, then t; the winning click still counts as the fourth turn
// and is added to lblGekozen before that label is hidden.
void Game2RoundTest::winningLetterStillCounts() {
    Game2Fixture f;
    auto& s = f.play(4, 2);  // "kat"
    f.clickAll("kxa");
    QVERIFY(f.events.isEmpty());
    f.click('t');
    // Winning plays the toon sound before the congratulation box.
    QCOMPARE(f.events, QStringList({"play TOON-geluid", "box " + kProficiat}));
    QCOMPARE(f.fx.dialogs.boxes.last().title, QString("Raadwoord"));
    QCOMPARE(s.lblWoord->text(), QString("kat"));
    QCOMPARE(s.lblAantalBeurten->text(), QString("4"));
    QCOMPARE(s.lblGekozen->text(), QString(" k x a t"));
    QVERIFY(!s.lblGekozen->isVisible());
    QCOMPARE(s.lblCategorie1->text(), QString("Prima ! Het woord was inderdaad "));
    QCOMPARE(s.lblCategorie2->text(), QString("kat"));
    QVERIFY(s.lblCategorie1->isVisible() && s.lblCategorie2->isVisible());
    for (ui::Label* letter : s.Letters) QVERIFY(!letter->isVisible());
    QCOMPARE(s.lblMenu->text(), QString("Kies 'Opnieuw beginnen' of 'Afsluiten' in het menu."));
    QVERIFY(s.Timer1->isEnabled());
}

// A line no label could reveal (a hyphen, a digit, punctuation, an accent, a byte above 0x7F)
// is passed over: the draw is among the words that can be found, upper case read as lower case.
void Game2RoundTest::unplayableLinesArePassedOver() {
    Game2Fixture f;
    // Only KAT and the quoted Banaan are expected to be playable, so with a count of 2 the draws
    // itemDraw(1, 2) and itemDraw(2, 2) reach them in file order.
    f.fx.paths.writeProgramFile("Data/G2woord1.dat",
                                "t-shirt\r\n12345\r\nKAT\r\nzo!\r\ncaf\xe9\r\n\r\n"
                                "\x80\x80\x80\r\n\"Banaan\"\r\n");
    QStringList drawn;
    // The screen is deleted after each draw, so the next play opens a fresh one.
    for (int item = 1; item <= 2; ++item) {
        f.play(1, item, 2);
        drawn << f.screen->woord();
        delete f.screen.data();
    }
    QCOMPARE(drawn, QStringList({"kat", "banaan"}));
    // Passing over the unplayable lines shows no message box.
    QVERIFY(f.fx.dialogs.boxes.isEmpty());

    // The first playable word, kat, is won with its own three letters.
    auto& s = f.play(1, 1, 2);
    f.clickAll("kat");
    QCOMPARE(f.events,
             QStringList({"play TOON-geluid", "box Proficiat ! Je hebt het woord geraden !"}));
    QCOMPARE(s.lblWoord->text(), QString("kat"));
}

// A teacher's own list, saved as UTF-8 with a byte-order mark: its first word is played, and the
// hint does not name a category the list may not be.
void Game2RoundTest::ownListIsNotGivenACategory() {
    Game2Fixture f;
    // The list is written to the current folder, and the test expects its word rather than the
    // program folder's copy of G2woord3.dat.
    f.fx.paths.writeCurrentFile("Data/G2woord3.dat", "\xEF\xBB\xBFtractor\r\n");
    auto& s = f.open();
    // categoryDraw(2, 8) = 1.5 / 8 = 0.1875 picks set A's second category, G2woord3.dat; with one
    // word, itemDraw(1, 1) = 0.5 picks it.
    f.fx.random.draws = {categoryDraw(2, 8), itemDraw(1, 1)};
    s.mnuNiveaus[0]->trigger();
    QCOMPARE(s.txtWoordKiezen->text(), QString("\\G2woord3.dat"));
    // The byte-order mark is not part of the word.
    QCOMPARE(s.woord(), QString("tractor"));
    // The two hint labels read as one sentence about an own list instead of giving the table's
    // category hint.
    QCOMPARE(s.lblCategorie1->text() + ' ' + s.lblCategorie2->text(),
             QString("Het woord dat je zoekt komt uit een eigen woordenlijst"));
}

// After two misses the label shows 2 and fouten returns the same whole number.
void Game2RoundTest::wrongCountShowsWholeNumbers() {
    Game2Fixture f;
    auto& s = f.play(1, 2);
    f.clickAll("bc");
    QCOMPARE(s.lblVerkeerd->text(), QString("2"));
    QCOMPARE(s.fouten(), 2);
}

QTEST_MAIN(Game2RoundTest)
#include "tst_game2_round.moc"
