/*
 * Plays the game's level screen through whole rounds the way a child would: by keyboard, letter
 * buttons, mouse moves, clock ticks and the Starten/Volgende button. Each test checks what the
 * screen shows, plays and counts after each step. Every test builds a fresh Game7Fixture, which
 * puts the word lists, sounds and pictures in the program folder and lets fake random draws pick
 * the word. play() opens a level and starts its first round, so a later round needs a new draw set
 * before Starten. Sounds played land in fx.sound.played and message boxes in fx.dialogs.boxes, so
 * both are read back from the fixture.
 */
#include <QMenu>
#include <QMouseEvent>

#include "Game7Fixture.h"
#include "games/common/BestandMelding.h"

using namespace game7test;

namespace {

// True only when every letter button is disabled, visible and black, which is how an ended round
// looks. Buttons hidden earlier for found letters would fail the check, so passing also proves
// that an ended round shows them all again.
bool allBlackAndDisabled(const game7::frmRaadwoord7Niveau& s) {
    for (auto* b : s.cmdLetter)
        if (b->isEnabled() || !b->isVisible() || b->backColor() != Qt::black) return false;
    return true;
}

}  // namespace

class Game7RoundTest : public QObject {
    Q_OBJECT
private slots:
    void waitingBeforeTheFirstStart();
    void startenBecomesVolgende();
    void lettersByKeyboardAndButtons();
    void keysThatAreIgnored();
    void levelOneFourWrongLetters();
    void stagesOfEachLevel_data();
    void stagesOfEachLevel();
    void clockLosesTheWordAtOneMinute();
    void winInTheLastSecond();
    void mousePaintsBlackButtonsYellowButTheyStayDisabled();
    void enterStartsTheNextRound();
    void missingOrEmptyListStartsNoRound_data();
    void missingOrEmptyListStartsNoRound();
    void pointsMessageAndMusic();
};

// Before the first Starten the screen waits. The gallows pictures are shown and the blink timer
// runs, but the round clock is off and no letters, word, time or points are shown.
void Game7RoundTest::waitingBeforeTheFirstStart() {
    Game7Fixture f;
    f.fx.menu.name = QStringLiteral("Lotte");
    auto* s = game7::toonNiveau(f.fx.services, 1);
    QCOMPARE(s->objectName(), QString("frmRaadwoord7a"));
    QVERIFY(s->imgGalgje6->isVisible() && s->imgBodem3->isVisible());
    QVERIFY(s->Timer1->isEnabled() && !s->tmrTijd->isEnabled());
    QVERIFY(!s->cmdLetter[0]->isVisible() && !s->cmdKiezen->isVisible());
    QVERIFY(!s->lblWoord->isVisible() && !s->txtTijd->isVisible() && !s->lblPunten->isVisible());
    QCOMPARE(visibleNames(s->imgMan), QStringList());
    QCOMPARE(s->lblNaam->caption(), QString("Lotte"));
    QVERIFY(s->lblNaam->isVisible());
    // The start button blinks green and yellow.
    QCOMPARE(s->cmdStarten->backColor(), QColor(0x00, 0xFF, 0x00));
    // Each blink tick swaps the start button between green and yellow, starting from green.
    s->Timer1_Timer();
    QCOMPARE(s->cmdStarten->backColor(), QColor(0xFF, 0xFF, 0x00));
    s->Timer1_Timer();
    QCOMPARE(s->cmdStarten->backColor(), QColor(0x00, 0xFF, 0x00));
    // Keys do nothing before a round.
    Game7Fixture::type(*s, "kamelen");
    // No sound played is the sign that no letter was judged.
    QVERIFY(f.fx.sound.played.isEmpty());
    // Level 2 hides its name tag; level 3 shows it further right.
    QVERIFY(!game7::toonNiveau(f.fx.services, 2)->lblNaam->isVisible());
    QCOMPARE(ui::twips(game7::toonNiveau(f.fx.services, 3)->lblNaam).left(), 1800);
}

