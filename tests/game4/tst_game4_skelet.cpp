/*
 * Table-driven test of game4::skeletStap, which maps the number of chances left (kansen) to the
 * stage to show, the stage to hide, and the last-chance and lost flags. Each row gives the chances
 * left and the SkeletStap expected back.
 */
#include <QtTest>

#include "games/game4/Skelet.h"

using game4::SkeletStap;

// Registers SkeletStap with the meta-type system, so it can be a QTest data column and be read
// back by QFETCH.
Q_DECLARE_METATYPE(game4::SkeletStap)

class Game4SkeletTest : public QObject {
    Q_OBJECT
private slots:
    void eachWrongLetterShowsTheNextStage_data();
    void eachWrongLetterShowsTheNextStage();
};

void Game4SkeletTest::eachWrongLetterShowsTheNextStage_data() {
    QTest::addColumn<int>("kansen");
    QTest::addColumn<SkeletStap>("stap");
    // Stages 0 .. 4 are imgHung3, 5, 7, 8 and 9; each replaces the one before it.
    QTest::newRow("first wrong letter") << 5 << SkeletStap{0, -1, false, false};
    QTest::newRow("4 left") << 4 << SkeletStap{1, 0, false, false};
    QTest::newRow("3 left") << 3 << SkeletStap{2, 1, false, false};
    QTest::newRow("2 left") << 2 << SkeletStap{3, 2, false, false};
    QTest::newRow("last chance warns") << 1 << SkeletStap{4, 3, true, false};
    // With no chances left, no stage is shown or hidden and only the lost flag is set.
    QTest::newRow("none left: lost") << 0 << SkeletStap{-1, -1, false, true};
    // Out-of-range counts must return the same values as a default-built SkeletStap.
    QTest::newRow("out of range shows nothing") << 6 << SkeletStap{};
    QTest::newRow("below none shows nothing") << -1 << SkeletStap{};
}

void Game4SkeletTest::eachWrongLetterShowsTheNextStage() {
    QFETCH(int, kansen);
    QFETCH(SkeletStap, stap);
    const SkeletStap echt = game4::skeletStap(kansen);
    // The fields are compared one by one, so SkeletStap needs no operator==.
    QCOMPARE(echt.toon, stap.toon);
    QCOMPARE(echt.verberg, stap.verberg);
    QCOMPARE(echt.laatsteKans, stap.laatsteKans);
    QCOMPARE(echt.verloren, stap.verloren);
}

QTEST_APPLESS_MAIN(Game4SkeletTest)
#include "tst_game4_skelet.moc"
