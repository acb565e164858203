/*
 * Checks game5's rules without a screen: the mask at round start, filling in a letter, the score's
 * unit, one letter's effect on score, fouten and outcome, and reading proverb lists. The last test
 * reads both shipped lists the way the game does. It requires 135 proverbs in each, no proverb
 * shared between the two, the allowed characters only, a letter count that separates the two
 * lists, and a win once all 26 letters are revealed.
 */
#include <QFile>
#include <QSet>
#include <QtTest>

#include "games/game5/Spreekwoord.h"
#include "media/TextFile.h"

using namespace game5;

namespace {

// RAADWOORD_DATA_DIR is a build-time literal. A file that cannot be opened yields an empty list,
// so the size checks fail instead of reading garbage.
QStringList shippedList(const QString& name) {
    QFile file(QStringLiteral(RAADWOORD_DATA_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return leesSpreekwoorden(file.readAll());
}

// Only a to z are counted, not blanks, commas or hyphens.
int letterCount(const QString& proverb) {
    return int(std::count_if(proverb.begin(), proverb.end(),
                             [](QChar c) { return c >= u'a' && c <= u'z'; }));
}

}  // namespace

class Game5RulesTest : public QObject {
    Q_OBJECT
private slots:
    void maskAtRoundStart_data();
    void maskAtRoundStart();
    void letterFillsEveryOccurrence_data();
    void letterFillsEveryOccurrence();
    void unitOfTheScore_data();
    void unitOfTheScore();
    void letterScoresAndEndsTheRound_data();
    void letterScoresAndEndsTheRound();
    void listReadAsLowerCaseItemsUpTo135();
    void shippedListsAsTheGameReadsThem();
};

void Game5RulesTest::maskAtRoundStart_data() {
    QTest::addColumn<QString>("proverb");
    QTest::addColumn<QString>("mask");
    QTest::newRow("65 characters, a comma and 13 blanks")
        << "wie het onderste uit de kan wil hebben, krijgt het lid op de neus"
        << "... ... ........ ... .. ... ... ......, ...... ... ... .. .. ....";
    // The hyphen shows as a blank, not as a dot.
    QTest::newRow("hyphen shows as a blank") << "dat is appeltje-eitje"
                                             << "... .. ........ .....";
    // Characters no button reveals are given away, so that the round can still be won.
    QTest::newRow("apostrophe and full stop given away") << "'t is zo."
                                                         << "'. .. ...";
    QTest::newRow("digit given away") << "1 april"
                                      << "1 .....";
    QTest::newRow("commas given away") << "een, twee, drie"
                                       << "..., ...., ....";
    // The accented letter is hidden like any other letter.
    QTest::newRow("accented letter hidden") << QString::fromUtf8("één") << "...";
}

void Game5RulesTest::maskAtRoundStart() {
    QFETCH(QString, proverb);
    QFETCH(QString, mask);
    QCOMPARE(maakMasker(proverb), mask);
    // The mask always has one character for each character of the proverb.
    QCOMPARE(maakMasker(proverb).size(), proverb.size());
}

void Game5RulesTest::letterFillsEveryOccurrence_data() {
    QTest::addColumn<QString>("proverb");
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<int>("found");
    QTest::addColumn<QString>("mask");
    QTest::newRow("six e's at once")
        << "zoveel hoofden, zoveel zinnen" << QChar('e') << 6 << "...ee. .....e., ...ee. ....e.";
    QTest::newRow("none") << "tijd is geld" << QChar('x') << 0 << ".... .. ....";
    // The hyphen stays a blank even once the letters around it are revealed.
    QTest::newRow("hyphen stays a blank")
        << "appeltje-eitje" << QChar('e') << 4 << "...e...e e...e";
    // Pressing 'e' reveals both é's, and the mask shows them with their accent.
    QTest::newRow("accent found by its plain letter")
        << QString::fromUtf8("één") << QChar('e') << 2 << QString::fromUtf8("éé.");
}

void Game5RulesTest::letterFillsEveryOccurrence() {
    QFETCH(QString, proverb);
    QFETCH(QChar, letter);
    QFETCH(int, found);
    QFETCH(QString, mask);
    QString masker = maakMasker(proverb);
    QCOMPARE(vulLetter(proverb, masker, letter), found);
    QCOMPARE(masker, mask);
    // None of these rows completes the proverb with a single letter.
    QVERIFY(!isGevonden(proverb, masker));
}

void Game5RulesTest::unitOfTheScore_data() {
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("unit");
    QTest::newRow("-2") << -2 << "punten";
    // Only -1 and 1 take the singular unit.
    QTest::newRow("-1") << -1 << "punt";
    QTest::newRow("0") << 0 << "punten";
    QTest::newRow("1") << 1 << "punt";
    QTest::newRow("2") << 2 << "punten";
}

void Game5RulesTest::unitOfTheScore() {
    QFETCH(int, score);
    QFETCH(QString, unit);
    QCOMPARE(puntenWoord(score), unit);
}

// Lets the outcome enum serve as a QTest data column.
Q_DECLARE_METATYPE(Beurt::Uitkomst)

// One letter on a round of "zon" already under way: the mask, score and wrong letters before it.
void Game5RulesTest::letterScoresAndEndsTheRound_data() {
    QTest::addColumn<QString>("maskBefore");
    QTest::addColumn<int>("scoreBefore");
    QTest::addColumn<int>("wrongBefore");
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<Beurt::Uitkomst>("outcome");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<QString>("mask");
    using U = Beurt::Uitkomst;
    // 'o' occurs once in "zon", so the score is 4 + 1 and fouten stays at 2.
    QTest::newRow("found: a point") << "..." << 4 << 2 << QChar('o') << U::Goed << 5 << 2 << ".o.";
    QTest::newRow("wrong: a point off")
        << "..." << 4 << 2 << QChar('x') << U::Fout << 3 << 3 << "...";
    QTest::newRow("wrong from 0 goes below 0")
        << "..." << 0 << 0 << QChar('x') << U::Fout << -1 << 1 << "...";
    // Six wrong letters still leave the round running.
    QTest::newRow("sixth wrong letter still plays")
        << "z.." << 1 << 5 << QChar('q') << U::Fout << 0 << 6 << "z..";
    // The seventh wrong letter loses: the score is 1 - 1 = 0 and fouten reaches 7.
    QTest::newRow("seventh wrong letter loses")
        << "z.." << 1 << 6 << QChar('q') << U::Verloren << 0 << 7 << "z..";
    // The last letter wins even after six wrong letters, and it still adds its point (2 + 1).
    QTest::newRow("last letter wins, with its point")
        << "zo." << 2 << 6 << QChar('n') << U::Gevonden << 3 << 6 << "zon";
}

void Game5RulesTest::letterScoresAndEndsTheRound() {
    QFETCH(QString, maskBefore);
    QFETCH(int, scoreBefore);
    QFETCH(int, wrongBefore);
    QFETCH(QChar, letter);
    QString masker = maskBefore;
    const Beurt beurt =
        speelLetter(QStringLiteral("zon"), masker, letter, scoreBefore, wrongBefore);
    // QTEST compares the value against the named column of the current row.
    QTEST(beurt.uitkomst, "outcome");
    QTEST(beurt.score, "score");
    QTEST(beurt.fouten, "wrong");
    QTEST(masker, "mask");
}

void Game5RulesTest::listReadAsLowerCaseItemsUpTo135() {
    // The first line is mixed case. The second is quoted and holds a comma: the quotes are dropped
    // and the comma kept.
    QByteArray list("De Appel Valt\r\n\"wie zoet is, krijgt lekkers\"\r\n");
    // Items 3 to 140 make 140 lines in all; only the first 135 are kept, so the last one read is
    // "item 135".
    for (int i = 3; i <= 140; ++i) list += "item " + QByteArray::number(i) + "\r\n";
    const QStringList read = leesSpreekwoorden(list);
    QCOMPARE(read.size(), 135);
    QCOMPARE(read.first(), QString("de appel valt"));
    QCOMPARE(read[1], QString("wie zoet is, krijgt lekkers"));
    QCOMPARE(read.last(), QString("item 135"));

    // A list of fewer than 135 items is read as it stands.
    QCOMPARE(leesSpreekwoorden("een\r\ntwee\r\n").size(), 2);
    QVERIFY(leesSpreekwoorden(QByteArray()).isEmpty());
}

// Every proverb can be won: only letters to reveal and characters shown from the start.
void Game5RulesTest::shippedListsAsTheGameReadsThem() {
    const QStringList easy = shippedList("G5woord1.dat");
    const QStringList hard = shippedList("G5woord2.dat");
    QCOMPARE(easy.size(), kAantalSpreekwoorden);
    QCOMPARE(hard.size(), kAantalSpreekwoorden);
    const QSet<QString> easySet(easy.begin(), easy.end());
    for (const QString& proverb : hard) QVERIFY2(!easySet.contains(proverb), qPrintable(proverb));

    // A proverb must start and end with a letter, with only letters, blanks, commas and hyphens in
    // between.
    static const QRegularExpression allowed(QStringLiteral("^[a-z][a-z ,-]*[a-z]$"));
    for (const QStringList* list : {&easy, &hard}) {
        for (const QString& proverb : *list) {
            QVERIFY2(allowed.match(proverb).hasMatch(), qPrintable(proverb));
            // Easy proverbs have at most 30 letters; hard ones have more than 30.
            QVERIFY2(list == &easy ? letterCount(proverb) <= 30 : letterCount(proverb) > 30,
                     qPrintable(proverb));
            QString masker = maakMasker(proverb);
            // Revealing all 26 letters must fill the whole mask, or the proverb could never be
            // won.
            for (char c = 'a'; c <= 'z'; ++c) vulLetter(proverb, masker, QChar(c));
            QVERIFY2(isGevonden(proverb, masker), qPrintable(proverb));
        }
    }
}

QTEST_GUILESS_MAIN(Game5RulesTest)
#include "tst_game5_rules.moc"
