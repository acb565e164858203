/*
 * Plays game 3's screen through whole rounds: the opening view, Starten, guesses by clicking the
 * drawn keys, the figure and face for each wrong letter, winning and losing, the Opnieuw beginnen
 * question, a bad word list, the blinking timers, the pointed key and the menu items. Each test
 * builds a Game3Fixture whose random draws are queued up front, so `start` and `open` know which
 * word and which phrases will come. Sounds, message boxes and files are recorded by the fixture,
 * so checks read `f.events`, `f.fx.dialogs.boxes` and `f.fx.sound.played` rather than real output.
 * `f.boxes()` renders the twelve word boxes as one string: letters, `_` for a blank still to
 * guess, and `|` for a box the word does not use.
 */
#include <QDir>
#include <QMenu>
#include <QMenuBar>

#include "Game3Fixture.h"
#include "games/game3/Toetsenbord.h"
#include "games/game3/Woorden3.h"
#include "media/TextFile.h"

// Makes ui::MsgIcon usable as a QTest data column, as the list error rows need.
Q_DECLARE_METATYPE(ui::MsgIcon)

using namespace game3test;

namespace {

// The exact question Opnieuw beginnen asks during a word, with its CR LF line break.
const QString kVraag = QStringLiteral(
    "Ben je zeker dat je met dit woord wil stoppen\r\nen opnieuw te beginnen met een ander woord "
    "?");

}  // namespace

class Game3RoundTest : public QObject {
    Q_OBJECT
private slots:
    void screenMenuAndOpeningView();
    void keysShowTheirLetterOrNothing();
    void twoWordsShowTheirBlankAndWinWithoutWrongLetters();
    void letterTwiceFilledByOneClick();
    void figureFaceAndBubbleForEachWrongLetter_data();
    void figureFaceAndBubbleForEachWrongLetter();
    void seventhWrongLetterLoses();
    void winAfterTwoWrongLettersCheers();
    void nextWordStartsWithAllChancesSpelledRight();
    void opnieuwBeginnenAsksOnlyDuringAWord();
    void missingOrUnreadableListReportedOnce_data();
    void missingOrUnreadableListReportedOnce();
    void listKeepsOnlyWordsTheGameCanShow();
    void resultAndHintBlink();
    void pointedKeyTurnsPurple();
    void muziekAndAfsluiten();
};

void Game3RoundTest::screenMenuAndOpeningView() {
    Game3Fixture f;
    auto& s = f.open({drawFor("KAT")});
    QVERIFY(!s.mnuNieuw->isEnabled());

    QVERIFY(s.imgGalgje->isVisible() && s.imgGalgje3->isVisible() && s.lblMenu->isVisible());
    QCOMPARE(s.lblMenu->caption(), QString("Klik in het menu op 'Starten'."));
    // Timer1 drives the blinking of the menu hint; Timer2 blinks the result and stays off until a
    // word ends.
    QVERIFY(s.Timer1->isEnabled() && !s.Timer2->isEnabled());
    QCOMPARE(f.keysShown(), 0);
    QVERIFY(!s.imgToetsenbord->isVisible() && !s.fraWoord->isVisible() && !s.imgTekst->isVisible());
    QVERIFY(f.partsShown().isEmpty());
    QVERIFY(f.fx.dialogs.boxes.isEmpty());

    s.mnuStart->trigger();
    QVERIFY(!s.mnuStart->isEnabled());
    QVERIFY(s.mnuNieuw->isEnabled());
    QVERIFY(!s.imgGalgje->isVisible() && !s.imgGalgje3->isVisible() && !s.lblMenu->isVisible());
    QVERIFY(s.imgToetsenbord->isVisible() && s.fraWoord->isVisible() && s.imgGalgje2->isVisible());
    QVERIFY(!s.Timer1->isEnabled() && !s.Timer2->isEnabled());
    QCOMPARE(f.keysShown(), 26);
    // All the blank keys are shown along with the 26 letter keys once a word is on.
    for (ui::Label* blank : s.lblLeeg) QVERIFY(blank->isVisible());
    QVERIFY(!s.imgTekst->isVisible());
    QCOMPARE(f.partsShown(), QStringList{"strop"});
    QCOMPARE(s.woord(), QString("KAT"));
    QCOMPARE(f.boxes(), QString("___|||||||||"));
    // The three labels sit side by side with no spaces in their captions: "Je hebt nog", the
    // count, and "kansen over !".
    QCOMPARE(s.lblKansen2->caption() + s.lblKansen->caption() + s.lblKansen3->caption(),
             QString("Je hebt nog7kansen over !"));
    QCOMPARE(s.lblHelp->caption(),
             QString("Klik op de toetsen van de afbeelding - of gebruik het 'echte' toetsenbord."));
    QCOMPARE(s.lblLetter[0]->caption(), QString("A"));
    QCOMPARE(s.lblLetter[25]->caption(), QString("Z"));
}