void Game7RoundTest::startenBecomesVolgende() {
    Game7Fixture f;
    // With three words in the first list, the draw 0.4 falls on the second word, olifant, while
    // the draw 0 gives the first.
    auto& s = f.play(1, 0.4);  // olifant
    QVERIFY(!s.Timer1->isEnabled());
    QVERIFY(!s.imgGalgje6->isVisible() && !s.imgBodem3->isVisible());
    // Once a round runs, the start button is hidden, disabled, renamed Volgende and moved to its
    // place for the end of the round.
    QVERIFY(!s.cmdStarten->isVisible() && !s.cmdStarten->isEnabled());
    QCOMPARE(s.cmdStarten->text(), QString("Volgende"));
    QCOMPARE(ui::twips(s.cmdStarten), QRect(8640, 5640, 1935, 735));
    QCOMPARE(s.cmdStarten->backColor(), QColor(0x00, 0xFF, 0x00));
    QCOMPARE(s.ronde().woord(), QString("OLIFANT"));
    // Each unknown letter shows as " - ", so the seven letters of OLIFANT give seven of them.
    QCOMPARE(s.lblWoord->caption(), QString(" - ").repeated(7));
    // The whole word is already in lblWoordTonen but stays hidden until the round ends.
    QCOMPARE(s.lblWoordTonen->caption(), QString("OLIFANT"));
    QVERIFY(!s.lblWoordTonen->isVisible());
    QCOMPARE(s.lblKansen->caption(), QString("4"));
    QCOMPARE(s.lblKansen2->caption(), QString("Je hebt nog"));
    QCOMPARE(s.lblKansen3->caption(), QString("kansen over !"));
    QCOMPARE(s.lblNiveau->caption(), QString("1"));
    QCOMPARE(s.txtTijd->text(), QString("De tijd : 00:00"));
    QVERIFY(s.tmrTijd->isEnabled());
    for (QWidget* w : {(QWidget*)s.lblHelp, (QWidget*)s.lblAantalGewonnen, (QWidget*)s.lblPunten,
                       (QWidget*)s.txtTijd, (QWidget*)s.cmdKiezen})
        QVERIFY(w->isVisible());
    for (auto* b : s.cmdLetter) {
        QVERIFY(b->isVisible() && b->isEnabled());
        QCOMPARE(b->backColor(), QColor(0xFF, 0xFF, 0x00));
    }
    // Buttons are indexed by letter minus 'A', which click() relies on; index 2 is C.
    QCOMPARE(s.cmdLetter[2]->text(), QString("C"));
    // The screen need not be the active window for this: it is where its keys will go.
    QCOMPARE(s.focusWidget(), s.cmdKiezen);
}

