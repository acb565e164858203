/*
 * Unit tests for the shared game helpers, each built on its own with no game screen around it. A
 * scripted random source from Fakes.h drives the word draw, so every row can pin exactly which
 * item is chosen. The other slots cover colour cycling, letter and key placement, the KeyQueue
 * ordering and the hover lighting of letter labels. They build the helpers directly on bare parent
 * widgets and feed them synchronous calls, so each check reads the result at once.
 */
#include <QtTest>

#include "Fakes.h"
#include "games/common/Blink.h"
#include "games/common/KeyQueue.h"
#include "games/common/LetterButtons.h"
#include "games/common/LetterLabels.h"
#include "games/common/WordDraw.h"
#include "ui/Controls.h"

class GamesCommonTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the list bytes, the one scripted draw r, the expected word and item count,
    // and which numbering applies.
    void drawWord_data();
    void drawWord();
    void unreadableListGivesNothing();
    void blinkColor();
    void letterPlaces();
    void keysWaitTheirTurn();
    void letterLabelsLightUnderThePointer();
};

void GamesCommonTest::drawWord_data() {
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<double>("draw");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("fromOne");
    const QByteArray three("appel\r\npeer\r\nkers\r\n");
    // With three items: Int(3 × 0.34) = 1 picks appel, Int(3 × 0.99) = Int(2.97) = 2 picks peer,
    // and a draw of 0 gives the last item, kers, instead of an item zero.
    QTest::newRow("draw 0: the last item") << three << 0.0 << "kers" << 3 << false;
    QTest::newRow("k = 1: the first") << three << 0.34 << "appel" << 3 << false;
    QTest::newRow("k = 2: the second") << three << 0.99 << "peer" << 3 << false;
    // Quotes and the trailing comma are stripped: two items, Int(2 × 0.5) = 1 picks appel.
    QTest::newRow("quoted and with comma")
        << QByteArray("\"appel\",\r\n\"peer\"\r\n") << 0.5 << "appel" << 2 << false;
    // A last line without CRLF still counts as an item: two items, and a draw of 0 gives the last,
    // peer.
    QTest::newRow("no line end at the end")
        << QByteArray("appel\r\npeer") << 0.0 << "peer" << 2 << false;
    // A blank line is an item of its own: three items, Int(3 × 0.7) = 2 picks the second, which is
    // empty.
    QTest::newRow("empty item") << QByteArray("appel\r\n\r\npeer\r\n") << 0.7 << "" << 3 << false;
    // An empty list gives an empty word and a count of 0, whatever the draw.
    QTest::newRow("empty list") << QByteArray() << 0.5 << "" << 0 << false;
    // Numbered from one: item Int(count x r) + 1.
    QTest::newRow("from one, draw 0: the first") << three << 0.0 << "appel" << 3 << true;
    // Int(3 × 0.67) + 1 = 2 + 1 = 3 picks kers; just below 1, Int(2.9999997) + 1 = 3 stays in
    // range; a draw of 0 gives 0 + 1, the first.
    QTest::newRow("from one, k = 2: the third") << three << 0.67 << "kers" << 3 << true;
    QTest::newRow("from one, draw just below 1") << three << 0.9999999 << "kers" << 3 << true;
    QTest::newRow("from one, empty list") << QByteArray() << 0.5 << "" << 0 << true;
}

void GamesCommonTest::drawWord() {
    QFETCH(QByteArray, list);
    QFETCH(double, draw);
    QFETCH(bool, fromOne);
    fakes::ScriptedRandom random;
    // ScriptedRandom hands out its draws in order; each row needs only one.
    random.draws = {draw};
    const games::DrawnWord drawn = games::drawWord(
        list, random, fromOne ? games::Numbering::FromOne : games::Numbering::ZeroKeepsLast);
    // QTEST compares with the row's column by name, so word and count need no QFETCH.
    QTEST(drawn.word, "word");
    QTEST(drawn.itemCount, "count");
}

void GamesCommonTest::unreadableListGivesNothing() {
    fakes::ScriptedRandom random;
    // A path that cannot be read gives a result that tests false.
    QVERIFY(!games::drawWordFromFile("/nonexistent/G1woord1.dat", random));
}

void GamesCommonTest::blinkColor() {
    const QColor red(0xFF, 0, 0), blue(0, 0, 0xC0);
    // Blue turns to red, red to blue, and any other colour, black here, to blue; blink applies
    // that step to the label's fore colour.
    QCOMPARE(games::blinkColor(blue), red);
    QCOMPARE(games::blinkColor(red), blue);
    QCOMPARE(games::blinkColor(Qt::black), blue);
    ui::Label label(nullptr);
    label.setForeColor(red);
    games::blink(&label);
    QCOMPARE(label.foreColor(), blue);

    // A pair of its own: the first after anything else, the second after the first.
    const QColor green(0, 0xFF, 0), yellow(0xFF, 0xFF, 0);
    // Blue is neither of the pair, so it turns to the first, green; green goes to yellow and
    // yellow back to green.
    QCOMPARE(games::blinkColor(blue, green, yellow), green);
    QCOMPARE(games::blinkColor(green, green, yellow), yellow);
    QCOMPARE(games::blinkColor(yellow, green, yellow), green);
}

