// The real keyboard on game 3's screen, driven through real key events.

#include "Game3Fixture.h"

using namespace game3test;

namespace {

// Builds one key event for a letter and delivers it straight to the screen, so a test can set
// press and release apart, mark auto-repeat or add modifiers, none of which `f.type` offers.
void sendKey(QWidget* to, QEvent::Type type, QChar letter, bool autoRepeat = false,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The key code comes from the capital's distance from A, so 'n' becomes 'N' and then Qt::Key_A
    // + 13, which is Key_N; only letters give a real key code.
    const int code = Qt::Key_A + (letter.toUpper().unicode() - u'A');
    // The event text keeps the letter as given, so a lowercase letter arrives as lowercase text
    // with a capital key code, as a real keyboard sends it.
    QKeyEvent event(type, code, modifiers, QString(letter), autoRepeat);
    // sendEvent delivers at once, so the checks right after a call already see its effect.
    QApplication::sendEvent(to, &event);
}

}  // namespace

class Game3KeysTest : public QObject {
    Q_OBJECT
private slots:
    void keysBeforeStartenDoNothing();
    void keyDuringAndAfterAWord_data();
    void keyDuringAndAfterAWord();
    void keyTypedDuringTheSoundIsDropped_data();
    void keyTypedDuringTheSoundIsDropped();
    void keysPressedTogetherAreBothTaken();
    void heldKeyCountsOnce();
    void altWithALetterIsNoGuess();
};

// Before Starten, typing must change nothing: no word, no seeding of the random source, and the
// menu hint stays up; only after Starten does the same kind of key fill a box.
void Game3KeysTest::keysBeforeStartenDoNothing() {
    Game3Fixture f;
    auto& s = f.open({drawFor("KAT")});
    f.type("katn");
    QVERIFY(!s.gestart());
    QCOMPARE(s.woord(), QString());
    QCOMPARE(f.fx.random.seeds, 0);
    QVERIFY(s.lblMenu->isVisible());
    s.mnuStart->trigger();
    QCOMPARE(s.woord(), QString("KAT"));
    f.type("k");
    QCOMPARE(f.boxes(), QString("K__|||||||||"));
}

// Each row types `before` to put BANAAN where it needs to be, then one `key`, and gives the boxes,
// chances and word expected afterwards.
void Game3KeysTest::keyDuringAndAfterAWord_data() {
    QTest::addColumn<QString>("before");  // typed to bring the word where the row wants it
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("boxes");
    QTest::addColumn<int>("kansen");
    QTest::addColumn<QString>("woord");
    QTest::newRow("n during a word guesses N") << ""
                                               << "n"
                                               << "__N__N||||||" << 7 << "BANAAN";
    QTest::newRow("capital N alike") << ""
                                     << "N"
                                     << "__N__N||||||" << 7 << "BANAAN";
    QTest::newRow("a wrong letter") << ""
                                    << "x"
                                    << "______||||||" << 6 << "BANAAN";
    // The first x costs a chance (7 to 6); typing x again leaves it at 6, so a repeated letter is
    // not counted twice.
    QTest::newRow("a letter twice: the second does nothing") << "x"
                                                             << "x"
                                                             << "______||||||" << 6 << "BANAAN";
    // A digit is not a guess at all: the chances stay at 7.
    QTest::newRow("a digit does nothing") << ""
                                          << "7"
                                          << "______||||||" << 7 << "BANAAN";
    // "ban" guesses B, A and N, which completes BANAAN; from then on a letter other than N is
    // ignored.
    QTest::newRow("after the word, x does nothing") << "ban"
                                                    << "x"
                                                    << "BANAAN||||||" << 7 << "BANAAN";
    QTest::newRow("after the word, n starts the next") << "ban"
                                                       << "n"
                                                       << "___|||||||||" << 7 << "ZON";
    // Seven wrong letters lose BANAAN; N still starts the next word, which comes with all seven
    // chances.
    QTest::newRow("after a lost word too") << "cdefghi"
                                           << "N"
                                           << "___|||||||||" << 7 << "ZON";
}

void Game3KeysTest::keyDuringAndAfterAWord() {
    QFETCH(QString, before);
    QFETCH(QString, key);
    QFETCH(QString, boxes);
    QFETCH(int, kansen);
    QFETCH(QString, woord);
    Game3Fixture f;
    auto& s = f.start({drawFor("BANAAN")});
    f.type(before);
    // The draw for ZON is queued only after `before` has been typed, so whatever `before` did, the
    // next word drawn is ZON.
    f.fx.random.draws = {drawFor("ZON")};
    f.type(key);
    QCOMPARE(s.woord(), woord);
    QCOMPARE(f.boxes(), boxes);
    QCOMPARE(s.kansen(), kansen);
}