void Game7RoundTest::lettersByKeyboardAndButtons() {
    Game7Fixture f;
    auto& s = f.play(1);  // kamelen
    Game7Fixture::type(s, "e");
    // Found letters show bare among the marks. With E found in KAMELEN, the pieces are " - ", " -
    // ", " - ", "E", " - ", "E", " - ".
    QCOMPARE(s.lblWoord->caption(), QString(" -  -  - E - E - "));
    // The button of a found letter is hidden.
    QVERIFY(!s.cmdLetter['E' - 'A']->isVisible());
    Game7Fixture::type(s, "E");  // the same letter again: no chance lost
    QCOMPARE(s.lblKansen->caption(), QString("4"));
    // click() upper-cases 'a' and so presses button 0.
    Game7Fixture::click(s, 'a');
    QCOMPARE(s.lblWoord->caption(), QString(" - A - E - E - "));
    QVERIFY(!s.cmdLetter[0]->isVisible());
    // Z is not in the word, so one chance goes and the first man stage and the first rope appear
    // together.
    Game7Fixture::click(s, 'z');
    QCOMPARE(s.lblKansen->caption(), QString("3"));
    QCOMPARE(visibleNames(s.imgMan), QStringList{"imgMan1a"});
    QCOMPARE(visibleNames(s.imgStrop), QStringList{"imgStrop1"});

    // The child sees the whole word while the cheer plays.
    QString tijdensGeluid;
    // onPlay runs when a sound is played, so this captures the word caption at the moment the
    // cheer starts.
    f.fx.sound.onPlay = [&](const QByteArray&) { tijdensGeluid = s.lblWoord->caption(); };
    // K, M and N typed and L clicked finish the word; keyboard and mouse can be mixed within one
    // round.
    Game7Fixture::type(s, "KMN");
    Game7Fixture::click(s, 'l');
    QCOMPARE(tijdensGeluid, QString("KAMELEN"));
    QCOMPARE(f.fx.sound.played, QList<QByteArray>{kYipee});
    QCOMPARE(s.lblAantalGewonnen->caption(), QString("1"));
    QCOMPARE(s.lblAantalVerloren->caption(), QString("0"));
    // The wrong Z used a chance, so level 1 pays its 10 without the 5 extra.
    QCOMPARE(s.lblPunten->caption(), QString("10"));
    QVERIFY(s.lblAntwoord->isVisible());
    QCOMPARE(s.lblAntwoord->caption(), QString("je hebt het woord gevonden !"));
    QVERIFY(!s.lblKansen->isVisible() && !s.lblKansen2->isVisible() && !s.lblKansen3->isVisible());
    QVERIFY(!s.lblWoord->isVisible() && !s.lblWoord2->isVisible() && !s.lblHelp->isVisible());
    QVERIFY(s.lblWoordTonen->isVisible() && s.lblWoordTonen2->isVisible());
    QCOMPARE(visibleNames(s.imgStrop), QStringList());
    QCOMPARE(visibleNames(s.imgMan), QStringList{"imgMan1a"});  // stays until the next round
    // Every button black and disabled, the last one clicked included.
    QVERIFY(allBlackAndDisabled(s));
    QVERIFY(s.cmdStarten->isVisible() && s.cmdStarten->isEnabled());
    QVERIFY(!s.tmrTijd->isEnabled());
    // A won round opens no message box.
    QVERIFY(f.fx.dialogs.boxes.isEmpty());

    // The next round starts clean.
    f.fx.random.draws = {0.5};
    // The next word comes from a fresh draw; 0.5, like 0.4, falls on olifant.
    s.cmdStarten->click();
    QCOMPARE(s.ronde().woord(), QString("OLIFANT"));
    QCOMPARE(visibleNames(s.imgMan), QStringList());
    QVERIFY(!s.lblAntwoord->isVisible() && !s.lblWoordTonen->isVisible());
    QVERIFY(s.cmdLetter[0]->isVisible() && s.cmdLetter[0]->isEnabled());
    QCOMPARE(s.lblKansen->caption(), QString("4"));
    QVERIFY(s.lblKansen->isVisible());
}

void Game7RoundTest::keysThatAreIgnored() {
    Game7Fixture f;
    auto& s = f.play(1);
    // Digits, space, punctuation and Return are no letters of a round. They cost no chance, show
    // no letter or stage, and the round goes on.
    Game7Fixture::type(s, "7 .,-!?");
    QTest::keyClick(&s, Qt::Key_Return);
    QCOMPARE(s.lblKansen->caption(), QString("4"));
    QCOMPARE(s.lblWoord->caption(), QString(" - ").repeated(7));
    QCOMPARE(visibleNames(s.imgMan), QStringList());
    QVERIFY(s.ronde().bezig());
    for (auto* b : s.cmdLetter) QVERIFY(b->isVisible());
}

