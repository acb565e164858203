// The one table of word-list rules: the reasons a parent reads, and every list the editor saves
// read back by the game that plays it.

#include <QtTest>
#include <algorithm>

#include "Fakes.h"
#include "games/common/WordDraw.h"
#include "games/game3/Woorden3.h"
#include "games/game4/Woorden4.h"
#include "games/game5/Spreekwoord.h"
#include "games/game6/Woordenlijst.h"
#include "lists/ListCheck.h"
#include "lists/ListFile.h"
#include "media/TextFile.h"

using lists::ListRules;

// Checks the shared table of word-list rules from three sides: each row is unique and is the row
// that listRulesFor finds by file name; checkEntry and checkListFile give exact Dutch reasons,
// with severity and line numbers; and each list that listFileBytes writes is read back in the same
// order by its game's reader. The data-driven slots take their rows from the matching _data
// functions. The helpers samples and drawAll build legal entries for each rule row and force one
// draw per item through ScriptedRandom.
class ListRulesTest : public QObject {
    Q_OBJECT

private slots:
    void everyListOnceWithItsSentence();
    void gameSixTakesItsCountsFromTheTable();
    void reasons_data();
    void reasons();
    void dictionaryMissIsOnlyAWarning();
    void fileCheckGivesLineNumbers_data();
    void fileCheckGivesLineNumbers();
    void playableCountSkipsBrokenEntries();
    void savedListReadBackByItsGame();
};

void ListRulesTest::everyListOnceWithItsSentence() {
    const QList<ListRules>& rows = lists::allListRules();
    // The sum is 38 rows; adding or removing a list in the table must change this count.
    QCOMPARE(rows.size(), 1 + 24 + 1 + 2 + 7 + 3);
    QSet<QString> files;
    for (const ListRules& r : rows) {
        // File names must be unique because lookup goes by file; the pointer compare below also
        // proves that listRulesFor returns that very row of the table.
        QVERIFY2(!files.contains(r.file), qPrintable(r.file));
        files.insert(r.file);
        QCOMPARE(lists::listRulesFor(r.file), &r);
        // left(6) returns the whole group when the group is shorter than six characters.
        QVERIFY(r.rule.startsWith(r.group.left(6)));
    }
    // An unknown file gives a null pointer, not a default row.
    QVERIFY(!lists::listRulesFor("G8woord1.dat"));
    QVERIFY(lists::listRulesFor("G1woord1.dat")
                ->rule.startsWith("Spel 1 en 4: woorden van 7 letters, alleen a tot z"));
    QVERIFY(lists::listRulesFor("G5woord1.dat")
                ->rule.startsWith("Spel 5: spreekwoorden van hoogstens 30 letters"));
    // Game 2's categories by name.
    QCOMPARE(lists::listRulesFor("G2woord3.dat")->category, QString("groenten en fruit"));
    QCOMPARE(lists::listRulesFor("G2woord16.dat")->category,
             QString("sport en vrijetijdsbesteding"));
    QVERIFY(lists::listRulesFor("G2woord13.dat")->rule.contains("allerlei dranken"));
}

void ListRulesTest::gameSixTakesItsCountsFromTheTable() {
    // expected[i] belongs to the level with i + 6 letters, so 225 is the 6-letter count; the level
    // table and the rule table must both hold these numbers.
    const int expected[] = {225, 544, 450, 517, 349, 282, 134};
    for (int i = 0; i < game6::kNiveaus; ++i) {
        const game6::Niveau& n = game6::niveaus()[i];
        QCOMPARE(n.letters, i + 6);
        QCOMPARE(n.aantal, expected[i]);
        QCOMPARE(lists::listRulesFor(n.bestand)->count, expected[i]);
    }
}