// Every letter key shows its capital on blue, every blank key nothing on a darker blue (their
// places on the keyboard: tst_letter_keys).
void Game3RoundTest::keysShowTheirLetterOrNothing() {
    Game3Fixture f;
    auto& s = f.open();
    // Letter key i shows the capital 'A' + i, so index 0 is A and 25 is Z.
    for (int i = 0; i < games::kLetterCount; ++i) {
        QCOMPARE(s.lblLetter[i]->caption(), QString(QChar('A' + i)));
        QCOMPARE(s.lblLetter[i]->palette().color(QPalette::Window), QColor(0x00, 0x00, 0xFF));
    }
    for (ui::Label* blank : s.lblLeeg) {
        QCOMPARE(blank->caption(), QString());
        QCOMPARE(blank->palette().color(QPalette::Window), QColor(0x00, 0x00, 0xC0));
    }
}

void Game3RoundTest::twoWordsShowTheirBlankAndWinWithoutWrongLetters() {
    Game3Fixture f;
    auto& s = f.start({drawFor("RODE KOOL")});
    // The space between the two words shows as a space, not as a blank to guess.
    QCOMPARE(f.boxes(), QString("____ ____|||"));

    QString boxesDuringSound;
    // Captures the boxes at the moment the sound starts, to prove the last letter is already on
    // screen by then.
    f.fx.sound.onPlay = [&](const QByteArray& image) {
        boxesDuringSound = f.boxes();
        f.events << "play " + QString::fromLatin1(image);
    };
    // RODEK fills every box except the two L's: the word is not done and nothing has played yet.
    f.clickAll("RODEK");
    QVERIFY(!s.gedaan());
    QVERIFY(f.events.isEmpty());
    f.click('L');
    QVERIFY(s.gedaan());
    QCOMPARE(boxesDuringSound, QString("RODE KOOL|||"));
    QCOMPARE(f.events, QStringList{"play YAHOO-geluid"});
    QCOMPARE(s.lblResultaat->caption(), QString("gewonnen !"));
    QCOMPARE(s.lblResultaat->foreColor(), QColor(0x00, 0x00, 0xC0));
    QVERIFY(s.lblResultaat->isVisible() && s.lblWoordTonen->isVisible() &&
            s.lblWoordTonen2->isVisible());
    QCOMPARE(s.lblWoordTonen->caption(), QString("RODE KOOL"));
    QCOMPARE(s.lblWoordTonen2->caption(), QString("Het woord dat we zochten was :"));
    QVERIFY(!s.imgGalgje2->isVisible());
    QCOMPARE(s.lblHelp->caption(),
             QString("Klik op de N van je 'echte' toetsenbord voor een nieuw woord."));
    // No wrong letter: neither bubble nor head.
    QVERIFY(!s.imgTekst->isVisible());
    // Only the rope is shown, which is how the figure looks before any wrong letter.
    QCOMPARE(f.partsShown(), QStringList{"strop"});
    QCOMPARE(f.keysShown(), 0);
    for (ui::Label* blank : s.lblLeeg) QVERIFY(!blank->isVisible());
    QVERIFY(s.Timer2->isEnabled());
    QCOMPARE(s.kansen(), 7);
}

void Game3RoundTest::letterTwiceFilledByOneClick() {
    Game3Fixture f;
    auto& s = f.start({drawFor("BANAAN")});
    f.click('A');
    // One click on A fills all three A's of BANAAN, and its key disappears.
    QCOMPARE(f.boxes(), QString("_A_AA_||||||"));
    QVERIFY(!s.lblLetter[0]->isVisible());
    f.click('N');
    QCOMPARE(f.boxes(), QString("_ANAAN||||||"));
    // Right letters never cost a chance, however many boxes they fill.
    QCOMPARE(s.kansen(), 7);
    QCOMPARE(s.lblKansen->caption(), QString("7"));
}

