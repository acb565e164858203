#include <QMenu>
#include <QMenuBar>

#include "Game4Fixture.h"

using namespace game4test;

namespace {

const QColor kGeel(0xFF, 0xFF, 0x00);
const QColor kZwart(0x00, 0x00, 0x00);

bool allButtons(const game4::frmRaadwoord4& s, bool visible, bool enabled, QColor color) {
    for (const ui::CommandButton* b : s.cmdLetter)
        if (b->isHidden() == visible || b->isEnabled() != enabled || b->backColor() != color)
            return false;
    return true;
}

QList<const ui::Image*> shownStages(const game4::frmRaadwoord4& s) {
    QList<const ui::Image*> shown;
    for (const ui::Image* img : {s.imgHung3, s.imgHung5, s.imgHung7, s.imgHung8, s.imgHung9})
        if (!img->isHidden()) shown << img;
    return shown;
}

}  // namespace

class Game4RoundTest : public QObject {
    Q_OBJECT
private slots:
    void doubleLetterRevealedAtOnceAndWonAfterSixLetters();
    void keysCountOncePerLetter_data();
    void keysCountOncePerLetter();
    void skeletonGrowsCriesAndLaughs();
    void lettersAfterTheEndOnlyClick_data();
    void lettersAfterTheEndOnlyClick();
    void everyWinGetsTheFullCelebration();
    void wordShownAsDashesAndFoundLetters_data();
    void wordShownAsDashesAndFoundLetters();
    void keyTypedDuringASoundIsDropped();
    void keysTypedWhileTheEyesLoadWaitForTheWord();
};

void Game4RoundTest::doubleLetterRevealedAtOnceAndWonAfterSixLetters() {
    Game4Fixture f;
    auto& s = f.start();
    QCOMPARE(s.woord(), QString("KASTEEL"));
    QVERIFY(allButtons(s, true, true, kGeel));

    f.type('e');
    QCOMPARE(s.lblWoord->caption(), QString(" -  -  -  - EE - "));
    QVERIFY(s.cmdLetter[4]->isHidden());
    f.click('k');  // a button and a key count alike
    QVERIFY(s.cmdLetter[10]->isHidden());
    f.typeAll("ast");
    QCOMPARE(s.lblWoord->caption(), QString("KASTEE - "));
    QVERIFY(s.spelen());
    QCOMPARE(s.lblAantalGewonnen->caption(), QString("0"));

    f.events.clear();
    QString duringApplause;
    f.fx.sound.onPlay = [&](const QByteArray& image) {
        f.events << QStringLiteral("play ") + QString::fromLatin1(image);
        if (image == kApplaus && s.lblWoord->isVisible()) duringApplause = s.lblWoord->caption();
    };
    f.type('l');  // the sixth different letter
    QCOMPARE(f.events, QStringList({"play KLIK", "play APPLAUS"}));
    QVERIFY(!s.spelen());
    // The child sees the whole word while the applause plays, and until the celebration begins.
    QCOMPARE(duringApplause, QString("KASTEEL"));
    QCOMPARE(s.lblWoord->caption(), QString("KASTEEL"));
    f.wonTicks(1);
    QCOMPARE(s.lblWoord->caption(), QString("proficiat !"));
    QCOMPARE(s.lblAantalGewonnen->caption(), QString("1"));
    QCOMPARE(s.lblAantalVerloren->caption(), QString("0"));
    QVERIFY(s.tmrGewonnen->isEnabled());
    QCOMPARE(s.kansen(), 6);
}

// Each row types keys on a fresh KASTEEL; a letter counts once, whatever its case or repeats.
void Game4RoundTest::keysCountOncePerLetter_data() {
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QByteArray>("repeats");  // 'r' where the key is a repeat of a held key
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("kansen");
    QTest::newRow("a then Shift+A")
        << QByteArray("aA") << QByteArray("..") << QString(" - A -  -  -  -  - ") << 6;
    QTest::newRow("capital first")
        << QByteArray("Aa") << QByteArray("..") << QString(" - A -  -  -  -  - ") << 6;
    QTest::newRow("wrong letter held down")
        << QByteArray("zzzz") << QByteArray(".rrr") << QString(" -  -  -  -  -  -  - ") << 5;
    QTest::newRow("right letter held down")
        << QByteArray("eee") << QByteArray(".rr") << QString(" -  -  -  - EE - ") << 6;
    QTest::newRow("digits, blanks and signs") << QByteArray("5 -\r@[`{") << QByteArray("........")
                                              << QString(" -  -  -  -  -  -  - ") << 6;
}

void Game4RoundTest::keysCountOncePerLetter() {
    QFETCH(QByteArray, keys);
    QFETCH(QByteArray, repeats);
    QFETCH(QString, shown);
    QFETCH(int, kansen);
    Game4Fixture f;
    auto& s = f.start();
    for (qsizetype i = 0; i < keys.size(); ++i) f.type(keys[i], repeats[i] == 'r');
    QCOMPARE(f.clicks(), int(keys.size()));  // every press clicks
    QCOMPARE(s.lblWoord->caption(), shown);
    QCOMPARE(s.kansen(), kansen);
}