void ListRulesTest::reasons_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("reasons");
    // 71 letters clears the more-than-30 minimum of G5woord2, so the board limit is the only
    // reason left.
    const QString lang(71, 'a');
    QTest::newRow("game 1 right") << "G1woord1.dat"
                                  << "tractor"
                                  << "";
    QTest::newRow("game 1 short") << "G1woord1.dat"
                                  << "appel"
                                  << "7 letters nodig (dit woord heeft er 5)";
    QTest::newRow("game 1 long") << "G1woord1.dat"
                                 << "tractoren"
                                 << "7 letters nodig (dit woord heeft er 9)";
    // The hyphen is not counted as a letter, so the word has 6; both reasons appear, the length
    // first, joined by "; ".
    QTest::newRow("game 1 hyphen") << "G1woord1.dat"
                                   << "t-shirt"
                                   << "7 letters nodig (dit woord heeft er 6); alleen letters a "
                                      "tot z";
    // zee-egel has 7 letters without its hyphen, so only the character rule fails.
    QTest::newRow("game 1 hyphen, letters enough") << "G1woord1.dat"
                                                   << "zee-egel"
                                                   << "alleen letters a tot z";
    QTest::newRow("game 1 accent") << "G1woord1.dat"
                                   << "café's!"
                                   << "7 letters nodig (dit woord heeft er 5); alleen letters a "
                                      "tot z";
    // A capital gives the one case reason with the lower-case spelling, and no character reason.
    QTest::newRow("game 1 capital") << "G1woord1.dat"
                                    << "Tractor"
                                    << "hoofdletter: die vindt het spel nooit; typ tractor";
    // reasons() passes an earlier set that holds "bloemen", so this row hits the duplicate rule.
    QTest::newRow("game 1 twice") << "G1woord1.dat"
                                  << "bloemen"
                                  << "staat er al in";
    QTest::newRow("game 2 short") << "G2woord3.dat"
                                  << "kiwi"
                                  << "5 tot 12 letters nodig (dit woord heeft er 4)";
    // 15 letters is past the 12 maximum, yet the expected reason is the board one, not the length
    // one.
    QTest::newRow("game 2 long") << "G2woord3.dat"
                                 << "aardbeienjampot"
                                 << "te lang voor het bord";
    // Game 3 lists allow a single space between words; the 8 letters fall within 6 to 12.
    QTest::newRow("game 3 two words") << "G3woord1.dat"
                                      << "IJS EN ZON"
                                      << "";
    QTest::newRow("game 3 long") << "G3woord1.dat"
                                 << "DE GROTE BEER"
                                 << "te lang voor het bord";
    QTest::newRow("game 3 one letter") << "G3woord1.dat"
                                       << "A"
                                       << "6 tot 12 letters nodig (dit woord heeft er 1)";
    QTest::newRow("game 3 two blanks") << "G3woord1.dat"
                                       << "IJS  ZON"
                                       << "twee spaties na elkaar";
    QTest::newRow("game 3 lower case") << "G3woord1.dat"
                                       << "ijsbeer"
                                       << "kleine letter: het spel maakt er IJSBEER van";
    QTest::newRow("game 5 comma") << "G5woord1.dat"
                                  << "wie niet waagt, wie niet wint"
                                  << "";
    // Only letters are counted, so spaces and the comma leave 34.
    QTest::newRow("game 5 too many letters")
        << "G5woord1.dat"
        << "de appel valt niet ver van de boom, zegt men"
        << "hoogstens 30 letters (dit spreekwoord heeft er 34)";
    QTest::newRow("game 5 too few letters")
        << "G5woord2.dat"
        << "oost west"
        << "meer dan 30 letters nodig (dit spreekwoord heeft er 8)";
    QTest::newRow("game 5 board") << "G5woord2.dat" << lang << "te lang voor het bord";
    QTest::newRow("game 5 apostrophe")
        << "G5woord1.dat"
        << "'s nachts"
        << "alleen letters a tot z, spaties, koppeltekens en komma's";
    // Every character is allowed, but none is a letter.
    QTest::newRow("game 5 nothing to find") << "G5woord1.dat"
                                            << ", -"
                                            << "geen letter om te raden";
    QTest::newRow("game 6 right") << "G6woord4.dat"
                                  << "aardappel"
                                  << "";
    QTest::newRow("game 6 length") << "G6woord4.dat"
                                   << "appel"
                                   << "9 letters nodig (dit woord heeft er 5)";
    // G7woord1's level allows 7 or 8 letters, so a correct 9-letter word still fails here.
    QTest::newRow("game 7 level") << "G7woord1.dat"
                                  << "aardbeien"
                                  << "7 of 8 letters nodig (dit woord heeft er 9)";
    QTest::newRow("game 7 right") << "G7woord3.dat"
                                  << "pannenkoeken"
                                  << "";
}