void Game7RoundTest::levelOneFourWrongLetters() {
    Game7Fixture f;
    auto& s = f.play(1);  // kamelen
    // Each wrong letter on level 1 adds one man picture and one rope.
    Game7Fixture::type(s, "b");
    QCOMPARE(visibleNames(s.imgMan), QStringList{"imgMan1a"});
    QCOMPARE(visibleNames(s.imgStrop), QStringList{"imgStrop1"});
    Game7Fixture::type(s, "c");
    QCOMPARE(visibleNames(s.imgMan), QStringList({"imgMan1a", "imgMan1b"}));
    QCOMPARE(visibleNames(s.imgStrop), QStringList({"imgStrop1", "imgStrop2"}));
    QCOMPARE(s.lblKansen3->caption(), QString("kansen over !"));
    Game7Fixture::type(s, "d");
    QCOMPARE(visibleNames(s.imgMan), QStringList({"imgMan1a", "imgMan1b", "imgMan1c"}));
    QCOMPARE(visibleNames(s.imgStrop), QStringList({"imgStrop1", "imgStrop2", "imgStrop3"}));
    // With one chance left the last label turns singular, so the three labels read as one
    // sentence.
    QCOMPARE(s.lblKansen2->caption() + " " + s.lblKansen->caption() + " " + s.lblKansen3->caption(),
             QString("Je hebt nog 1 kans over !"));
    // The fourth wrong letter uses the last chance. The last man stage shows, every rope goes, and
    // only the "op" line of the chances is left.
    Game7Fixture::type(s, "f");
    QCOMPARE(visibleNames(s.imgMan), QStringList({"imgMan1a", "imgMan1b", "imgMan1c", "imgMan1d"}));
    QCOMPARE(visibleNames(s.imgStrop), QStringList());
    QCOMPARE(s.lblKansen2->caption(), QString("je kansen zijn op !"));
    QVERIFY(s.lblKansen2->isVisible() && !s.lblKansen->isVisible() && !s.lblKansen3->isVisible());
    QCOMPARE(s.lblAantalVerloren->caption(), QString("1"));
    QCOMPARE(s.lblAantalGewonnen->caption(), QString("0"));
    QCOMPARE(f.fx.sound.played, QList<QByteArray>{kLach});
    QVERIFY(s.lblWoordTonen->isVisible());
    QCOMPARE(s.lblWoordTonen->caption(), QString("KAMELEN"));
    QVERIFY(!s.lblAntwoord->isVisible() && !s.lblTijd->isVisible());
    QCOMPARE(s.lblPunten->caption(), QString("0"));  // -5 becomes 0
    // laatstePunten keeps the round's own change, -5, while the points shown stop at 0.
    QCOMPARE(s.laatstePunten().totaal, -5);
    QVERIFY(allBlackAndDisabled(s));
    QVERIFY(!s.tmrTijd->isEnabled());
}

// Every wrong letter shows one more stage; the last stage ends the word.
void Game7RoundTest::stagesOfEachLevel_data() {
    // Each row gives a level, wrong letters none of which occurs in its first word (schildpad or
    // brandweerman), and that level's picture files in stage order, one letter per stage.
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QString>("fout");
    QTest::addColumn<QStringList>("beelden");
    QTest::newRow("level 2") << 2 << "jmqxy"
                             << QStringList{"mann05.gif", "mann04.gif", "mann03.gif", "mann02.gif",
                                            "mann01.gif"};
    QTest::newRow("level 3") << 3 << "cfjopqu"
                             << QStringList{"man09.gif", "man06.gif", "man05.gif", "man04.gif",
                                            "man03.gif", "man02.gif", "man01.gif"};
}

