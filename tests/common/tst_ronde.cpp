/*
 * Tests games::Ronde, the state of one word being guessed, under each game's own RondeRegels. A
 * row begins a fresh Ronde with a word and turns each typed key into a letter index with
 * letterIndex. It feeds that index to controleer and writes each outcome as one character. It then
 * compares the outcomes, the mask, the chances left and the stage of the figure, and checks that
 * the round is still in play exactly when nothing was won or lost. Further slots check the
 * key-to-index mapping, that begin resets a round and how stop ends one.
 */
#include <QtTest>

#include "games/common/Ronde.h"
#include "games/game1/frmRaadwoord1.h"
#include "games/game2/Niveaus.h"
#include "games/game3/Woorden3.h"
#include "games/game4/Woorden4.h"
#include "games/game6/Woordenlijst.h"
#include "games/game7/Niveau.h"

using games::Ronde;
using games::RondeRegels;

// Needed so RondeRegels can be a QTest column type.
Q_DECLARE_METATYPE(RondeRegels)

class RondeTest : public QObject {
    Q_OBJECT
private slots:
    void lettersPlayed_data();
    void lettersPlayed();
    void letterKeys_data();
    void letterKeys();
    void aNewWordForgetsTheLast();
    void stopLosesTheWordInPlay();
};

namespace {

// What each letter gave: '.' ignored, 'f' wrong, 'j' right, 'W' won, 'V' lost.
QChar teken(Ronde::Uitkomst u) {
    switch (u) {
        case Ronde::Uitkomst::Genegeerd:
            return u'.';
        case Ronde::Uitkomst::Fout:
            return u'f';
        case Ronde::Uitkomst::Juist:
            return u'j';
        case Ronde::Uitkomst::Gewonnen:
            return u'W';
        case Ronde::Uitkomst::Verloren:
            return u'V';
    }
    // Reached only for a value outside the five enumerators; '?' then matches no expected outcome.
    return u'?';
}

}  // namespace

