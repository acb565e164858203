#include <QtTest>

#include "games/game3/Figuur3.h"

using game3::figuurNaFout;

// The stages themselves are checked on the screen, letter by letter; here the ends of the table.
class Game3FigureTest : public QObject {
    Q_OBJECT
private slots:
    void partsGrowOneAtATimeThenBothFeet() {
        int vorige = 0;
        for (int kansen = 6; kansen >= 1; --kansen) {
            QCOMPARE(figuurNaFout(kansen)->delen, vorige + 1);
            QVERIFY(figuurNaFout(kansen)->zucht);
            vorige = figuurNaFout(kansen)->delen;
        }
        QCOMPARE(figuurNaFout(0)->delen, game3::kFiguurDelen);
        QCOMPARE(vorige + 2, game3::kFiguurDelen);
        QVERIFY(!figuurNaFout(0)->zucht);
    }
    void noStageWithoutAWrongLetter() {
        QVERIFY(!figuurNaFout(7));
        QVERIFY(!figuurNaFout(-1));
    }
};

QTEST_APPLESS_MAIN(Game3FigureTest)
#include "tst_game3_figure.moc"