void Game4RoundTest::skeletonGrowsCriesAndLaughs() {
    Game4Fixture f;
    auto& s = f.start();
    const QList<const ui::Image*> order{s.imgHung3, s.imgHung5, s.imgHung7, s.imgHung8, s.imgHung9};
    QVERIFY(shownStages(s).isEmpty());
    const char* wrong = "bcdfg";
    for (int i = 0; i < 5; ++i) {
        f.events.clear();
        f.type(wrong[i]);
        QCOMPARE(s.kansen(), 5 - i);
        QCOMPARE(shownStages(s), QList<const ui::Image*>{order[i]});
        QCOMPARE(ui::twips(order[i]).topLeft(), QPoint(2040, 600));
        QVERIFY(s.cmdLetter[wrong[i] - 'a']->isHidden());
    }
    // The fifth wrong letter: the cry and the warning.
    QCOMPARE(f.events, QStringList({"play KLIK", "play AUW"}));
    QVERIFY(!s.lblVerloren->isHidden());
    QCOMPARE(s.lblVerloren->caption(), QString("   NOG 1 KANS !"));
    QCOMPARE(s.lblVerloren->foreColor(), QColor(0xFF, 0x80, 0xFF));
    QVERIFY(s.spelen());

    f.type('a');  // a right letter in between changes nothing of the skeleton
    QCOMPARE(s.kansen(), 1);
    f.events.clear();
    f.type('h');
    QCOMPARE(f.events, QStringList({"play KLIK", "play LACH"}));
    QVERIFY(!s.spelen());
    QCOMPARE(s.kansen(), 0);
    QVERIFY(shownStages(s).isEmpty());
    QCOMPARE(ui::twips(s.imgHung9).left(), 10000);
    QCOMPARE(s.lblVerloren->caption(), QString("je kansen zijn op !"));
    QCOMPARE(s.lblAantalVerloren->caption(), QString("1"));
    QCOMPARE(s.lblAantalGewonnen->caption(), QString("0"));
    QVERIFY(!s.lblAntwoord2->isHidden());
    QCOMPARE(s.lblAntwoord2->caption(), QString("het JUISTE woord was :"));
    QVERIFY(!s.lblAntwoord->isHidden());
    QCOMPARE(s.lblAntwoord->caption(), QString("KASTEEL"));
    QVERIFY(s.lblWoord->isHidden());
    QVERIFY(s.lblWoord2->isHidden());
    QCOMPARE(ui::twips(s.picVerloren).topLeft(), QPoint(2040, 718));
    for (const QWidget* w : {s.picVerloren, s.picVuur1, s.picVuur2, s.picVuur3})
        QVERIFY(!w->isHidden());
    QVERIFY(s.tmrVerloren->isEnabled());

    // The next word starts with the skeleton gone and the gallows empty.
    f.lostTicks(1);
    f.newWord();
    QVERIFY(shownStages(s).isEmpty());
    f.type('z');
    QCOMPARE(shownStages(s), QList<const ui::Image*>{s.imgHung3});
}

void Game4RoundTest::lettersAfterTheEndOnlyClick_data() {
    QTest::addColumn<QByteArray>("play");
    QTest::newRow("won") << QByteArray("kastel");
    QTest::newRow("lost") << QByteArray("bcdfgh");
}

void Game4RoundTest::lettersAfterTheEndOnlyClick() {
    QFETCH(QByteArray, play);
    Game4Fixture f;
    auto& s = f.start();
    f.typeAll(play.constData());
    const QString won = s.lblAantalGewonnen->caption();
    const QString lost = s.lblAantalVerloren->caption();
    const int kansen = s.kansen();
    f.events.clear();
    // Until the animation shuts them, the buttons still take clicks.
    f.click('m');
    f.type('i');
    f.type('K');
    (QByteArray(QTest::currentDataTag()) == "won" ? f.wonTicks(101) : f.lostTicks(101));
    f.type('w');
    f.click('q');  // black and disabled: not even a click
    QCOMPARE(f.events, QStringList({"play KLIK", "play KLIK", "play KLIK", "play KLIK"}));
    QCOMPARE(s.lblAantalGewonnen->caption(), won);
    QCOMPARE(s.lblAantalVerloren->caption(), lost);
    QCOMPARE(s.kansen(), kansen);
    QVERIFY(allButtons(s, true, false, kZwart));
}

