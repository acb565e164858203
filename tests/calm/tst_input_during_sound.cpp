// Clicks and keys made while a sound plays. The real player blocks the program until the sound
// has ended, and the window system keeps what the child did meanwhile; here the fake player
// queues it the same way, through the window, so that it reaches whatever lies under the
// pointer and whatever holds the focus once the program listens again. In every game it is
// dropped whole: nothing is counted, the button stays, and nothing reaches the next round.

#include <QWindow>
#include <QtTest>

#include "../game1/Game1Fixture.h"
#include "../game2/Game2Fixture.h"
#include "../game3/Game3Fixture.h"
#include "../game4/Game4Fixture.h"
#include "../game5/Game5Fixture.h"
#include "../game6/Game6Fixture.h"
#include "../game7/Game7Fixture.h"

namespace {

void queueMouse(QWidget* target, QEvent::Type type, Qt::MouseButtons held) {
    QWidget* top = target->window();
    const QPointF centre = QRectF(target->rect()).center();
    QCoreApplication::postEvent(
        top->windowHandle(),
        new QMouseEvent(type, target->mapTo(top, centre), target->mapToGlobal(centre),
                        Qt::LeftButton, held, Qt::NoModifier));
}

// A click on the control, as the window system hands it over later.
void queueClick(QWidget* target) {
    queueMouse(target, QEvent::MouseButtonPress, Qt::LeftButton);
    queueMouse(target, QEvent::MouseButtonRelease, Qt::NoButton);
}

// Keys typed on the screen, each pressed and released; Return is "\r".
void queueKeys(QWidget* screen, const QString& keys) {
    for (QChar c : keys) {
        const int key = c == u'\r' ? int(Qt::Key_Return) : int(c.toUpper().unicode());
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::postEvent(screen->windowHandle(),
                                        new QKeyEvent(type, key, Qt::NoModifier, QString(c)));
    }
}

// While `sound` plays, the child clicks `target` and types `keys`; the program then runs its
// event loop as it does once the handler has returned.
template <typename Fixture>
void actDuring(Fixture& f, const QByteArray& sound, std::function<QWidget*()> target,
               const QString& keys) {
    f.fx.sound.onPlay = [&f, sound, target, keys](const QByteArray& image) {
        f.events << QStringLiteral("play ") + QString::fromLatin1(image);
        if (image != sound) return;
        if (QWidget* w = target()) queueClick(w);
        queueKeys(f.screen.data(), keys);
    };
}

void letEventLoopRun() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

template <typename Buttons>
int visible(const Buttons& buttons) {
    int n = 0;
    for (const QWidget* b : buttons) n += b->isVisible() ? 1 : 0;
    return n;
}

}  // namespace

class InputDuringSoundTest : public QObject {
    Q_OBJECT
private slots:
    void game1LetterDuringTheLossNeverCountsInTheNextWord();
    void game2LetterDuringTheLossIsNotCounted();
    void game3NextWordKeyDuringTheCheerIsDropped();
    void game4LettersDuringTheClickAreDroppedWhole();
    void game5LetterDuringHallelujahIsNotCounted();
    void game6LetterDuringTheFanfareIsNotCounted();
    void game7ReturnDuringTheCheerStartsNoRound();
};

void InputDuringSoundTest::game1LetterDuringTheLossNeverCountsInTheNextWord() {
    using namespace game1test;
    Game1Fixture f;
    auto& s = f.open({0, drawFor("kat"), drawFor("zon")});
    s.mnuStart_Click();
    // "z" and "o" are letters of the next word; the button stands where the child clicked.
    actDuring(
        f, kFout, [&] { return s.cmdLetter[u'z' - u'a']; }, "o");
    f.clickAll("bcdefg");
    letEventLoopRun();
    QCOMPARE(s.woord(), QString("zon"));
    QCOMPARE(s.lblWoord->caption(), QString("???"));
    QCOMPARE(s.lblJuist->caption(), QString());
    QCOMPARE(s.lblFout->caption(), QString());
    QCOMPARE(visible(s.cmdLetter), 26);
}

void InputDuringSoundTest::game2LetterDuringTheLossIsNotCounted() {
    using namespace game2test;
    Game2Fixture f;
    auto& s = f.play(1, 2);  // "kat", 12 chances
    actDuring(
        f, kUhoh, [&] { return s.Letters[u'k' - u'a']; }, "a\r");
    f.clickAll("bcdefghijlmn");
    const QString gekozen = s.lblGekozen->caption();
    const QString beurten = s.lblAantalBeurten->caption();
    letEventLoopRun();
    QCOMPARE(s.lblGekozen->caption(), gekozen);
    QCOMPARE(s.lblAantalBeurten->caption(), beurten);
    QCOMPARE(f.events.count("play " + kUhoh), 1);
}