void Game7RoundTest::stagesOfEachLevel() {
    QFETCH(int, niveau);
    QFETCH(QString, fout);
    QFETCH(QStringList, beelden);
    Game7Fixture f;
    // Each stage shows its own picture: give every file a different colour.
    for (int i = 0; i < beelden.size(); ++i) {
        QImage beeld(4, 4, QImage::Format_RGB32);
        beeld.fill(QColor(10 * i, 0, 0));
        // Each file is saved as PNG under its .gif name in Beeld, over the fixture's files. The
        // red value 10*i then tells which file a stage loaded; the third stage, for example, reads
        // red 20.
        beeld.save(f.fx.paths.programFolder() + "/Beeld/" + beelden[i], "PNG");
    }
    auto& s = f.play(niveau);  // schildpad / brandweerman
    // There is one man image per picture and one rope fewer, since the last stage shows no rope.
    QCOMPARE(int(s.imgMan.size()), beelden.size());
    QCOMPARE(int(s.imgStrop.size()), beelden.size() - 1);
    for (int i = 0; i < fout.size(); ++i) {
        Game7Fixture::type(s, fout.mid(i, 1));
        QVERIFY(s.imgMan[i]->isVisible());
        // Stage i must show the i-th file of the level's list.
        QCOMPARE(s.imgMan[i]->picture().pixelColor(0, 0), QColor(10 * i, 0, 0));
        QCOMPARE(ui::twips(s.imgMan[i]), s.niveau().figuurVlak);
        if (i + 1 < fout.size()) {
            // Ropes step right by 720 twips from 6960, so the third rope, i = 2, sits at left
            // 8400.
            QCOMPARE(ui::twips(s.imgStrop[i]), QRect(6960 + 720 * i, 1680, 735, 1575));
            QVERIFY(s.imgStrop[i]->isVisible());
        }
    }
    QCOMPARE(s.lblAantalVerloren->caption(), QString("1"));
    // A lost word costs that level's puntenVerloren.
    QCOMPARE(s.laatstePunten().totaal, -s.niveau().puntenVerloren);
}

void Game7RoundTest::clockLosesTheWordAtOneMinute() {
    Game7Fixture f;
    auto& s = f.play(1, 0.4);     // olifant
    Game7Fixture::type(s, "ox");  // one right, one wrong: 3 chances left
    // ticks() calls the clock slot directly, and each call adds one second to the text.
    Game7Fixture::ticks(s, 7);
    QCOMPARE(s.txtTijd->text(), QString("De tijd : 00:07"));
    Game7Fixture::ticks(s, 52);
    QCOMPARE(s.txtTijd->text(), QString("De tijd : 00:59"));
    QVERIFY(f.fx.sound.played.isEmpty());
    // The sixtieth tick reaches 01:00 and loses the word even with three chances left.
    Game7Fixture::ticks(s, 1);
    QCOMPARE(s.txtTijd->text(), QString("De tijd : 01:00"));
    QVERIFY(s.lblTijd->isVisible());
    QCOMPARE(s.lblTijd->caption(), QString("je tijd is voorbij !"));
    QVERIFY(!s.tmrTijd->isEnabled());
    QCOMPARE(f.fx.sound.played, QList<QByteArray>{kLach});
    // A loss by time keeps the stage of the one wrong letter and jumps to the last stage,
    // imgMan1d, skipping 1b and 1c; every rope goes.
    QCOMPARE(visibleNames(s.imgMan), QStringList({"imgMan1a", "imgMan1d"}));
    QCOMPARE(visibleNames(s.imgStrop), QStringList());
    // Beside "je tijd is voorbij !" no line still offers the chances that were left.
    QVERIFY(!s.lblKansen->isVisible() && !s.lblKansen2->isVisible() && !s.lblKansen3->isVisible());
    QCOMPARE(s.lblAantalVerloren->caption(), QString("1"));
    QVERIFY(!s.ronde().bezig());
    QVERIFY(allBlackAndDisabled(s));
    Game7Fixture::type(s, "lifant");  // too late
    QCOMPARE(s.lblAantalGewonnen->caption(), QString("0"));
    QCOMPARE(s.lblPunten->caption(), QString("0"));
    // The next round hides the time message and starts the clock again.
    f.fx.random.draws = {0};
    // The draw 0 gives kamelen for this round.
    s.cmdStarten_Click();
    QVERIFY(!s.lblTijd->isVisible());
    QCOMPARE(s.txtTijd->text(), QString("De tijd : 00:00"));
    QVERIFY(s.tmrTijd->isEnabled());
}