void Game3RoundTest::figureFaceAndBubbleForEachWrongLetter_data() {
    QTest::addColumn<int>("wrong");
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("bubble");  // empty: the bubble is hidden
    QTest::addColumn<QString>("chances");
    const QStringList head{"hoofd"};
    // Each row gives the number of wrong letters, then the parts shown, the face file, the bubble
    // text and the chances line.
    QTest::newRow("1st") << 1 << head << "smiley3.gif"
                         << "Oei ! Dit is niet fijn !"
                         << "6 kansen over !";
    QTest::newRow("2nd") << 2 << (head + QStringList{"lichaam"}) << "smiley3b.gif"
                         << "Help me a.u.b. !"
                         << "5 kansen over !";
    QTest::newRow("3rd") << 3 << (head + QStringList{"lichaam", "larm"}) << "smiley3c.gif"
                         << "Arghhh ! Ik stik bijna !"
                         << "4 kansen over !";
    QTest::newRow("4th") << 4 << (head + QStringList{"lichaam", "larm", "rarm"}) << "smiley3d.gif"
                         << "Denk eerst goed na !"
                         << "3 kansen over !";
    QTest::newRow("5th") << 5 << (head + QStringList{"lichaam", "larm", "rarm", "lbeen"})
                         << "smiley3e.gif"
                         << "Oeps ! Dat was fout !"
                         << "2 kansen over !";
    // With one chance left the line says "kans", singular.
    QTest::newRow("6th") << 6 << (head + QStringList{"lichaam", "larm", "rarm", "lbeen", "rbeen"})
                         << "smiley3f.gif"
                         << "Oei ! Dit is niet fijn !"
                         << "1 kans over !";
    // After the seventh wrong letter the bubble is hidden and both feet join the figure.
    QTest::newRow("7th") << 7
                         << (head + QStringList{"lichaam", "larm", "rarm", "lbeen", "rbeen",
                                                "lvoet", "rvoet"})
                         << "smiley3g.gif"
                         << ""
                         << "0 kansen over !";
}

void Game3RoundTest::figureFaceAndBubbleForEachWrongLetter() {
    QFETCH(int, wrong);
    QFETCH(QStringList, parts);
    QFETCH(QString, face);
    QFETCH(QString, bubble);
    QFETCH(QString, chances);
    Game3Fixture f;
    // The word, then one sigh per wrong letter: phrases 1 to 5, then 1 again.
    auto& s =
        f.start({drawFor("ZON"), phrase(1), phrase(2), phrase(3), phrase(4), phrase(5), phrase(1)});
    // The first `wrong` letters of ABCDEFG, none of which is in ZON.
    f.clickAll(QString("ABCDEFG").left(wrong));
    QCOMPARE(f.partsShown(), parts);
    QCOMPARE(s.hoofd(), face);
    QCOMPARE(s.imgTekst->isVisible(), !bubble.isEmpty());
    QCOMPARE(s.lblTekst->caption(), bubble);
    QCOMPARE(s.lblKansen->caption() + " " + s.lblKansen3->caption(), chances);
}

void Game3RoundTest::seventhWrongLetterLoses() {
    Game3Fixture f;
    auto& s = f.start({drawFor("ZON")});
    // Six wrong letters leave one chance: the round goes on and no sound plays yet.
    f.clickAll("ABCDEF");
    QVERIFY(!s.gedaan());
    QVERIFY(f.events.isEmpty());
    f.click('G');
    QVERIFY(s.gedaan());
    QCOMPARE(f.events, QStringList{"play KREET-geluid"});
    QCOMPARE(s.lblResultaat->caption(), QString("verloren !"));
    QCOMPARE(s.lblResultaat->foreColor(), QColor(0xFF, 0x00, 0x00));
    QCOMPARE(s.lblWoordTonen->caption(), QString("ZON"));
    // A lost word leaves its boxes blank; the word is shown only through lblWoordTonen.
    QCOMPARE(f.boxes(), QString("___|||||||||"));
    QCOMPARE(f.keysShown(), 0);
}