void ListRulesTest::reasons() {
    QFETCH(QString, file);
    QFETCH(QString, entry);
    QFETCH(QString, reasons);
    const ListRules* rules = lists::listRulesFor(file);
    QVERIFY(rules);
    // No dictionary callback is passed, so every problem in these rows must be an Error.
    const QSet<QString> earlier{"bloemen"};
    QStringList found;
    for (const lists::WordProblem& p : lists::checkEntry(entry, *rules, earlier)) {
        QCOMPARE(p.severity, lists::Severity::Error);
        found << p.reason;
    }
    // An empty expected string means checkEntry reported nothing.
    QCOMPARE(found.join("; "), reasons);
}

void ListRulesTest::dictionaryMissIsOnlyAWarning() {
    const ListRules& rules = *lists::listRulesFor("G5woord1.dat");
    // A small fixed dictionary; only these six words count as known.
    const lists::KnownWord known = [](const QString& w) {
        return QStringList{"oost", "west", "thuis", "best", "ijs", "zon"}.contains(w);
    };
    QVERIFY(lists::checkEntry("oost west, thuis best", rules, {}, known).isEmpty());
    // "bezt" is the one unknown word; it gives a single Warning, and hasError ignores warnings.
    const auto problems = lists::checkEntry("oost west, thuis bezt", rules, {}, known);
    QCOMPARE(problems.size(), 1);
    QCOMPARE(problems[0].severity, lists::Severity::Warning);
    QCOMPARE(problems[0].reason, QString("staat niet in het woordenboek"));
    QVERIFY(!lists::hasError(problems));
    // Hyphenated words count as known when their parts are.
    QVERIFY(lists::checkEntry("ijs-zon", rules, {}, known).isEmpty());
}

void ListRulesTest::fileCheckGivesLineNumbers_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("problems");
    QTest::newRow("game 1") << "G1woord1.dat"
                            << QByteArray("tractor\r\nappel\r\n\r\nbloemen,zonnen\r\ntractor\r\n")
                            << QStringList{"2: 7 letters nodig (dit woord heeft er 5)",
                                           "3: lege regel",
                                           "4: een komma splitst de regel in meer woorden (zet "
                                           "hem tussen aanhalingstekens)",
                                           "5: staat er al in"};
    // The comma inside quotes stays in one entry, and a last line without CRLF is still read and
    // checked.
    QTest::newRow("game 5 quoted comma, no last line end")
        << "G5woord1.dat" << QByteArray("\"oost west, thuis best\"\r\nOost West") << QStringList{};
    QTest::newRow("game 3 raises lower case, LF only")
        << "G3woord1.dat" << QByteArray("olifant\nnijlpaard\n") << QStringList{};
    QTest::newRow("game 7 skips blank lines, Windows-1252")
        << "G7woord1.dat" << QByteArray("aardbei\r\n\r\ncaf\xe9tje\r\n")
        << QStringList{"3: alleen letters a tot z"};
}

void ListRulesTest::fileCheckGivesLineNumbers() {
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, problems);
    QStringList found;
    for (const lists::LineProblem& p : lists::checkListFile(bytes, *lists::listRulesFor(file)))
        found << QString::number(p.line) + ": " + p.reason;
    QCOMPARE(found, problems);
}

void ListRulesTest::playableCountSkipsBrokenEntries() {
    const ListRules& rules = *lists::listRulesFor("G1woord1.dat");
    // appel is too short and the second tractor repeats the first, leaving tractor and bloemen.
    QCOMPARE(lists::playableCount("tractor\r\nappel\r\nbloemen\r\ntractor\r\n", rules), 2);
    // A blank line and an entry with a leading space are both left out of the count.
    QCOMPARE(lists::playableCount("\r\n kat\r\n", rules), 0);
    QCOMPARE(lists::playableCount("", rules), 0);
}

