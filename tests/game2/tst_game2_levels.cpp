#include <QSet>
#include <QtTest>

#include "games/game2/Niveaus.h"

class Game2LevelsTest : public QObject {
    Q_OBJECT
private slots:
    void categoryDraw_data();
    void categoryDraw();
    void everyListBelongsToOneCategory();
};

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

void Game2LevelsTest::categoryDraw() {
    QFETCH(double, r);
    QFETCH(int, n);
    QTEST(game2::trekCategorie(r, n), "k");
}

// 24 distinct files over the two sets; the level table pairs chances with the prebuilt gallows.
void Game2LevelsTest::everyListBelongsToOneCategory() {
    QSet<QString> files;
    for (bool setB : {false, true})
        for (const game2::Categorie& c : game2::categorieen(setB)) {
            QVERIFY2(!files.contains(c.bestand), qPrintable(c.bestand));
            files.insert(c.bestand);
        }
    QSet<QString> expected;
    for (int n = 1; n <= 24; ++n) expected.insert(QStringLiteral("G2woord%1.dat").arg(n));
    QCOMPARE(files, expected);
    QCOMPARE(game2::categorieen(false)[7].naam, QString("allerlei werkwoorden"));
    QCOMPARE(game2::categorieen(true)[9].naam, QString("sport en vrijetijdsbesteding"));
    for (const game2::Niveau& n : game2::niveaus()) QCOMPARE(n.galgStaat, n.kansen == 6);
}

QTEST_MAIN(Game2LevelsTest)
#include "tst_game2_levels.moc"
