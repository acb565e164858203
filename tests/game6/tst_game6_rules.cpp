/*
 * Checks game 6's rules directly, with no screen: the points for a found word, the points table
 * text against that scoring, reading a word list, the level table, the supplied score file, and
 * what follows a found word. Each rule function is called with plain values, mostly from data
 * rows, so a change in scoring fails under a named row. The supplied-score check reuses the points
 * function to show that every stored score can be reached by real play.
 */
#include <QSet>
#include <QtTest>

#include "games/common/ScoreTable.h"
#include "games/game6/Punten.h"
#include "games/game6/Scorebord.h"
#include "games/game6/Serie.h"
#include "games/game6/Woordenlijst.h"

class Game6RulesTest : public QObject {
    Q_OBJECT
private slots:
    void points_data();
    void points();
    void pointsTableMatchesScoring();
    void wordList_data();
    void wordList();
    void levels();
    void suppliedScoreFile();
    void seriesFlow_data();
    void seriesFlow();
    void wordNumber();
};

// Columns: the word's length, W, the chances still left, the total before this word, then the
// expected word points, carried total and new total. Example, second row: 6 letters give 16, four
// chances left add 4, and the previous 21 is carried, so 21 + 16 + 4 = 41.
void Game6RulesTest::points_data() {
    QTest::addColumn<int>("letters");
    QTest::addColumn<int>("woord");  // W, the number of the word in the series
    QTest::addColumn<int>("kansen");
    QTest::addColumn<int>("vorigTotaal");
    QTest::addColumn<int>("nu");
    QTest::addColumn<int>("vorig");
    QTest::addColumn<int>("totaal");
    QTest::newRow("example: first word, no wrong letter") << 6 << 1 << 5 << 0 << 16 << 0 << 21;
    QTest::newRow("example: second, one wrong letter") << 6 << 2 << 4 << 21 << 16 << 21 << 41;
    QTest::newRow("example: tenth, two wrong letters") << 6 << 10 << 3 << 300 << 16 << 300 << 366;
    QTest::newRow("first word, two wrong: 16") << 6 << 1 << 3 << 0 << 16 << 0 << 16;
    // W = 1 starts a series, so the 250 passed in is dropped: vorig is 0 and the total is the
    // word's 16 alone.
    QTest::newRow("first word forgets an old total") << 6 << 1 << 1 << 250 << 16 << 0 << 16;
    // At W = 10 a word under 10 letters earns 50 and the carried 100 stays: 19 + 50 + 100 = 169;
    // the next row gets 100 at 10 letters, so 20 + 100 + 100 = 220.
    QTest::newRow("10th at 9 letters: 50") << 9 << 10 << 2 << 100 << 19 << 100 << 169;
    QTest::newRow("10th at 10 letters: 100") << 10 << 10 << 2 << 100 << 20 << 100 << 220;
    QTest::newRow("11th: no bonus") << 10 << 11 << 2 << 100 << 20 << 100 << 120;
    QTest::newRow("20th at 8: 100") << 8 << 20 << 1 << 0 << 18 << 0 << 118;
    // At 12 letters the word-count bonus and the 5 for more than 10 letters stack: 22 + 200 + 5 =
    // 227.
    QTest::newRow("30th at 12: 200, long word 5") << 12 << 30 << 1 << 0 << 22 << 0 << 227;
    QTest::newRow("40th: none") << 7 << 40 << 1 << 0 << 17 << 0 << 17;
    QTest::newRow("50th at 7: 500") << 7 << 50 << 1 << 0 << 17 << 0 << 517;
    QTest::newRow("60th: none") << 10 << 60 << 1 << 0 << 20 << 0 << 20;
    QTest::newRow("70th at 10: 1000") << 10 << 70 << 1 << 0 << 20 << 0 << 1020;
    // Three chances left earn no chance bonus, so only the 5 for a length above 10 is added: 21 +
    // 5 = 26.
    QTest::newRow("11 letters: 21 and 5 extra") << 11 << 1 << 3 << 0 << 21 << 0 << 26;
    QTest::newRow("12 letters, no wrong letter") << 12 << 1 << 5 << 0 << 22 << 0 << 32;
    QTest::newRow("10 letters: no long-word bonus") << 10 << 1 << 4 << 0 << 20 << 0 << 24;
}

void Game6RulesTest::points() {
    QFETCH(int, letters);
    QFETCH(int, woord);
    QFETCH(int, kansen);
    QFETCH(int, vorigTotaal);
    // One call gives all three results: nu is the word alone, vorig the carried total, and totaal
    // their sum plus any bonus.
    const game6::WoordPunten p = game6::puntenVoorWoord(letters, woord, kansen, vorigTotaal);
    QTEST(p.nu, "nu");
    QTEST(p.vorig, "vorig");
    QTEST(p.totaal, "totaal");
}