namespace {

// Distinct entries of every length the rules allow, in the game's case.
QStringList samples(const ListRules& rules) {
    // Game 5 lists get fixed proverbs, since generated letters cannot meet their letter limits.
    if (rules.file == "G5woord1.dat") return {"wie niet waagt, wie niet wint", "oost west"};
    if (rules.file == "G5woord2.dat")
        return {"de appel valt niet ver van de boom, zegt men",
                "wie het laatst lacht, lacht het allerbest"};
    // Game 6 lists get exactly the table's count, because leesWoorden below receives that count in
    // its Niveau; the other lists get 3 entries.
    const int count = rules.count > 0 && rules.file.startsWith("G6") ? rules.count : 3;
    QStringList entries;
    for (int i = 0; i < count; ++i) {
        // Even i take the shortest allowed length and odd i the longest, so 3 entries give min,
        // max, min.
        const int length = i % 2 ? rules.maxLength : std::max(rules.minLength, rules.minLetters);
        QString word;
        // The letters are the base-26 digits of i, lowest first, padded with 'a': i = 1 at length
        // 7 gives "baaaaaa", so each entry differs from the others.
        for (int k = 0, n = i; k < length; ++k, n /= 26) word += QChar('a' + n % 26);
        entries << (rules.letterCase == lists::ListCase::Upper ? word.toUpper() : word);
    }
    // Lists that allow spaces also get a two-word entry.
    if (!rules.extraChars.contains(' ')) return entries;
    entries << (rules.letterCase == lists::ListCase::Upper ? "IJS EN ZON" : "ijs en zon");
    return entries;
}

// The draws that take each item once, as the game numbers them.
QStringList drawAll(const QByteArray& bytes, int count, games::Numbering numbering) {
    fakes::ScriptedRandom random;
    QStringList words;
    for (int i = 0; i < count; ++i) {
        // Each draw is the middle of slice i; count 4 gives 0.125, 0.375, 0.625 and 0.875, so each
        // item is drawn once, in order.
        random.draws = {(i + 0.5) / count};
        words << games::drawWord(bytes, random, numbering).word;
    }
    return words;
}

}  // namespace

void ListRulesTest::savedListReadBackByItsGame() {
    for (const ListRules& rules : lists::allListRules()) {
        const QStringList entries = samples(rules);
        for (const QString& e : entries)
            QVERIFY2(!lists::hasError(lists::checkEntry(e, rules, {})), qPrintable(e));
        const QByteArray bytes = lists::listFileBytes(entries, rules);
        // The file must end with CRLF, have no doubled CR, and have no LF outside a CRLF pair.
        QVERIFY(bytes.endsWith("\r\n"));
        QVERIFY(!bytes.contains("\r\r") && bytes.count('\n') == bytes.count("\r\n"));
        QVERIFY(lists::checkListFile(bytes, rules).isEmpty());

        QStringList read;
        const QString game = rules.file.left(2);
        const int n = int(entries.size());
        if (game == "G1") {
            // Game 1 draws k = 1 .. n - 1 items read, and 0 keeps the last; game 4 reads lines.
            read = drawAll(bytes, n, games::Numbering::ZeroKeepsLast);
            // With n = 3 the draws read [e2, e0, e1], since draw 0 keeps the last item; moving the
            // first to the end restores file order.
            read.move(0, n - 1);
            QStringList capitals;
            for (const QString& e : entries) capitals << e.toUpper();
            // Game 4 reads the same file line by line and gets upper case.
            QCOMPARE(game4::leesWoorden(bytes), capitals);
        } else if (game == "G2") {
            read = drawAll(bytes, n, games::Numbering::FromOne);
        } else if (game == "G3") {
            media::ItemReader reader(bytes);
            // readItem yields items until the file ends; value() requires every item to be
            // playable.
            while (const auto item = reader.readItem())
                read << game3::speelbaarWoord(*item).value();
        } else if (game == "G5") {
            read = game5::leesSpreekwoorden(bytes);
        } else if (game == "G6") {
            const auto woorden =
                game6::leesWoorden(bytes, game6::Niveau{rules.minLength, rules.file, rules.count});
            // leesWoorden gives a variant; holding a QStringList means the read succeeded.
            QVERIFY(std::holds_alternative<QStringList>(woorden));
            read = std::get<QStringList>(woorden);
        } else {
            // Game 7 draws among the lines its level's rules allow.
            read = lists::playableEntries(bytes, rules);
        }
        // The games must read back every entry, in the order saved.
        QCOMPARE(read, entries);
    }
}

QTEST_GUILESS_MAIN(ListRulesTest)
#include "tst_list_rules.moc"