void Game3RoundTest::winAfterTwoWrongLettersCheers() {
    Game3Fixture f;
    auto& s = f.start({drawFor("KAT"), phrase(1), phrase(2), phrase(5)});
    // B and C are wrong and take phrases 1 and 2; K and A are right; T then wins and takes phrase
    // 5.
    f.clickAll("BCKA");
    QCOMPARE(s.lblTekst->caption(), QString("Help me a.u.b. !"));
    f.click('T');
    QVERIFY(s.gedaan());
    QVERIFY(s.imgTekst->isVisible());
    QCOMPARE(s.lblTekst->caption(), QString("Een echte kampioen !"));
    QCOMPARE(s.hoofd(), QString("smiley2.gif"));
    QCOMPARE(f.partsShown(), (QStringList{"hoofd", "lichaam"}));
    QCOMPARE(s.lblResultaat->caption(), QString("gewonnen !"));
    QCOMPARE(f.events, QStringList{"play YAHOO-geluid"});
}

// A word won with one chance left said "1 kans over !"; the next word has seven again.
void Game3RoundTest::nextWordStartsWithAllChancesSpelledRight() {
    Game3Fixture f;
    auto& s = f.start({drawFor("KAT")});
    // Six wrong letters (B to G) leave one chance, then K and A are right, so T wins with "1 kans
    // over !" on screen.
    f.clickAll("BCDEFGKA");
    QCOMPARE(s.lblKansen->caption() + " " + s.lblKansen3->caption(), QString("1 kans over !"));
    f.click('T');
    QVERIFY(s.gedaan());
    f.fx.random.draws = {drawFor("ZON")};
    // Called directly on a finished word: no question is asked, and the new word resets chances,
    // figure, face, bubble and result.
    s.mnuNieuw_Click();
    QCOMPARE(s.woord(), QString("ZON"));
    QCOMPARE(s.lblKansen->caption() + " " + s.lblKansen3->caption(), QString("7 kansen over !"));
    QCOMPARE(f.partsShown(), QStringList{"strop"});
    QCOMPARE(s.hoofd(), QString("smiley1.gif"));
    QVERIFY(!s.imgTekst->isVisible());
    QCOMPARE(s.lblTekst->caption(), QString());
    QCOMPARE(s.lblResultaat->caption(), QString());
    QVERIFY(!s.lblWoordTonen->isVisible() && !s.lblWoordTonen2->isVisible());
    QVERIFY(s.imgGalgje2->isVisible());
    QVERIFY(!s.Timer2->isEnabled());
    QCOMPARE(f.keysShown(), 26);
    QVERIFY(f.fx.dialogs.boxes.isEmpty());  // after a word, no question
}

void Game3RoundTest::opnieuwBeginnenAsksOnlyDuringAWord() {
    Game3Fixture f;
    // BANAAN, phrase 3 for the one wrong letter, then EEND for the word a Yes brings.
    auto& s = f.start({drawFor("BANAAN"), phrase(3), drawFor("EEND")});
    // A is right and X is wrong, so the chances drop to 6 and the bubble shows phrase 3.
    f.clickAll("AX");
    const QString boxesBefore = f.boxes();

    // The queued answer is given to the next message box the screen shows.
    f.fx.dialogs.answers = {ui::vbNo};
    s.mnuNieuw->trigger();
    QCOMPARE(f.fx.dialogs.boxes.size(), 1);
    const ui::MessageBox& box = f.fx.dialogs.boxes[0];
    QCOMPARE(box.text, kVraag);
    QCOMPARE(box.title, QString("OPNIEUW BEGINNEN ?"));
    QCOMPARE(box.buttons, ui::MsgButtons::YesNo);
    QCOMPARE(box.icon, ui::MsgIcon::Information);
    // No: the same word, as it was.
    QCOMPARE(s.woord(), QString("BANAAN"));
    QCOMPARE(f.boxes(), boxesBefore);
    QCOMPARE(s.kansen(), 6);
    QCOMPARE(s.lblTekst->caption(), QString("Arghhh ! Ik stik bijna !"));
    // 'X' - 'A' is 23, the index of the X key; both used keys stay hidden after No.
    QVERIFY(!s.lblLetter[0]->isVisible() && !s.lblLetter['X' - 'A']->isVisible());

    f.fx.dialogs.answers = {ui::vbYes};
    s.mnuNieuw->trigger();
    // The second trigger asked again, and Yes replaced the word with EEND at seven chances.
    QCOMPARE(f.fx.dialogs.boxes.size(), 2);
    QCOMPARE(s.woord(), QString("EEND"));
    QCOMPARE(f.boxes(), QString("____||||||||"));
    QCOMPARE(s.kansen(), 7);
    QCOMPARE(f.keysShown(), 26);
}