void Game7RoundTest::winInTheLastSecond() {
    Game7Fixture f;
    auto& s = f.play(3);  // brandweerman
    // BRANDWEERMAN needs b, r, a, n, d, w, e and m, so after these seven only m is missing.
    Game7Fixture::type(s, "brandwe");
    // 59 ticks leave one second on the clock.
    Game7Fixture::ticks(s, 59);
    Game7Fixture::type(s, "m");
    QCOMPARE(f.fx.sound.played, QList<QByteArray>{kYipee});
    // A found word stops the round clock.
    QVERIFY(!s.tmrTijd->isEnabled());
    QCOMPARE(s.lblPunten->caption(), QString("25"));  // 20, and 5 for no wrong letter
    // A tick that was already on its way changes nothing.
    Game7Fixture::ticks(s, 1);
    QCOMPARE(f.fx.sound.played, QList<QByteArray>{kYipee});
    QCOMPARE(s.lblAantalVerloren->caption(), QString("0"));
    QCOMPARE(s.lblAantalGewonnen->caption(), QString("1"));
    QVERIFY(!s.lblTijd->isVisible());
}

void Game7RoundTest::mousePaintsBlackButtonsYellowButTheyStayDisabled() {
    Game7Fixture f;
    auto& s = f.play(1);
    // Hovering over an enabled button paints it pink; moving on to another button turns the first
    // yellow again.
    auto* b = s.cmdLetter['Q' - 'A'];
    QTest::mouseMove(b);
    QCOMPARE(b->backColor(), QColor(0xFF, 0xC0, 0xFF));
    QTest::mouseMove(s.cmdLetter['S' - 'A']);
    QCOMPARE(b->backColor(), QColor(0xFF, 0xFF, 0x00));
    QCOMPARE(s.cmdLetter['S' - 'A']->backColor(), QColor(0xFF, 0xC0, 0xFF));

    // kameln holds every letter of kamelen, so the round is won and every button turns black and
    // disabled.
    Game7Fixture::type(s, "kameln");
    QVERIFY(allBlackAndDisabled(s));
    // Over the bare screen.
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), s.canvas()->mapToGlobal(QPointF(2, 2)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // A move over the bare canvas repaints every letter button yellow, the black ones too, yet
    // none is enabled again.
    QApplication::sendEvent(s.canvas(), &move);
    for (auto* k : s.cmdLetter) {
        QCOMPARE(k->backColor(), QColor(0xFF, 0xFF, 0x00));
        QVERIFY(!k->isEnabled());
    }
    // A disabled button turns no pink.
    s.cmdLetter_MouseMove(3);
    // The MouseMove slot leaves a disabled button yellow.
    QCOMPARE(s.cmdLetter[3]->backColor(), QColor(0xFF, 0xFF, 0x00));
    // The disabled Q ignores the click, so nothing is lost.
    Game7Fixture::click(s, 'q');
    QCOMPARE(s.lblAantalVerloren->caption(), QString("0"));
}

void Game7RoundTest::enterStartsTheNextRound() {
    Game7Fixture f;
    auto& s = f.play(1);
    QTest::keyClick(&s, Qt::Key_Return);  // nothing to press during a round
    QCOMPARE(s.ronde().woord(), QString("KAMELEN"));
    Game7Fixture::type(s, "kamel");
    Game7Fixture::click(s, 'n');  // ended by the mouse
    // The draw 0.9 falls on the third word, giraffe.
    f.fx.random.draws = {0.9};
    // After a round, Return works the Volgende button and starts the next round.
    QTest::keyClick(&s, Qt::Key_Return);
    QCOMPARE(s.ronde().woord(), QString("GIRAFFE"));
    QVERIFY(s.ronde().bezig());
    QVERIFY(!s.cmdStarten->isVisible());
    QCOMPARE(s.lblAantalGewonnen->caption(), QString("1"));
}

