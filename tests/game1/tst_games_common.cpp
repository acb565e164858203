/*
 * Checks the helpers the games share: drawing one word from a list's bytes, the mask of hidden
 * letters, the blink colour of the prompt, and the places and wiring of the 26 letter buttons.
 * fakes::ScriptedRandom returns the values placed in its draws, so each row fixes exactly which
 * item is drawn.
 */
#include <QtTest>

#include "Fakes.h"
#include "games/common/Blink.h"
#include "games/common/LetterButtons.h"
#include "games/common/Mask.h"
#include "games/common/WordDraw.h"
#include "ui/Controls.h"

class GamesCommonTest : public QObject {
    Q_OBJECT
private slots:
    void drawWord_data();
    void drawWord();
    void unreadableListGivesNothing();
    void maskShowsMarksAndFillsLetters_data();
    void maskShowsMarksAndFillsLetters();
    void blinkColor();
    void letterPlaces();
};

void GamesCommonTest::drawWord_data() {
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<double>("draw");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("fromOne");
    const QByteArray three("appel\r\npeer\r\nkers\r\n");
    QTest::newRow("draw 0: the last item") << three << 0.0 << "kers" << 3 << false;
    QTest::newRow("k = 1: the first") << three << 0.34 << "appel" << 3 << false;
    QTest::newRow("k = 2: the second") << three << 0.99 << "peer" << 3 << false;
    // Quotes are removed and a trailing comma is ignored; 2 x 0.5 = 1 gives the first item.
    QTest::newRow("quoted and with comma")
        << QByteArray("\"appel\",\r\n\"peer\"\r\n") << 0.5 << "appel" << 2 << false;
    QTest::newRow("no line end at the end")
        << QByteArray("appel\r\npeer") << 0.0 << "peer" << 2 << false;
    // 3 x 0.7 = 2.1 selects the second item, which is empty; the empty line still counts as an
    // item.
    QTest::newRow("empty item") << QByteArray("appel\r\n\r\npeer\r\n") << 0.7 << "" << 3 << false;
    // An empty list gives an empty word and a count of 0.
    QTest::newRow("empty list") << QByteArray() << 0.5 << "" << 0 << false;
    // Numbered from one: item Int(count x r) + 1.
    QTest::newRow("from one, draw 0: the first") << three << 0.0 << "appel" << 3 << true;
    QTest::newRow("from one, k = 2: the third") << three << 0.67 << "kers" << 3 << true;
    // 3 x 0.9999999 = 2.9999997 gives 2, plus one for the third item, so a draw below 1 never goes
    // past the end.
    QTest::newRow("from one, draw just below 1") << three << 0.9999999 << "kers" << 3 << true;
    QTest::newRow("from one, empty list") << QByteArray() << 0.5 << "" << 0 << true;
}

void GamesCommonTest::drawWord() {
    QFETCH(QByteArray, list);
    QFETCH(double, draw);
    QFETCH(bool, fromOne);
    fakes::ScriptedRandom random;
    random.draws = {draw};
    const games::DrawnWord drawn = games::drawWord(
        list, random, fromOne ? games::Numbering::FromOne : games::Numbering::ZeroKeepsLast);
    QTEST(drawn.word, "word");
    QTEST(drawn.itemCount, "count");
}

void GamesCommonTest::unreadableListGivesNothing() {
    fakes::ScriptedRandom random;
    // A list file that cannot be read gives the empty result rather than a word.
    QVERIFY(!games::drawWordFromFile("/nonexistent/G1woord1.dat", random));
}

void GamesCommonTest::maskShowsMarksAndFillsLetters_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QChar>("hidden");
    QTest::addColumn<int>("marksShown");
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<int>("filled");
    QTest::addColumn<QString>("mask");
    // hiddenMask covers each place with the hidden character, revealMarks uncovers the characters
    // in "-'" and returns how many, and fillLetter uncovers each match of the letter and returns
    // how many.
    QTest::newRow("repeated letter") << "banaan" << QChar('?') << 0 << QChar('a') << 3 << "?a?aa?";
    QTest::newRow("hyphen") << "t-shirt" << QChar('?') << 1 << QChar('t') << 2 << "t-????t";
    QTest::newRow("apostrophe, dots")
        << "'s-avonds" << QChar('.') << 2 << QChar('s') << 2 << "'s-.....s";
    // Matching is case-sensitive: 'p' does not uncover 'P'.
    QTest::newRow("capital never found")
        << "Parijs" << QChar('_') << 0 << QChar('p') << 0 << "______";
    QTest::newRow("letter absent") << "kat" << QChar('?') << 0 << QChar('z') << 0 << "???";
}

void GamesCommonTest::maskShowsMarksAndFillsLetters() {
    QFETCH(QString, word);
    QFETCH(QChar, hidden);
    QFETCH(QChar, letter);
    QString mask = games::hiddenMask(word, hidden);
    // The mask has one character for each character of the word.
    QCOMPARE(mask.size(), word.size());
    QTEST(games::revealMarks(word, mask, "-'"), "marksShown");
    QTEST(games::fillLetter(word, mask, letter), "filled");
    QTEST(mask, "mask");
}

void GamesCommonTest::blinkColor() {
    const QColor red(0xFF, 0, 0), blue(0, 0, 0xC0);
    // blinkColor gives red for the blue, and blue for any other colour, black included.
    QCOMPARE(games::blinkColor(blue), red);
    QCOMPARE(games::blinkColor(red), blue);
    QCOMPARE(games::blinkColor(Qt::black), blue);
    ui::Label label(nullptr);
    label.setForeColor(red);
    // blink applies the next colour to the label's foreground.
    games::blink(&label);
    QCOMPARE(label.foreColor(), blue);
}

void GamesCommonTest::letterPlaces() {
    const games::LetterGrid grid{120, 240, 1080, 1080, 6, 885, 915};
    // Place 0 is the grid's origin (120, 240) with the button size 885 x 915.
    QCOMPARE(games::letterPlace(0, grid), QRect(120, 240, 885, 915));
    // Places advance 1080 across: 120 + 5 x 1080 = 5520.
    QCOMPARE(games::letterPlace(5, grid).topLeft(), QPoint(5520, 240));
    // Six to a row, so place 6 starts the next row at 240 + 1080 = 1320.
    QCOMPARE(games::letterPlace(6, grid).topLeft(), QPoint(120, 1320));
    // 25 is row 4 and column 1: x = 120 + 1080 = 1200 and y = 240 + 4 x 1080 = 4560.
    QCOMPARE(games::letterPlace(25, grid).topLeft(), QPoint(1200, 4560));
    QWidget parent;
    QList<int> clicked;
    // Button i gets letter 'a' + i, its background from the colour callback, and on a click passes
    // its own index to the click callback.
    const auto buttons = games::makeLetterButtons(
        &parent, grid, {}, [](int i) { return i < 13 ? QColor(Qt::red) : QColor(Qt::green); },
        [&](int i) { clicked << i; });
    QCOMPARE(buttons[0]->text(), QString("a"));
    QCOMPARE(buttons[25]->text(), QString("z"));
    QCOMPARE(buttons[13]->backColor(), QColor(Qt::green));
    buttons[3]->click();
    QCOMPARE(clicked, QList<int>{3});
}

// QTEST_MAIN provides main() for this test class; the .moc include is needed for the Q_OBJECT
// class declared in this file.
QTEST_MAIN(GamesCommonTest)
#include "tst_games_common.moc"