// Each row names a kind of bad list, how its message must begin, and the icon it must show.
void Game3RoundTest::missingOrUnreadableListReportedOnce_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("start");  // how the message begins
    QTest::addColumn<ui::MsgIcon>("icon");
    QTest::newRow("missing") << "missing"
                             << "53Het bestand G3woord1.dat ontbreekt ! Controleer het in \r\n"
                             << ui::MsgIcon::Critical;
    QTest::newRow("a folder of that name")
        << "folder"
        << "Het bestand 'G3woord1.dat' kan niet gelezen worden.\r\n"
        << ui::MsgIcon::Exclamation;
    QTest::newRow("too large") << "large"
                               << "Het bestand 'G3woord1.dat' is te groot: zo groot is geen "
                                  "lijst met woorden.\r\n"
                               << ui::MsgIcon::Exclamation;
    QTest::newRow("no word to play") << "empty"
                                     << "Het bestand 'G3woord1.dat' bevat geen woorden.\r\n"
                                     << ui::MsgIcon::Exclamation;
}

void Game3RoundTest::missingOrUnreadableListReportedOnce() {
    QFETCH(QString, kind);
    QFETCH(QString, start);
    QFETCH(ui::MsgIcon, icon);
    // No list is written for this fixture, so the "missing" row finds no file.
    Game3Fixture f(std::nullopt);
    // A folder sits where the list file should be, so the path exists but cannot be read as a
    // file.
    if (kind == "folder") QDir(f.fx.paths.programFolder()).mkpath("Data/G3woord1.dat");
    if (kind == "large") {
        QFile big(f.fx.paths.programFolder() + "/Data/G3woord1.dat");
        QVERIFY(QDir(f.fx.paths.programFolder()).mkpath("Data"));
        QVERIFY(big.open(QIODevice::WriteOnly));
        // The file is made one byte larger than the largest text file the game reads.
        QVERIFY(big.resize(media::kLargestTextFile + 1));
    }
    // A file that exists and can be read, yet gives no word to play.
    if (kind == "empty") f.fx.paths.writeProgramFile("Data/G3woord1.dat", "12\r\n\r\n");
    auto& s = f.open();
    QCOMPARE(f.fx.dialogs.boxes.size(), 1);
    const ui::MessageBox& box = f.fx.dialogs.boxes[0];
    // The real place of the list, not a folder of another system.
    const QString path =
        QDir::toNativeSeparators(f.fx.paths.programFolder() + "/Data/G3woord1.dat");
    // The text is printed if it fails, so the wrong message is visible in the test output.
    QVERIFY2(box.text.startsWith(start), qPrintable(box.text));
    QVERIFY(box.text.contains(path));
    QCOMPARE(box.title, QString("Raadwoord"));
    QCOMPARE(box.icon, icon);
    QCOMPARE(box.buttons, ui::MsgButtons::Ok);

    // The game goes on, but offers no word that can only be lost.
    s.mnuStart->trigger();
    QCOMPARE(s.woord(), QString());
    QCOMPARE(f.keysShown(), 0);
    QVERIFY(s.lblHelp->caption().contains("G3woord1.dat"));
    // Typing and Opnieuw beginnen with no word must not start anything: the chances stay at 7 and
    // no sound plays.
    f.type("abc");
    s.mnuNieuw->trigger();
    QCOMPARE(s.kansen(), 7);
    QVERIFY(f.fx.sound.played.isEmpty());
    QCOMPARE(f.fx.dialogs.boxes.size(), 2);  // only the question of "Opnieuw beginnen"
}