void Game7RoundTest::missingOrEmptyListStartsNoRound_data() {
    // ontbreekt means the file is removed and not written again; otherwise inhoud is written as
    // the list.
    QTest::addColumn<bool>("ontbreekt");
    QTest::addColumn<QByteArray>("inhoud");
    QTest::newRow("missing") << true << QByteArray();
    QTest::newRow("empty") << false << QByteArray();
    // Lines that are blank or hold only spaces count for nothing.
    QTest::newRow("blank lines only") << false << QByteArray("\r\n   \r\n\r\n");
    // Lines no child could win are passed over; a list of nothing else is as good as empty.
    QTest::newRow("NUL bytes") << false << QByteArray(3000, '\0');
    QTest::newRow("binary") << false << QByteArray("\x81\xfe\x01\r\n\xff\xff\r\n");
    QTest::newRow("a line of 40 letters") << false << QByteArray(40, 'a') + "\r\n";
    // krokodil is shorter than the words level 2 takes, and neither of the other two lines is made
    // of letters alone.
    QTest::newRow("only words the level does not allow")
        << false << QByteArray("krokodil\r\nc4f\xe9tje\r\nnijl paard\r\n");
}

void Game7RoundTest::missingOrEmptyListStartsNoRound() {
    QFETCH(bool, ontbreekt);
    QFETCH(QByteArray, inhoud);
    Game7Fixture f;
    const QString lijst = f.fx.paths.programFolder() + "/Data/G7woord2.dat";
    // The file is removed first so that the "missing" row really has no list.
    QFile::remove(lijst);
    if (!ontbreekt) f.fx.paths.writeProgramFile("Data/G7woord2.dat", inhoud);
    auto& s = f.play(2);
    // One exclamation box, its text built by lijstMeldingTekst from the list's path: Ontbreekt for
    // the missing file and Leeg for every other row.
    QCOMPARE(f.fx.dialogs.boxes.size(), 1);
    QCOMPARE(f.fx.dialogs.boxes[0].text,
             games::lijstMeldingTekst(
                 ontbreekt ? games::LijstFout::Ontbreekt : games::LijstFout::Leeg, lijst));
    QCOMPARE(f.fx.dialogs.boxes[0].icon, ui::MsgIcon::Exclamation);
    QVERIFY(!s.ronde().bezig());
    // The screen stays as it was before the first start, still offering Starten.
    QVERIFY(s.imgGalgje6->isVisible());
    QVERIFY(s.cmdStarten->isEnabled() && s.cmdStarten->isVisible());
    QCOMPARE(s.cmdStarten->text(), QString("Starten"));
    QVERIFY(!s.tmrTijd->isEnabled());
    // No round runs, so typed letters count nothing.
    Game7Fixture::type(s, "abc");
    QCOMPARE(s.lblAantalVerloren->caption(), QString("0"));
    // Told once in a visit, not at every "Starten".
    s.cmdStarten_Click();
    s.cmdStarten_Click();
    QCOMPARE(f.fx.dialogs.boxes.size(), 1);
    QVERIFY(!s.ronde().bezig());
    // Mended, the list plays its one playable word.
    f.fx.paths.writeProgramFile("Data/G7woord2.dat",
                                QByteArray("\x01\x02\r\n  nijlpaard  \r\n") + QByteArray(40, 'b'));
    // The junk line and the 40 b's are passed over and the spaces around nijlpaard trimmed,
    // leaving one word, which is played upper case.
    s.cmdStarten_Click();
    QCOMPARE(s.ronde().woord(), QString("NIJLPAARD"));
}

void Game7RoundTest::pointsMessageAndMusic() {
    Game7Fixture f;
    auto& s = f.play(2);
    // The points menu shows the rules in a box with no icon and only Ok. The music item calls the
    // menu's toggle once, and neither item ends the round.
    s.mnuPunten->trigger();
    QCOMPARE(f.fx.dialogs.boxes.size(), 1);
    QCOMPARE(f.fx.dialogs.boxes[0].title, QString("  DE PUNTENVERDELING OP HET SCOREBORD."));
    QCOMPARE(f.fx.dialogs.boxes[0].icon, ui::MsgIcon::None);
    QCOMPARE(f.fx.dialogs.boxes[0].buttons, ui::MsgButtons::Ok);
    s.mnuMuziek->trigger();
    QCOMPARE(f.fx.menu.musicToggles, 1);
    QVERIFY(s.ronde().bezig());
}

QTEST_MAIN(Game7RoundTest)
#include "tst_game7_round.moc"