// Every game's own settings play a word: the keys typed in order, what each gave, and then the
// mask, the chances left and the stage of the figure.
void RondeTest::lettersPlayed_data() {
    QTest::addColumn<RondeRegels>("regels");
    QTest::addColumn<QString>("woord");
    QTest::addColumn<QString>("toetsen");
    QTest::addColumn<QString>("uitkomsten");
    QTest::addColumn<QString>("masker");
    QTest::addColumn<int>("kansen");
    QTest::addColumn<int>("stadium");

    const RondeRegels g1 = game1::frmRaadwoord1::rondeRegels();
    // One right 'a' reveals all three a's of banaan at once; chances stay 6 and the stage stays 0.
    QTest::newRow("1: a repeated letter fills every place") << g1 << "banaan"
                                                            << "a"
                                                            << "j"
                                                            << "?a?aa?" << 6 << 0;
    // The hyphen needs no key, so five different keys fill the six letter places and the fifth, r,
    // wins.
    QTest::newRow("1: a hyphen shows at once and the six letters win") << g1 << "t-shirt"
                                                                       << "tshir"
                                                                       << "jjjjW"
                                                                       << "t-shirt" << 6 << 0;
    // The single 's' reveals both the first and the last s; apostrophe and hyphen stood from the
    // start.
    QTest::newRow("1: apostrophe and hyphen show from the start") << g1 << "'s-avonds"
                                                                  << "s"
                                                                  << "j"
                                                                  << "'s-?????s" << 6 << 0;
    // A lowercase 'p' never matches the capital P, so p, b, c, d, e and f are six wrong keys:
    // chances go 6 to 0, stage 0 to 6, and the P stays hidden.
    QTest::newRow("1: a capital is never found; the sixth wrong letter loses")
        << g1 << "Parijs"
        << "parijsbcdef"
        << "fjjjjjffffV"
        << "?arijs" << 0 << 6;
    // With no letters to find, nothing counts as won; six wrong keys lose it, as usual.
    QTest::newRow("1: an empty word can only be lost") << g1 << ""
                                                       << "abcdef"
                                                       << "fffffV"
                                                       << "" << 0 << 6;

    // Levels are numbered from 1, so level n reads niveaus()[n - 1].
    const auto g2 = [](int niveau) { return game2::niveaus()[niveau - 1].rondeRegels(); };
    // 11 chances left after one wrong key means level 1 starts with 12.
    QTest::newRow("2: level 1, the first wrong letter is stage 1") << g2(1) << "kat"
                                                                   << "b"
                                                                   << "f"
                                                                   << "???" << 11 << 1;
    // Twelve wrong keys: eleven 'f' and then the loss, ending at 0 chances and stage 12.
    QTest::newRow("2: level 3, twelve chances") << g2(3) << "kat"
                                                << "bcdefghijlmn"
                                                << "fffffffffffV"
                                                << "???" << 0 << 12;
    // Level 2 starts the figure at stage 7, so six wrong keys take it to 7 + 5 = 12 while the
    // chances run from 6 to 0.
    QTest::newRow("2: level 2, the gallows stands: stage 7, the sixth wrong letter loses")
        << g2(2) << "kat"
        << "bcdefg"
        << "fffffV"
        << "???" << 0 << 12;
    // Level 4 starts at stage 7 too: one wrong key leaves 5 of its 6 chances.
    QTest::newRow("2: level 4, the first wrong letter is stage 7") << g2(4) << "kat"
                                                                   << "b"
                                                                   << "f"
                                                                   << "???" << 5 << 7;
    // a fills three places and n two, then b the last; three keys win with all 6 chances left.
    QTest::newRow("2: three letters at one click") << g2(4) << "banaan"
                                                   << "anb"
                                                   << "jjW"
                                                   << "banaan" << 6 << 0;

    const RondeRegels g3 = game3::rondeRegels();
    // With no key typed the blank already shows; game 3 hides each letter as '_' and gives 7
    // chances.
    QTest::newRow("3: a blank between two words shows at once") << g3 << "DE KAT"
                                                                << ""
                                                                << ""
                                                                << "__ ___" << 7 << 0;
    // letterIndex maps both cases to one index, so lowercase keys find the capitals; five keys,
    // and the fifth wins.
    QTest::newRow("3: typed in lower case, found in capitals") << g3 << "DE KAT"
                                                               << "dekat"
                                                               << "jjjjW"
                                                               << "DE KAT" << 7 << 0;
    // The seventh wrong key takes 7 chances to 0 and the stage to 7.
    QTest::newRow("3: the seventh wrong letter loses") << g3 << "KAT"
                                                       << "bcdefgh"
                                                       << "ffffffV"
                                                       << "___" << 0 << 7;

    const RondeRegels g4 = game4::rondeRegels();
    // A hidden letter is written " - " and a found one as the bare letter: B, A, N, A, N, E, N
    // give " - " + "A" + " - " + "A" + " - " + " - " + " - ".
    QTest::newRow("4: BANANEN with the A") << g4 << "BANANEN"
                                           << "a"
                                           << "j"
                                           << " - A - A -  -  - " << 6 << 0;
    // The hyphen, the blank and É are not A to Z letters and show from the start as themselves,
    // between the " - " of each hidden letter.
    QTest::newRow("4: signs and accents stand as they are") << g4 << "T-SHIRT É"
                                                            << ""
                                                            << ""
                                                            << " - - -  -  -  -  -  É" << 6 << 0;
    // Five keys win the word: the É and the hyphen are never waited for.
    QTest::newRow("4: and are not waited for") << g4 << "T-SHIRT É"
                                               << "tshir"
                                               << "jjjjW"
                                               << "T-SHIRT É" << 6 << 0;
    // KASTEEL has six different letters, so the sixth key, l, wins.
    QTest::newRow("4: KASTEEL is won after six different letters") << g4 << "KASTEEL"
                                                                   << "kastel"
                                                                   << "jjjjjW"
                                                                   << "KASTEEL" << 6 << 0;
    // x and y are wrong (chances 6 to 4, stage 2); z is right; the capital Z has the same index as
    // z, which was already played, so it is ignored.
    QTest::newRow("4: a, then Shift+A, counts once") << g4 << "ZON"
                                                     << "xyzZ"
                                                     << "ffj."
                                                     << "Z -  - " << 4 << 2;
    QTest::newRow("4: the sixth wrong letter loses") << g4 << "KAT"
                                                     << "bcdefg"
                                                     << "fffffV"
                                                     << " -  -  - " << 0 << 6;

    const RondeRegels g6 = game6::rondeRegels();
    // Game 6 hides letters as '-' and starts with 5 chances.
    QTest::newRow("6: a blank shows, every other character is a dash") << g6 << "zee man"
                                                                       << ""
                                                                       << ""
                                                                       << "--- ---" << 5 << 0;
    // One k reveals all three k's of kikker.
    QTest::newRow("6: a letter twice, found at one click") << g6 << "kikker"
                                                           << "k"
                                                           << "j"
                                                           << "k-kk--" << 5 << 0;
    // letterIndex gives -1 for '-', so no key can find the hyphen: after s, k, i, p and a the word
    // stays in play, and five wrong keys then lose it at stage 5.
    QTest::newRow("6: a hyphen is never found: the word can only be lost") << g6 << "ski-pak"
                                                                           << "skipabcdef"
                                                                           << "jjjjjffffV"
                                                                           << "ski-pak" << 0 << 5;

    // Level 1 of game 7 gives 4 chances.
    const RondeRegels g7 = game7::niveau(1).rondeRegels();
    QTest::newRow("7: first mask, one dash a character") << g7 << "KAMEEL"
                                                         << ""
                                                         << ""
                                                         << " -  -  -  -  -  - " << 4 << 0;
    // As in game 4, a found letter stands bare between the " - " of the hidden ones.
    QTest::newRow("7: found letters stand without blanks") << g7 << "KAMEEL"
                                                           << "a"
                                                           << "j"
                                                           << " - A -  -  -  - " << 4 << 0;
    // e finds both E's; E repeats the same index and is ignored; x is wrong (4 to 3, stage 1); X
    // is ignored.
    QTest::newRow("7: e then E, x then X: each counts once") << g7 << "KAMEEL"
                                                             << "eExX"
                                                             << "j.f."
                                                             << " -  -  - EE - " << 3 << 1;
    // One e covers both E's, so five keys for five different letters, and the fifth wins.
    QTest::newRow("7: a repeated letter is found once") << g7 << "KAMEEL"
                                                        << "ekmal"
                                                        << "jjjjW"
                                                        << "KAMEEL" << 4 << 0;
    // A digit, a blank, a period and Return all give index -1 and change nothing.
    QTest::newRow("7: digits, blanks and signs are no letters") << g7 << "KAT"
                                                                << "7 .\r"
                                                                << "...."
                                                                << " -  -  - " << 4 << 0;
    // The hyphen shows from the start, with blanks around it, and is not waited for: five keys
    // win.
    QTest::newRow("7: other characters are not waited for") << g7 << "SKI-PAK"
                                                            << "skipa"
                                                            << "jjjjW"
                                                            << "SKI - PAK" << 4 << 0;
    // b, c and d take the chances from 4 to 1, o is found, and e, the fourth wrong key, loses at
    // stage 4.
    QTest::newRow("7: the last chance lost") << g7 << "OLIFANT"
                                             << "bcdoe"
                                             << "fffjV"
                                             << "O -  -  -  -  -  - " << 0 << 4;
    // q comes after the win and is ignored; the chances stay 4.
    QTest::newRow("7: nothing counts once won") << g7 << "KAT"
                                                << "katq"
                                                << "jjW."
                                                << "KAT" << 4 << 0;
    // Level 3 has seven chances: seven wrong keys, six 'f' and then the loss.
    QTest::newRow("7: level 3 has seven chances") << game7::niveau(3).rondeRegels() << "KAT"
                                                  << "bcdefgh"
                                                  << "ffffffV"
                                                  << " -  -  - " << 0 << 7;
}