void InputDuringSoundTest::game3NextWordKeyDuringTheCheerIsDropped() {
    using namespace game3test;
    Game3Fixture f;
    auto& s = f.start({drawFor("KAT"), 0, drawFor("ZON")});
    f.clickAll("KA");
    actDuring(
        f, kYahoo, [&] { return s.lblLetter[u'Z' - u'A']; }, "nz");
    f.click('T');
    letEventLoopRun();
    QVERIFY(s.gedaan());
    QCOMPARE(s.woord(), QString("KAT"));
    QCOMPARE(f.fx.random.seeds, 1);
    // After the cheer, N starts the next word as always.
    f.type("n");
    QCOMPARE(s.woord(), QString("ZON"));
    QCOMPARE(s.kansen(), 7);
    QCOMPARE(f.keysShown(), 26);
}

// Game 4 clicks at every letter: what is typed or clicked during the click is not taken, and
// its button stays for when the child tries again.
void InputDuringSoundTest::game4LettersDuringTheClickAreDroppedWhole() {
    using namespace game4test;
    Game4Fixture f;
    auto& s = f.start();  // "kasteel"
    bool once = true;
    f.fx.sound.onPlay = [&](const QByteArray&) {
        if (!std::exchange(once, false)) return;
        queueClick(s.cmdLetter[u'S' - u'A']);
        queueKeys(&s, "ax");
    };
    f.type('k');
    letEventLoopRun();
    QCOMPARE(f.clicks(), 1);
    QCOMPARE(s.kansen(), 6);
    QCOMPARE(s.lblWoord->caption(), QString("K -  -  -  -  -  - "));
    for (char kept : {'A', 'S', 'X'}) QVERIFY(s.cmdLetter[kept - 'A']->isVisible());
}

void InputDuringSoundTest::game5LetterDuringHallelujahIsNotCounted() {
    using namespace game5test;
    Game5Fixture f;
    auto& s = f.open({drawFor(1)});
    s.mnuGemakkelijk->trigger();
    actDuring(
        f, kHallelujah, [&] { return s.cmdLetter[u'z' - u'a']; }, "z\r");
    f.clickAll("deaplvtnirobm");
    const int score = f.score();
    letEventLoopRun();
    QCOMPARE(f.score(), score);
    QVERIFY(s.lblResultaat->caption().startsWith("Proficiat"));
}

void InputDuringSoundTest::game6LetterDuringTheFanfareIsNotCounted() {
    using namespace game6test;
    Game6Fixture f;
    auto& s = f.open();
    f.kies(1, 1);  // "kermis"
    actDuring(
        f, kFanfare, [&] { return s.imgLetter[u'z' - u'a']; }, "z\r");
    f.answer({ui::vbNo, ui::vbNo});
    f.clickAll("kermis");
    const QString kansen = s.lblKansen->caption();
    const int letters = f.zichtbareLetters();
    letEventLoopRun();
    QCOMPARE(s.lblKansen->caption(), kansen);
    QCOMPARE(f.zichtbareLetters(), letters);
    QCOMPARE(f.events.count("play " + kFanfare), 1);
}

// "Volgende" has the focus once the round is over: a Return typed during the cheer would start
// the next round before the child has seen the word.
void InputDuringSoundTest::game7ReturnDuringTheCheerStartsNoRound() {
    using namespace game7test;
    Game7Fixture f;
    auto& s = f.play(1, 0.0);  // "kamelen"
    bool cheered = false;
    f.fx.sound.onPlay = [&](const QByteArray& image) {
        if (image != kYipee) return;
        cheered = true;
        queueClick(s.cmdLetter[u'Z' - u'A']);
        queueKeys(&s, "\rkz");
    };
    Game7Fixture::type(s, "kameln");
    QVERIFY(cheered);
    letEventLoopRun();
    QVERIFY(s.lblWoordTonen->isVisible());
    QVERIFY(s.cmdStarten->isVisible());
    QCOMPARE(s.lblAantalGewonnen->caption(), QString("1"));
    QCOMPARE(s.lblAantalVerloren->caption(), QString("0"));
    QVERIFY(!s.ronde().bezig());
}

QTEST_MAIN(InputDuringSoundTest)
#include "tst_input_during_sound.moc"