// Each promise of the table, held against what the scoring gives in a case where it applies.
void Game6RulesTest::pointsTableMatchesScoring() {
    // What the W-th word at this length earns with `kansen` chances left, beyond its own points.
    const auto extra = [](int letters, int woord, int kansen) {
        const game6::WoordPunten p = game6::puntenVoorWoord(letters, woord, kansen, 0);
        // Taking away the carried total and the word's own points leaves only the bonuses; passing
        // 0 as the old total keeps vorig out of it.
        return p.totaal - p.vorig - p.nu;
    };
    const auto zegt = [](const QString& regel, int punten) {
        // The number is formatted in the Dutch locale, so 1000 must appear in the text as "1.000".
        return regel.contains(QLocale(QLocale::Dutch).toString(punten) + " punten extra.");
    };
    // The text uses CRLF breaks; its 13 lines include three blank separators.
    const QStringList lines = game6::puntenverdelingTekst().split("\r\n");
    QCOMPARE(lines.size(), 13);
    for (int letters = 6; letters <= 12; ++letters)
        QCOMPARE(game6::puntenVoorWoord(letters, 2, 3, 0).nu, letters + 10);  // the first line
    QVERIFY(zegt(lines[1], extra(11, 2, 3)) && zegt(lines[1], extra(12, 2, 3)));
    // 10 letters is not "more than 10", so no long-word bonus applies.
    QCOMPARE(extra(10, 2, 3), 0);
    QVERIFY(zegt(lines[3], extra(6, 2, 5)));
    QVERIFY(zegt(lines[4], extra(6, 2, 4)));
    // Three chances left earn nothing, which is why the checks below use kansen 3 to isolate the
    // word-count bonuses.
    QCOMPARE(extra(6, 2, 3), 0);
    QVERIFY(zegt(lines[6], extra(9, 10, 3)));
    QVERIFY(zegt(lines[7], extra(10, 10, 3)));
    // Six and nine letters keep the word-count bonus apart from the larger amount paid at 10
    // letters or more.
    for (int woord : {20, 30}) QVERIFY(zegt(lines[8], extra(6, woord, 3)));
    for (int woord : {50, 70}) QVERIFY(zegt(lines[9], extra(9, woord, 3)));
    for (int woord : {50, 70}) QVERIFY(zegt(lines[10], extra(10, woord, 3)));

    // The full text is pinned as well, so a change of wording fails here even if no number moved.
    QCOMPARE(lines, QStringList({
                        "Voor elk juist woord krijg je als punten : het aantal letters + 10.",
                        "Voor juiste woorden met meer dan 10 letters 5 punten extra.",
                        "",
                        "Indien de 5 kansen nog niet gebruikt zijn : 5 punten extra.",
                        "Indien je nog 4 kansen over hebt : 4 punten extra.",
                        "",
                        "Indien je reeds 10 woorden juist : 50 punten extra.",
                        "Voor 10 juiste woorden met minstens 10 letters : 100 punten extra.",
                        "Indien je 20 of 30 woorden juist hebt : 100 punten extra.",
                        "Indien je 50 of 70 woorden juist hebt : 500 punten extra.",
                        "Voor 50 of 70 juiste woorden met minstens 10 letters : 1.000 punten "
                        "extra.",
                        "",
                        "Doe je best. Veel succes.",
                    }));
}

void Game6RulesTest::wordList_data() {
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("words");  // empty: no word to play
    // A line may be in capitals, quoted and followed by a comma; each word kept is lowered and
    // stripped of these.
    QTest::newRow("exactly the count, lower case")
        << QByteArray("Banaan\r\n\"KERMIS\",\r\nappels\r\n") << 3
        << QStringList{"banaan", "kermis", "appels"};
    QTest::newRow("more than the count: the first ones")
        << QByteArray("appels\r\nbanaan\r\nkersen\r\n") << 2 << QStringList{"appels", "banaan"};
    QTest::newRow("fewer than the count: those read")
        << QByteArray("appels\r\nbanaan") << 225 << QStringList{"appels", "banaan"};
    // Lines no letter picture can finish are passed over, and do not count towards the count.
    QTest::newRow("unplayable lines passed over")
        << QByteArray(
               "123456\r\nab cde\r\nt-shirt\r\nappel\r\nbananen\r\nzo, nu!\r\n"
               "caf\xe9\xe9s\r\n\x80\x80\x80\x80\x80\x80\r\n\r\n kermis \r\nkersen\r\n")
        << 2 << QStringList{"kermis", "kersen"};
    // With nothing playable the result is the no-words alternative, not an empty list.
    QTest::newRow("only unplayable lines")
        << QByteArray("12345!\r\nappel\r\n") << 5 << QStringList{};
    QTest::newRow("empty") << QByteArray() << 1 << QStringList{};
}

void Game6RulesTest::wordList() {
    QFETCH(QByteArray, list);
    QFETCH(int, count);
    QFETCH(QStringList, words);
    // Only the letter count and the cap matter here; the bytes are passed directly, so the file
    // name in the Niveau is never opened.
    const game6::Niveau niveau{6, "G6woord1.dat", count};
    const game6::Woordenlijst lijst = game6::leesWoorden(list, niveau);
    // An empty expected list stands for the no-words result, so the variant is checked for that
    // alternative instead.
    if (!words.isEmpty()) {
        QCOMPARE(std::get<QStringList>(lijst), words);
        return;
    }
    QVERIFY(std::holds_alternative<game6::LijstZonderWoorden>(lijst));
}