void RondeTest::lettersPlayed() {
    QFETCH(RondeRegels, regels);
    QFETCH(QString, woord);
    QFETCH(QString, toetsen);
    Ronde ronde(regels);
    ronde.begin(woord);
    QString uitkomsten;
    for (QChar toets : toetsen)
        uitkomsten += teken(ronde.controleer(Ronde::letterIndex(toets.unicode())));
    QTEST(uitkomsten, "uitkomsten");
    QTEST(ronde.masker(), "masker");
    QTEST(ronde.kansen(), "kansen");
    QTEST(ronde.stadium(), "stadium");
    // A row with no keys, or none that won or lost, must leave the round in play.
    QCOMPARE(ronde.bezig(), !uitkomsten.contains(u'W') && !uitkomsten.contains(u'V'));
}

void RondeTest::letterKeys_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("index");
    // a and A map to 0 and z and Z to 25, e and E to the same index; the characters just outside
    // each range, digits and é all give -1.
    QTest::newRow("a") << int('a') << 0;
    QTest::newRow("Z") << int('Z') << 25;
    QTest::newRow("e") << int('e') << 4;
    QTest::newRow("E") << int('E') << 4;
    QTest::newRow("digit") << int('7') << -1;
    QTest::newRow("@ before A") << int('@') << -1;
    QTest::newRow("[ after Z") << int('[') << -1;
    QTest::newRow("` before a") << int('`') << -1;
    QTest::newRow("{ after z") << int('{') << -1;
    QTest::newRow("e acute") << 0xE9 << -1;
}