void GamesCommonTest::letterPlaces() {
    // The places step 1080 both ways with six letters a row: index 25 is row 4, column 1, so (120
    // + 1080, 240 + 4 × 1080) = (1200, 4560); index 0 shows the 885 × 915 size.
    const games::LetterGrid grid{120, 240, 1080, 1080, 6, 885, 915};
    QCOMPARE(games::letterPlace(0, grid), QRect(120, 240, 885, 915));
    QCOMPARE(games::letterPlace(5, grid).topLeft(), QPoint(5520, 240));
    QCOMPARE(games::letterPlace(6, grid).topLeft(), QPoint(120, 1320));
    QCOMPARE(games::letterPlace(25, grid).topLeft(), QPoint(1200, 4560));
    // Keys as on a keyboard: a key in the first row that holds it; one no row holds at (0, 0).
    const games::KeyRow rows[] = {{100, 10, "AZ"}, {160, 70, "QSA"}};
    // With a key width of 600: Z, second in the first row, sits at 100 + 600 = 700; S, second in
    // the other row, at 160 + 600 = 760; A appears in both rows, so the first row's (100, 10)
    // wins; B is in neither row.
    for (const auto& [key, place] :
         {std::pair{'Z', QPoint(700, 10)}, std::pair{'S', QPoint(760, 70)},
          std::pair{'A', QPoint(100, 10)}, std::pair{'B', QPoint()}})
        QCOMPARE(games::keyPlace(rows, key, 600), place);
    QWidget parent;
    QList<int> clicked;
    // The colour callback makes a to m red and n to z green; the click callback receives the
    // button's index, and labels are lower case a to z.
    const auto buttons = games::makeLetterButtons(
        &parent, grid, {}, [](int i) { return i < 13 ? QColor(Qt::red) : QColor(Qt::green); },
        [&](int i) { clicked << i; });
    QCOMPARE(buttons[0]->text(), QString("a"));
    QCOMPARE(buttons[25]->text(), QString("z"));
    QCOMPARE(buttons[13]->backColor(), QColor(Qt::green));
    buttons[3]->click();
    QCOMPARE(clicked, QList<int>{3});
}

// A key that arrives while another is handled, or while a hold lasts, waits its turn: each is
// handled once, in the order typed, never inside another.
void GamesCommonTest::keysWaitTheirTurn() {
    QStringList log;
    // The handler needs the very queue that owns it, so it reaches it through this pointer, set
    // only once keys exists.
    games::KeyQueue* queue = nullptr;
    games::KeyQueue keys([&](int key) {
        log << QStringLiteral("begin %1").arg(QChar(key));
        // The log shows "end a" before "begin b": the press made inside the handler only queues
        // 'b'.
        if (key == 'a') queue->press('b');  // typed while 'a' is being handled
        if (key == 'c') {
            // While this hold lives, d and e only queue; they run after "end c", in the order
            // pressed.
            const games::KeyQueue::Hold sound(*queue);
            queue->press('d');
            queue->press('e');
            log << QStringLiteral("sound over");
        }
        log << QStringLiteral("end %1").arg(QChar(key));
    });
    queue = &keys;

    keys.press('a');
    QCOMPARE(log, (QStringList{"begin a", "end a", "begin b", "end b"}));
    log.clear();
    keys.press('c');
    QCOMPARE(log, (QStringList{"begin c", "sound over", "end c", "begin d", "end d", "begin e",
                               "end e"}));
    // Once everything has run, nothing is left waiting and the queue no longer counts as busy.
    QCOMPARE(keys.waiting(), 0);
    QVERIFY(!keys.busy());

    // A hold outside any key: the keys come when it ends.
    log.clear();
    {
        // With no key in hand, 'x' still waits; it runs when the hold ends at the closing brace.
        const games::KeyQueue::Hold sound(keys);
        keys.press('x');
        QVERIFY(log.isEmpty());
    }
    QCOMPARE(log, (QStringList{"begin x", "end x"}));
}

// Onto a label: it takes the highlight and every other returns to rest. Off the labels: nothing
// changes until the owner resets them.
void GamesCommonTest::letterLabelsLightUnderThePointer() {
    QWidget parent;
    QList<int> clicked;
    const QColor rest(0, 0, 0x80), lit(0, 0, 0xFF);
    const games::LetterLabelStyle style{{}, rest, QColor(), lit, true};
    const auto labels = games::makeLetterLabels(
        &parent, style, [](int i) { return QRect(i * 300, 0, 255, 495); },
        [&](int i) { clicked << i; });
    parent.show();
    QCOMPARE(labels[0]->text(), QString("A"));
    QCOMPARE(labels[25]->text(), QString("Z"));
    QCOMPARE(ui::twips(labels[2]), QRect(600, 0, 255, 495));

    auto move = [](QWidget* w) {
        // sendEvent delivers the move synchronously, so the colours can be read on the next line.
        QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    auto litOnes = [&] {
        QList<int> on;
        for (int i = 0; i < 26; ++i)
            if (labels[i]->foreColor() == lit) on << i;
        return on;
    };
    move(labels[4]);
    QCOMPARE(litOnes(), QList<int>{4});
    move(labels[7]);
    QCOMPARE(litOnes(), QList<int>{7});
    // Moving onto the parent, off every label, leaves label 7 lit; only resetLetterColours brings
    // it back to rest.
    move(&parent);
    QCOMPARE(litOnes(), QList<int>{7});
    games::resetLetterColours(labels, rest);
    QCOMPARE(litOnes(), QList<int>{});

    // A click reports the label's index to the callback; hide and show then act on every label at
    // once.
    QTest::mouseClick(labels[9], Qt::LeftButton);
    QCOMPARE(clicked, QList<int>{9});
    games::hideAllLetterLabels(labels);
    QVERIFY(labels[9]->isHidden());
    games::showAllLetterLabels(labels);
    QVERIFY(!labels[9]->isHidden());
}

// QTEST_MAIN gives these widget tests the application object they need.
QTEST_MAIN(GamesCommonTest)
#include "tst_games_common.moc"