void Game4RoundTest::everyWinGetsTheFullCelebration() {
    Game4Fixture f;
    auto& s = f.start();
    QVERIFY(!s.mnuStart->isEnabled());
    for (int round = 1; round <= 3; ++round) {
        f.typeAll("kastel");
        QCOMPARE(s.lblAantalGewonnen->caption(), QString::number(round));
        QVERIFY(!s.mnuStart->isEnabled());
        f.wonTicks(1);
        // The first tick offers the next word.
        QVERIFY(s.mnuStart->isEnabled());
        QVERIFY(!s.lblNieuw->isHidden());
        QVERIFY(!s.imgSchedel->isHidden());
        QCOMPARE(s.lblWoord->caption(), QString("proficiat !"));
        QVERIFY(s.lblWoord2->isHidden());
        f.wonTicks(99);
        QVERIFY2(s.tmrGewonnen->isEnabled(), qPrintable(QString("round %1").arg(round)));
        f.wonTicks(1);  // tick 101 is the last
        QVERIFY(!s.tmrGewonnen->isEnabled());
        QVERIFY(allButtons(s, true, false, kZwart));
        f.newWord();
        QVERIFY(!s.tmrGewonnen->isEnabled());
        QCOMPARE(s.lblWoord->caption(), QString(" -  -  -  -  -  -  - "));
        QCOMPARE(s.lblWoord->foreColor(), QColor(0x00, 0xFF, 0x00));
        QVERIFY(s.lblNieuw->isHidden());
        QVERIFY(s.imgSchedel->isHidden());
        QVERIFY(allButtons(s, true, true, kGeel));
    }
    QCOMPARE(s.lblAantalVerloren->caption(), QString("0"));
}

// Letters still hidden are " - ", found letters stand as they are, and a character that is no
// letter A to Z is shown from the start and never asked for.
void Game4RoundTest::wordShownAsDashesAndFoundLetters_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("won");
    QTest::newRow("BANANEN with the A")
        << "bananen" << QByteArray("a") << " - A - A -  -  - " << false;
    // A won word stands whole until the celebration begins.
    QTest::newRow("BANANEN whole") << "bananen" << QByteArray("nabe") << "BANANEN" << true;
    QTest::newRow("hyphen shown at once")
        << "t-shirt" << QByteArray("") << " - - -  -  -  -  - " << false;
    QTest::newRow("hyphen needs no key") << "t-shirt" << QByteArray("tshir") << "T-SHIRT" << true;
    QTest::newRow("blanks trimmed, accent shown")
        << "  café " << QByteArray("caf") << "CAFÉ" << true;
}

void Game4RoundTest::wordShownAsDashesAndFoundLetters() {
    QFETCH(QString, line);
    QFETCH(QByteArray, keys);
    QFETCH(QString, shown);
    QFETCH(bool, won);
    Game4Fixture f(QByteArray(line.toLatin1() + "\r\n"));
    auto& s = f.start();
    f.typeAll(keys.constData());
    QCOMPARE(s.lblWoord->caption(), shown);
    QCOMPARE(s.lblAantalGewonnen->caption(), won ? QString("1") : QString("0"));
    QCOMPARE(s.kansen(), 6);
}

// The player types faster than the click sound lasts: a key that arrives while a sound plays
// is dropped whole, in the round it was typed in and in any after it.
void Game4RoundTest::keyTypedDuringASoundIsDropped() {
    Game4Fixture f;
    auto& s = f.start();
    f.typeAll("kast");
    f.click('e');
    QString typedDuring = "zx";
    f.fx.sound.onPlay = [&](const QByteArray& image) {
        f.events << QStringLiteral("play ") + QString::fromLatin1(image);
        if (typedDuring.isEmpty()) return;
        const char next = typedDuring.at(0).toLatin1();
        typedDuring.remove(0, 1);
        f.events << QStringLiteral("typed ") + QChar::fromLatin1(next);
        f.type(next);
    };
    f.events.clear();
    f.type('l');
    QCOMPARE(f.events, QStringList({"play KLIK", "typed z", "play APPLAUS", "typed x"}));
    QCOMPARE(s.kansen(), 6);
    QVERIFY(s.cmdLetter['Z' - 'A']->isVisible() && s.cmdLetter['X' - 'A']->isVisible());
    QCOMPARE(s.lblAantalGewonnen->caption(), QString("1"));
}

// The eyes' load lets waiting events run; a key that was typed just before "Starten" counts
// for the new word instead of being spent on the screen in between.
void Game4RoundTest::keysTypedWhileTheEyesLoadWaitForTheWord() {
    Game4Fixture f;
    auto& s = f.open();
    QCoreApplication::postEvent(&s, new QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier, "k"));
    f.newWord();
    QCOMPARE(s.imgAnimGif.count(), 9);  // the eyes did load, letting the key in
    QCOMPARE(f.clicks(), 1);
    QCOMPARE(s.lblWoord->caption(), QString("K -  -  -  -  -  - "));
}

QTEST_MAIN(Game4RoundTest)
#include "tst_game4_round.moc"