void RondeTest::letterKeys() {
    QFETCH(int, code);
    QTEST(Ronde::letterIndex(code), "index");
}

void RondeTest::aNewWordForgetsTheLast() {
    Ronde ronde(game7::niveau(1).rondeRegels());
    // controleer before any begin has no word to check, so it is ignored.
    QCOMPARE(ronde.controleer(0), Ronde::Uitkomst::Genegeerd);  // no word yet
    ronde.begin("OLIFANT");
    // Four wrong keys lose at level 1.
    for (char c : {'b', 'c', 'd', 'e'}) ronde.controleer(Ronde::letterIndex(c));
    QVERIFY(ronde.verloren());
    // A new begin starts afresh: one wrong key leaves 3 of 4 chances, not below the 0 of the lost
    // round, and the mask hides all seven letters again.
    ronde.begin("OLIFANT");
    QVERIFY(ronde.bezig());
    QCOMPARE(ronde.controleer(Ronde::letterIndex('b')), Ronde::Uitkomst::Fout);
    QCOMPARE(ronde.kansen(), 3);
    QCOMPARE(ronde.masker(), QString(" -  -  -  -  -  -  - "));
}

void RondeTest::stopLosesTheWordInPlay() {
    Ronde ronde(game7::niveau(1).rondeRegels());
    ronde.begin("KAT");
    // stop turns a word in play into a loss, after which letters are ignored.
    ronde.stop();
    QVERIFY(ronde.verloren());
    QCOMPARE(ronde.controleer(Ronde::letterIndex('k')), Ronde::Uitkomst::Genegeerd);
    ronde.begin("KAT");
    // k, a and t win KAT before stop is called.
    for (char c : {'k', 'a', 't'}) ronde.controleer(Ronde::letterIndex(c));
    ronde.stop();  // a word won stays won
    QVERIFY(ronde.gewonnen());
}

// QTEST_GUILESS_MAIN runs these tests under a QCoreApplication, with no GUI application object.
QTEST_GUILESS_MAIN(RondeTest)
#include "tst_ronde.moc"