void Game6RulesTest::levels() {
    QStringList table;
    for (const auto& n : game6::niveaus())
        table << QString("%1 %2 %3").arg(n.letters).arg(n.bestand).arg(n.aantal);
    QCOMPARE(table, QStringList({"6 G6woord1.dat 225", "7 G6woord2.dat 544", "8 G6woord3.dat 450",
                                 "9 G6woord4.dat 517", "10 G6woord5.dat 349", "11 G6woord6.dat 282",
                                 "12 G6woord7.dat 134"}));
    QTemporaryDir dir;
    // No file exists in a fresh temporary directory, so reading yields the missing-list
    // alternative, not the no-words one.
    const auto missing =
        game6::leesWoordenBestand(dir.filePath("G6woord3.dat"), game6::niveaus()[2]);
    QVERIFY(std::holds_alternative<game6::LijstOntbreekt>(missing));
}

// Five records, best first, that any good first series beats, written as the game writes them.
void Game6RulesTest::suppliedScoreFile() {
    QFile file(SUPPLIED_SCORES);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const auto clean = games::readScoreRecords(bytes, game6::kScoreIndeling);
    QVERIFY(clean);
    const QList<games::ScoreRecord>& records = *clean;
    QCOMPARE(records.size(), 5);
    // Printing the parsed records must give back the very same bytes, so the shipped file is in
    // the game's own layout.
    QCOMPARE(games::printScoreRecords(records, game6::kScoreIndeling), bytes);
    for (qsizetype i = 1; i < records.size(); ++i)
        QVERIFY(records[i - 1].score(game6::kScoreIndeling) >=
                records[i].score(game6::kScoreIndeling));
    // 21 is what a first word of 6 letters with no wrong letter earns (16 + 5), so such a series
    // beats every shipped row.
    QVERIFY(records.last().score(game6::kScoreIndeling) < 21);

    // Every row is a series the rules can score: W words found at that length, each with no,
    // one or more wrong letters.
    for (const games::ScoreRecord& record : records) {
        const int woorden = int(record.numbers.at(0));
        const int letters = int(record.numbers.at(1));
        QVERIFY(woorden >= 1 && letters >= 6 && letters <= 12);
        // mogelijk holds every total reachable after w words; it starts at {0} because the first
        // word drops any old total.
        QSet<int> mogelijk{0};
        for (int w = 1; w <= woorden; ++w) {
            QSet<int> volgende;
            for (int vorig : std::as_const(mogelijk))
                for (int kansen : {5, 4, 3})
                    volgende << game6::puntenVoorWoord(letters, w, kansen, vorig).totaal;
            mogelijk = volgende;
        }
        // A failure names the row and its score.
        QVERIFY2(mogelijk.contains(int(record.score(game6::kScoreIndeling))),
                 qPrintable(record.name +
                            QStringLiteral(" %1").arg(record.score(game6::kScoreIndeling))));
    }
}

void Game6RulesTest::seriesFlow_data() {
    // Columns: whether the player goes on, whether the next list was read, the series score, and
    // the expected NaWoord value.
    QTest::addColumn<bool>("verder");
    QTest::addColumn<bool>("lijstGelezen");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("na");
    using game6::NaWoord;
    QTest::newRow("goes on") << true << true << 40 << int(NaWoord::VolgendWoord);
    // Going on without a list ends the series whatever the score, through its own outcome.
    QTest::newRow("goes on, list gone") << true << false << 3 << int(NaWoord::EindeLijstWeg);
    // Stopping at 16 makes no offer to check the board and 17 does; stopping at 0 makes none even
    // with the list read.
    QTest::newRow("stops at 16: no offer") << false << false << 16 << int(NaWoord::Einde);
    QTest::newRow("stops at 17: offer") << false << false << 17 << int(NaWoord::EindeMetAanbod);
    QTest::newRow("stops at 0") << false << true << 0 << int(NaWoord::Einde);
}

void Game6RulesTest::seriesFlow() {
    QFETCH(bool, verder);
    QFETCH(bool, lijstGelezen);
    QFETCH(int, score);
    QFETCH(int, na);
    QCOMPARE(int(game6::naGevondenWoord(verder, lijstGelezen, score)), na);
}

// W counts the words of the series: one more while it goes on, 1 for a fresh series.
void Game6RulesTest::wordNumber() {
    // Going on adds one to W, so 49 becomes 50; stopping returns 1 whatever W was.
    QCOMPARE(game6::volgendWoordNummer(true, 1), 2);
    QCOMPARE(game6::volgendWoordNummer(true, 49), 50);
    QCOMPARE(game6::volgendWoordNummer(false, 49), 1);
}

QTEST_MAIN(Game6RulesTest)
#include "tst_game6_rules.moc"
