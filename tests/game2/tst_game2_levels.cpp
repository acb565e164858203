/*
 * Checks the level tables of game 2: how trekCategorie turns a draw into a category number from 1
 * to n, that the two category sets together name each of the 24 list files once, and which file
 * and hint each drawn category gives. The data rows feed the two data-driven slots through QFETCH
 * and QTEST. The last slot reaches each category with the midpoint draw (k - 0.5) / n, the same
 * formula Game2Fixture uses to pick a category.
 */
#include <QSet>
#include <QtTest>

#include "games/game2/Niveaus.h"

class Game2LevelsTest : public QObject {
    Q_OBJECT
private slots:
    void categoryDraw_data();
    void categoryDraw();
    void everyListBelongsToOneCategory();
    void categoryDrawnNamesItsListAndHint_data();
    void categoryDrawnNamesItsListAndHint();
};

// Rows give a draw r, a category count n and the expected category k; set A has 8 categories and
// set B 16. The boundary rows show the draw is floored onto numbers from one: 0.125 × 8 = 1 gives
// category 2, while 0.1249 × 8 stays below 1 and gives category 1, and 0.5 × 16 = 8 gives category
// 9.
void Game2LevelsTest::categoryDraw_data() {
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::newRow("set A, draw 0") << 0.0 << 8 << 1;
    QTest::newRow("set A, just below an eighth") << 0.1249 << 8 << 1;
    QTest::newRow("set A, an eighth") << 0.125 << 8 << 2;
    QTest::newRow("set B, middle") << 0.5 << 16 << 9;
    QTest::newRow("set B, high") << 0.97 << 16 << 16;
    // Single precision lifts this draw to exactly 1; the table still ends at n.
    QTest::newRow("set A, rounds up to 1") << 0.99999999 << 8 << 8;
    QTest::newRow("set B, rounds up to 1") << 0.99999999 << 16 << 16;
}

// QTEST compares the returned category with the row's k column, so a mismatch is reported under
// the row's name.
void Game2LevelsTest::categoryDraw() {
    QFETCH(double, r);
    QFETCH(int, n);
    QTEST(game2::trekCategorie(r, n), "k");
}

// 24 distinct files over the two sets; the level table pairs chances with the prebuilt gallows.
void Game2LevelsTest::everyListBelongsToOneCategory() {
    // Gathers every file name over both sets; a name met a second time fails with that name as the
    // message.
    QSet<QString> files;
    for (bool setB : {false, true})
        for (const game2::Categorie& c : game2::categorieen(setB)) {
            QVERIFY2(!files.contains(c.bestand), qPrintable(c.bestand));
            files.insert(c.bestand);
        }
    // The gathered names must be exactly G2woord1.dat to G2woord24.dat, 8 from set A and 16 from
    // set B.
    QSet<QString> expected;
    for (int n = 1; n <= 24; ++n) expected.insert(QStringLiteral("G2woord%1.dat").arg(n));
    QCOMPARE(files, expected);
    // galgStaat must be true for every level that gives six chances and false for every other
    // level.
    for (const game2::Niveau& n : game2::niveaus()) QCOMPARE(n.galgStaat, n.kansen == 6);
}

// Every category of both sets, reached by the draw that picks it: its list and its hint.
void Game2LevelsTest::categoryDrawnNamesItsListAndHint_data() {
    QTest::addColumn<bool>("setB");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    // Expected file and hint pairs in table order, so entry k is category k of its set; one hint
    // can belong to several files, as allerlei werkwoorden does.
    const QList<std::pair<const char*, const char*>> setA{
        {"G2woord1.dat", "allerlei werkwoorden"},  {"G2woord3.dat", "groenten en fruit"},
        {"G2woord4.dat", "voorwerpen allerhande"}, {"G2woord9.dat", "mensen en beroepen"},
        {"G2woord11.dat", "planten en dieren"},    {"G2woord14.dat", "voeding en levensmiddelen"},
        {"G2woord18.dat", "plaatsen en gebouwen"}, {"G2woord24.dat", "allerlei werkwoorden"},
    };
    const QList<std::pair<const char*, const char*>> setB{
        {"G2woord2.dat", "allerlei werkwoorden"},
        {"G2woord5.dat", "voorwerpen allerhande"},
        {"G2woord6.dat", "muziek en instrumenten"},
        {"G2woord7.dat", "meten allerhande"},
        {"G2woord8.dat", "allerlei vervoermiddelen"},
        {"G2woord10.dat", "mensen en beroepen"},
        {"G2woord12.dat", "planten en dieren"},
        {"G2woord13.dat", "allerlei dranken"},
        {"G2woord15.dat", "voeding en levensmiddelen"},
        {"G2woord16.dat", "sport en vrijetijdsbesteding"},
        {"G2woord17.dat", "kleding allerhande"},
        {"G2woord19.dat", "plaatsen en gebouwen"},
        {"G2woord20.dat", "allerlei werkwoorden"},
        {"G2woord21.dat", "mensen en beroepen"},
        {"G2woord22.dat", "allerlei werkwoorden"},
        {"G2woord23.dat", "planten en dieren"},
    };
    // One row per category, named by set and number: 8 rows for set A, then 16 for set B.
    for (bool b : {false, true}) {
        const auto& rows = b ? setB : setA;
        for (int k = 1; k <= rows.size(); ++k)
            QTest::addRow("set %s, %d", b ? "B" : "A", k)
                << b << k << QString(rows[k - 1].first) << QString(rows[k - 1].second);
    }
}

void Game2LevelsTest::categoryDrawnNamesItsListAndHint() {
    QFETCH(bool, setB);
    QFETCH(int, k);
    const auto& tabel = game2::categorieen(setB);
    const int n = setB ? 16 : 8;
    // The size is checked first, so indexing with the drawn number minus one stays in range.
    QCOMPARE(int(tabel.size()), n);
    // The midpoint draw lies inside category k's slice: for k = 3 of 8 it is 0.3125, and 0.3125 ×
    // 8 = 2.5 lands on category 3.
    const int getrokken = game2::trekCategorie((k - 0.5) / n, n);
    QCOMPARE(getrokken, k);
    QTEST(tabel[getrokken - 1].bestand, "file");
    QTEST(tabel[getrokken - 1].naam, "name");
}

QTEST_MAIN(Game2LevelsTest)
#include "tst_game2_levels.moc"