void Game3KeysTest::keyTypedDuringTheSoundIsDropped_data() {
    QTest::addColumn<bool>("lastLetterTyped");
    QTest::newRow("word ended by a click") << false;
    QTest::newRow("word ended by a key") << true;
}

// The child presses N while the cheer still plays: the N is dropped whole, so no next word
// comes and nothing is guessed in it; an N after the cheer starts the next word as always.
void Game3KeysTest::keyTypedDuringTheSoundIsDropped() {
    QFETCH(bool, lastLetterTyped);
    Game3Fixture f;
    // KAT for the first word, 0 for the draw the win takes, then ZON for whichever word comes
    // next.
    auto& s = f.start({drawFor("KAT"), 0, drawFor("ZON")});
    f.clickAll("KA");
    // The sound fake calls this while the cheer is playing, so the N typed here arrives exactly
    // during the sound, and the word is recorded right after it.
    f.fx.sound.onPlay = [&](const QByteArray& image) {
        f.events << "play " + QString::fromLatin1(image);
        f.type("n");
        f.events << QStringLiteral("woord tijdens het geluid: ") + s.woord();
    };
    if (lastLetterTyped)
        f.type("t");
    else
        f.click('T');
    // Only one sound played, and the word was still KAT just after the N, so the N neither started
    // a word nor was guessed.
    QCOMPARE(f.events, (QStringList{"play YAHOO-geluid", "woord tijdens het geluid: KAT"}));
    QCOMPARE(s.woord(), QString("KAT"));
    // Still a single seeding of the random source.
    QCOMPARE(f.fx.random.seeds, 1);
    // Once the sound is over, the same N starts ZON normally.
    f.type("n");
    QCOMPARE(s.woord(), QString("ZON"));
    QCOMPARE(s.kansen(), 7);
    QCOMPARE(f.boxes(), QString("___|||||||||"));
    QCOMPARE(f.keysShown(), 26);
}

// Fast typing: the second key goes down before the first comes up.
void Game3KeysTest::keysPressedTogetherAreBothTaken() {
    Game3Fixture f;
    auto& s = f.start({drawFor("KAT")});
    // Both presses come before either release: each press must count as a guess on its own.
    sendKey(&s, QEvent::KeyPress, u'k');
    sendKey(&s, QEvent::KeyPress, u'a');
    sendKey(&s, QEvent::KeyRelease, u'k');
    sendKey(&s, QEvent::KeyRelease, u'a');
    QCOMPARE(f.boxes(), QString("KA_|||||||||"));
}

// Holding N after a word must not start a word and then guess N in it.
void Game3KeysTest::heldKeyCountsOnce() {
    Game3Fixture f;
    auto& s = f.start({drawFor("KAT"), 0, drawFor("BANAAN")});
    f.type("kat");
    sendKey(&s, QEvent::KeyPress, u'n');
    // The auto-repeated presses carry autoRepeat = true; only the first press may act.
    for (int i = 0; i < 3; ++i) sendKey(&s, QEvent::KeyPress, u'n', true);
    sendKey(&s, QEvent::KeyRelease, u'n');
    QCOMPARE(s.woord(), QString("BANAAN"));
    // The first press started BANAAN and the repeats guessed nothing in it, so even its two N
    // boxes stay blank.
    QCOMPARE(f.boxes(), QString("______||||||"));
}

// Alt and a letter is meant for the menu bar: it neither guesses nor starts a word.
void Game3KeysTest::altWithALetterIsNoGuess() {
    Game3Fixture f;
    auto& s = f.start({drawFor("BANAAN"), 0, drawFor("ZON")});
    // Alt+A must not fill the A boxes of BANAAN.
    sendKey(&s, QEvent::KeyPress, u'a', false, Qt::AltModifier);
    sendKey(&s, QEvent::KeyRelease, u'a', false, Qt::AltModifier);
    QCOMPARE(f.boxes(), QString("______||||||"));
    f.type("ban");
    QVERIFY(s.gedaan());
    // After the word is won, Alt+N must not start the next word, unlike a plain N.
    sendKey(&s, QEvent::KeyPress, u'n', false, Qt::AltModifier);
    sendKey(&s, QEvent::KeyRelease, u'n', false, Qt::AltModifier);
    QCOMPARE(s.woord(), QString("BANAAN"));
}

QTEST_MAIN(Game3KeysTest)
#include "tst_game3_keys.moc"