void Game3RoundTest::listKeepsOnlyWordsTheGameCanShow() {
    // OLIFANTENPARK has 13 letters for 12 boxes, the empty line has none, CAFÉ has a letter
    // outside A to Z and IJS 2 a digit, so those four drop out; kip is kept as KIP, and ZEVENTIEN
    // EN fills all 12 boxes.
    QByteArray list = wordList(
        {"KAT", "OLIFANTENPARK", "kip", "", "CAF\u00C9", "IJS 2", "ZEVENTIEN EN", "RODE KOOL"});
    Game3Fixture f(list);
    auto& s = f.open();
    QCOMPARE(s.woorden(), (QStringList{"KAT", "KIP", "ZEVENTIEN EN", "RODE KOOL"}));

    QByteArray many;
    // 520 lines of the same word: the list is cut at kMaxWoorden, repeats count as separate words,
    // and going over the limit shows no message.
    for (int i = 0; i < 520; ++i) many += "KAT\r\n";
    Game3Fixture full(many);
    QCOMPARE(full.open().woorden().size(), game3::kMaxWoorden);
    QVERIFY(full.fx.dialogs.boxes.isEmpty());
}

void Game3RoundTest::resultAndHintBlink() {
    Game3Fixture f;
    auto& s = f.open({drawFor("KAT"), 0, drawFor("ZON")});
    // Timer1's slot is called directly: two ticks must give two different colours, and the second
    // is yellow or green.
    s.Timer1_Timer();
    const QColor first = s.lblMenu->foreColor();
    s.Timer1_Timer();
    QVERIFY(first != s.lblMenu->foreColor());
    QVERIFY((QList<QColor>{QColor(0xFF, 0xFF, 0x00), QColor(0x00, 0xFF, 0x00)})
                .contains(s.lblMenu->foreColor()));

    s.mnuStart->trigger();
    f.clickAll("KAT");
    QCOMPARE(s.lblResultaat->foreColor(), QColor(0x00, 0x00, 0xC0));
    // A won result blinks between dark blue and light blue, one tick each way.
    s.Timer2_Timer();
    QCOMPARE(s.lblResultaat->foreColor(), QColor(0x80, 0x80, 0xFF));
    s.Timer2_Timer();
    QCOMPARE(s.lblResultaat->foreColor(), QColor(0x00, 0x00, 0xC0));

    // N starts ZON, the third draw; seven wrong letters then lose it, and the lost result blinks
    // between red and magenta.
    f.type("n");
    f.clickAll("ABCDEFG");
    QCOMPARE(s.lblResultaat->foreColor(), QColor(0xFF, 0x00, 0x00));
    s.Timer2_Timer();
    QCOMPARE(s.lblResultaat->foreColor(), QColor(0xFF, 0x00, 0xFF));
    s.Timer2_Timer();
    QCOMPARE(s.lblResultaat->foreColor(), QColor(0xFF, 0x00, 0x00));
}

void Game3RoundTest::pointedKeyTurnsPurple() {
    Game3Fixture f;
    auto& s = f.start({drawFor("KAT")});
    // The pointed key turns purple; the key pointed at before goes back to yellow.
    QTest::mouseMove(s.lblLetter[4]);
    QCOMPARE(s.lblLetter[4]->foreColor(), QColor(0xFF, 0x00, 0xFF));
    QTest::mouseMove(s.lblLetter[5]);
    QCOMPARE(s.lblLetter[5]->foreColor(), QColor(0xFF, 0x00, 0xFF));
    QCOMPARE(s.lblLetter[4]->foreColor(), QColor(0xFF, 0xFF, 0x00));
    // Off the keys, the last one pointed at stays purple.
    QTest::mouseMove(s.fraWoord);
    QCOMPARE(s.lblLetter[5]->foreColor(), QColor(0xFF, 0x00, 0xFF));
}

void Game3RoundTest::muziekAndAfsluiten() {
    Game3Fixture f;
    auto& s = f.start({drawFor("KAT")});
    s.mnuMuziek->trigger();
    // Muziek only toggles the music through the menu fake; the word in play is untouched.
    QCOMPARE(f.fx.menu.musicToggles, 1);
    QCOMPARE(s.woord(), QString("KAT"));
    s.mnuSluiten->trigger();
    QCOMPARE(f.fx.menu.shown, 1);
    QVERIFY(!s.isVisible());
    // Running the event loop once and then the deferred deletions lets the closed screen be
    // deleted, so the fixture's pointer to it reads null.
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(f.screen.isNull());
}

QTEST_MAIN(Game3RoundTest)
#include "tst_game3_round.moc"
