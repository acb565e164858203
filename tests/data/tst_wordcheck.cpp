/*
 * Qt Test suite for the word-list checker. Most tests pass raw bytes to checkWordList, with rules
 * taken from the games' list table, looked up by name or built by hand, and a small in-memory
 * spelling dictionary; they then inspect the returned failures (line, message) and entry count.
 * The banned-word tests parse pattern text with BannedWords::fromText and either match single
 * words or feed the result to checkWordList. The executable tests write fixtures into the object's
 * temporary directory and run WORDCHECK_EXE through QProcess. They expect exit code 0 for a
 * passing list, 1 when the list has failures and 2 when a dictionary or banned list cannot be
 * used. Each X_data slot fills rows that QtTest then feeds to slot X through QFETCH.
 */
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "BannedWords.h"
#include "WordListCheck.h"
#include "WordListRules.h"
#include "lists/SpellingDictionary.h"

using namespace wordcheck;
using lists::SpellingDictionary;

namespace {

// Copies the rules registered for a list file name and overrides only minCount. The name must be
// one that listRulesFor knows, because its result is dereferenced directly.
WordListRules gameRules(const QString& file, int minCount = 1) {
    WordListRules rules{*lists::listRulesFor(file)};
    rules.minCount = minCount;
    return rules;
}

// Seven-letter words in lower case, read as items.
WordListRules sevenLetterRules(int minCount = 1) {
    // minCount defaults to 1, so a one- or two-line fixture does not also get a whole-file "too
    // few entries" failure; catchesFault's failure counts depend on this.
    return gameRules("G1woord1.dat", minCount);
}

// Custom rules for what no list of the games allows yet.
WordListRules customRules(lists::ListReading readAs, const QString& extraChars) {
    // Starts from default-constructed rules and sets only the reading mode and the characters
    // allowed besides letters; every other field keeps its WordListRules default.
    WordListRules rules;
    rules.list.readAs = readAs;
    rules.list.extraChars = extraChars;
    return rules;
}

// Function-local static: it is built on the first call and shared by every test after that. It
// holds the words the fixtures spell, including "zee" and "egel" separately and "auto's" whole.
const SpellingDictionary& fixtureDictionary() {
    static const SpellingDictionary dictionary =
        SpellingDictionary::fromWords({"olifant", "fietsen", "giraffe", "konijn", "Wie", "het",
                                       "eerst", "komt", "maalt", "zee", "egel", "auto's"});
    return dictionary;
}

// Formats each failure as "line: message", one per line. It serves as the diagnostic text of
// QVERIFY2, and oneFormAcrossTheGamesLists compares its output exactly.
QString describe(const Failures& failures) {
    QStringList lines;
    for (const Failure& f : failures) lines << QStringLiteral("%1: %2").arg(f.line).arg(f.message);
    return lines.join('\n');
}

}  // namespace

// QtTest runs the private slots in declaration order. dir_ lives as long as this object, so every
// test writes into one directory, and a fixture name written again replaces the earlier file.
class TestWordCheck : public QObject {
    Q_OBJECT

private slots:
    void catchesFault_data();
    void catchesFault();
    void soundListPasses();
    void quotedItemMayHoldComma();
    void linesKeepCommasAndQuotes();
    void hyphenAndApostropheWordsAreSpelledByParts();
    void proverbRulesCountLetters_data();
    void proverbRulesCountLetters();
    void keyboardGameList_data();
    void keyboardGameList();
    void contentLimits_data();
    void contentLimits();
    void oneFormAcrossTheGamesLists();
    void oneSpellingAcrossTheGames();
    void bannedPatternMatches_data();
    void bannedPatternMatches();
    void bannedFileRejectsNonPatterns_data();
    void bannedFileRejectsNonPatterns();
    void bannedWordFailsTheList();
    void executableChecksTheRepositoryBannedWords();
    void executableFailsLoudlyWithoutDictionary_data();
    void executableFailsLoudlyWithoutDictionary();
    void executableChecksAgainstSystemDictionary();

private:
    // Deleted with its contents when the test object is destroyed; writeFile resolves every
    // fixture name inside it.
    QTemporaryDir dir_;
    QString writeFile(const QString& name, const QByteArray& bytes);
    // The words the executable's tests need, instead of the system's 4 MB dictionary: only
    // one test reads that one, to see that it is the default.
    QStringList tinyDictionary();
};

// Returns the option pair to put in front of an executable's arguments. The file is rewritten on
// each call and holds the few words the executable tests spell, among them kikker, kikkers and
// sigaret.
QStringList TestWordCheck::tinyDictionary() {
    return {"--dictionary",
            writeFile("tiny-dictionary", "giraffe\nkikker\nkikkers\nolifant\nsigaret\n")};
}

// WriteOnly truncates an existing file of the same name. A failed open or a short write aborts the
// whole run through qFatal, since any later check would read a wrong fixture.
QString TestWordCheck::writeFile(const QString& name, const QByteArray& bytes) {
    const QString path = dir_.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write fixture %s", qPrintable(path));
    }
    return path;
}

// Columns: the bytes to check, the minimum entry count, the line expected to carry the message (0
// for whole-file failures), a substring of that message, and the total number of failures. The
// total includes any side failures a fault triggers.
void TestWordCheck::catchesFault_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("minCount");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("failureCount");

    QTest::newRow("duplicate") << QByteArray("olifant\r\nfietsen\r\nolifant\r\n") << 1 << 3
                               << "staat er al in" << 1;
    QTest::newRow("duplicate in other case")
        << QByteArray("olifant\r\nOLIFANT\r\n") << 1 << 2 << "staat er al in" << 2;
    // konijn has 6 letters where these rules require 7.
    QTest::newRow("wrong length") << QByteArray("olifant\r\nkonijn\r\n") << 1 << 2
                                  << "7 letters nodig (dit woord heeft er 6)" << 1;
    QTest::newRow("quoted word") << QByteArray("\"olifant\"\r\n") << 1 << 1
                                 << "double quotation mark" << 1;
    QTest::newRow("quote inside") << QByteArray("oli\"fant\r\n") << 1 << 1
                                  << "double quotation mark inside an item" << 4;
    QTest::newRow("comma") << QByteArray("olifant,\r\n") << 1 << 1 << "comma splits the line" << 2;
    QTest::newRow("LF without CR")
        << QByteArray("olifant\nfietsen\r\n") << 1 << 1 << "line ends in LF without CR" << 1;
    QTest::newRow("last line without CR LF")
        << QByteArray("olifant\r\nfietsen") << 1 << 2 << "last line does not end in CR LF" << 1;
    QTest::newRow("CR without LF") << QByteArray("olifant\r\r\n") << 1 << 1 << "CR without LF" << 1;
    QTest::newRow("misspelled") << QByteArray("olifant\r\nfeitsen\r\n") << 1 << 2
                                << "'feitsen' is not in the spelling dictionary" << 1;
    QTest::newRow("empty line") << QByteArray("olifant\r\n\r\nfietsen\r\n") << 1 << 2
                                << "empty line" << 1;
    QTest::newRow("leading blank") << QByteArray(" olifant\r\n") << 1 << 1 << "leading blank" << 1;
    QTest::newRow("trailing blank") << QByteArray("konijn \r\n") << 1 << 1 << "trailing blank" << 3;
    QTest::newRow("capital") << QByteArray("Olifant\r\n") << 1 << 1
                             << "hoofdletter: die vindt het spel nooit; typ olifant" << 1;
    // "olifan" is 6 bytes, so the undefined byte is at 1-based column 7.
    QTest::newRow("undefined byte") << QByteArray("olifan\x81\r\n") << 1 << 1
                                    << "byte 0x81 at column 7 is not a Windows-1252 character" << 4;
    // The tab follows the seven letters of olifant, so it is reported at column 8.
    QTest::newRow("tab") << QByteArray("olifant\t\r\n") << 1 << 1
                         << "control character 0x09 at column 8" << 3;
    QTest::newRow("byte order mark")
        << QByteArray("\xEF\xBB\xBFolifant\r\n") << 1 << 1 << "UTF-8 byte order mark" << 1;
    QTest::newRow("too few") << QByteArray("olifant\r\nfietsen\r\n") << 3 << 0
                             << "2 entries, expected at least 3" << 1;
    QTest::newRow("empty file") << QByteArray() << 1 << 0 << "0 entries, expected at least 1" << 1;
}

void TestWordCheck::catchesFault() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, minCount);
    QFETCH(int, line);
    QFETCH(QString, message);
    QFETCH(int, failureCount);

    const CheckResult result =
        checkWordList(bytes, sevenLetterRules(minCount), fixtureDictionary());

    // A row passes only if one failure matches both the line and the message substring, and the
    // total equals failureCount. An extra, unexpected failure therefore fails the row too.
    const bool found = std::any_of(
        result.failures.begin(), result.failures.end(),
        [&](const Failure& f) { return f.line == line && f.message.contains(message); });
    QVERIFY2(found, qPrintable(describe(result.failures)));
    QCOMPARE(result.failures.size(), failureCount);
}

// Three dictionary words of seven lower-case letters, each ending in CR LF, exactly meet a minimum
// of 3. The result is no failures and an entry count of 3.
void TestWordCheck::soundListPasses() {
    const CheckResult result = checkWordList("fietsen\r\ngiraffe\r\nolifant\r\n",
                                             sevenLetterRules(3), fixtureDictionary());
    QVERIFY2(result.failures.isEmpty(), qPrintable(describe(result.failures)));
    QCOMPARE(result.entryCount, 3);
}

// Under G5woord1.dat's rules a double-quoted item counts as one entry even when it holds a comma.
void TestWordCheck::quotedItemMayHoldComma() {
    const WordListRules rules = gameRules("G5woord1.dat");
    const QByteArray proverb("\"wie het eerst komt, het eerst maalt\"\r\n");

    const CheckResult quoted = checkWordList(proverb, rules, fixtureDictionary());
    QVERIFY2(quoted.failures.isEmpty(), qPrintable(describe(quoted.failures)));
    QCOMPARE(quoted.entryCount, 1);

    // replace works on a temporary copy, so proverb keeps its quotes. The bare line must give
    // exactly one failure, the comma split.
    const CheckResult bare =
        checkWordList(QByteArray(proverb).replace('"', ""), rules, fixtureDictionary());
    QCOMPARE(bare.failures.size(), 1);
    QVERIFY(bare.failures.first().message.contains("comma splits the line"));
}

void TestWordCheck::linesKeepCommasAndQuotes() {
    // Read as lines, with blank and comma allowed, the comma stays inside the entry and the
    // unquoted proverb passes.
    const WordListRules rules = customRules(lists::ListReading::Lines, " ,");
    const QByteArray proverb("wie het eerst komt, het eerst maalt\r\n");
    const CheckResult plain = checkWordList(proverb, rules, fixtureDictionary());
    QVERIFY2(plain.failures.isEmpty(), qPrintable(describe(plain.failures)));

    // Read as a line, a quotation mark stays part of the entry.
    const CheckResult quoted =
        checkWordList("\"" + proverb.trimmed() + "\"\r\n", rules, fixtureDictionary());
    QCOMPARE(quoted.failures.size(), 1);
    QVERIFY(quoted.failures.first().message.contains("alleen letters a tot z, spaties en komma's"));
}

void TestWordCheck::hyphenAndApostropheWordsAreSpelledByParts() {
    // "zee-egel" passes although only "zee" and "egel" are in the fixture dictionary. A misspelled
    // part gives one failure, and that failure names the whole entry.
    const WordListRules rules = customRules(lists::ListReading::Items, "-'");
    const CheckResult ok = checkWordList("zee-egel\r\nauto's\r\n", rules, fixtureDictionary());
    QVERIFY2(ok.failures.isEmpty(), qPrintable(describe(ok.failures)));

    const CheckResult wrong = checkWordList("zee-eegl\r\n", rules, fixtureDictionary());
    QCOMPARE(wrong.failures.size(), 1);
    QVERIFY(wrong.failures.first().message.contains("'zee-eegl'"));
}

void TestWordCheck::proverbRulesCountLetters_data() {
    QTest::addColumn<QString>("rules");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("failure");  // empty: the line itself is sound

    // 30 letters exactly, with blanks and a hyphen that do not count.
    const QByteArray thirty("olifant giraffe-olifant eerst komt\r\n");
    // 7 + 7 + 7 + 5 + 4 = 30 letters, which is exactly the level-1 maximum.
    QTest::newRow("easy at the limit") << "game5-level1" << thirty << "";
    // 7 + 7 + 7 + 7 + 3 = 31 letters, one over the level-1 maximum.
    QTest::newRow("easy too long")
        << "game5-level1" << QByteArray("olifant fietsen giraffe olifant het\r\n")
        << "hoogstens 30 letters (dit spreekwoord heeft er 31)";
    // Level 2 requires more than 30 letters, so the same 30-letter line fails there.
    QTest::newRow("hard too short")
        << "game5-level2" << thirty << "meer dan 30 letters nodig (dit spreekwoord heeft er 30)";
    // 7 + 7 + 7 + 7 + 6 = 34 letters. The quotes keep the comma from splitting the item.
    QTest::newRow("hard quoted with comma")
        << "game5-level2" << QByteArray("\"olifant fietsen, giraffe olifant konijn\"\r\n") << "";
    QTest::newRow("unquoted comma")
        << "game5-level1" << QByteArray("wie het eerst komt, het eerst maalt\r\n")
        << "comma splits";
    QTest::newRow("apostrophe") << "game5-level1" << QByteArray("auto's olifant\r\n")
                                << "alleen letters a tot z, spaties";
    QTest::newRow("full stop") << "game5-level1" << QByteArray("olifant fietsen.\r\n")
                               << "alleen letters a tot z, spaties";
    QTest::newRow("capital") << "game5-level1" << QByteArray("Wie het eerst komt\r\n")
                             << "hoofdletter: het spel maakt er wie het eerst komt van";
}

void TestWordCheck::proverbRulesCountLetters() {
    QFETCH(QString, rules);
    QFETCH(QByteArray, line);
    QFETCH(QString, failure);
    // Fetched by name from the row's rules column. QVERIFY stops the row when the name is unknown,
    // before the result is dereferenced.
    const auto named = namedRules(rules);
    QVERIFY(named);

    const CheckResult result = checkWordList(line, *named, fixtureDictionary());
    // Only line-1 failures are compared. minCount is left as the named rules set it, so every
    // one-line fixture also gets a whole-file count failure, which must come last in the list.
    Failures onLine;
    for (const Failure& f : result.failures)
        if (f.line == 1) onLine << f;
    if (failure.isEmpty()) {
        QVERIFY2(onLine.isEmpty(), qPrintable(describe(onLine)));
    } else {
        QCOMPARE(onLine.size(), 1);
        QVERIFY2(onLine.first().message.contains(failure), qPrintable(describe(onLine)));
    }
    // A proverb list holds exactly 135 items.
    QCOMPARE(result.failures.last().message, QString("1 entries, expected at least 135"));
}

// Game 3's list: capitals, two words one blank apart, at most 12 characters and 500 words.
void TestWordCheck::keyboardGameList_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("failure");  // empty: the list passes
    QTest::newRow("capitals and two words") << QByteArray("OLIFANT\r\nRODE KOOL\r\n") << "";
    // "SNELLE TREIN" is 12 characters counting the blank: the most the board takes.
    QTest::newRow("twelve characters") << QByteArray("SNELLE TREIN\r\n") << "";
    // "GROENE KIKKER" is 13 characters, one over the limit.
    QTest::newRow("thirteen characters")
        << QByteArray("GROENE KIKKER\r\n") << "te lang voor het bord";
    // The help promises 6 to 12 letters; the blank between two words is no letter.
    QTest::newRow("three letters")
        << QByteArray("KAT\r\n") << "6 tot 12 letters nodig (dit woord heeft er 3)";
    // "DE KAT" is 6 characters but only 5 letters, because the blank is not counted.
    QTest::newRow("two words of five letters")
        << QByteArray("DE KAT\r\n") << "6 tot 12 letters nodig (dit woord heeft er 5)";
    QTest::newRow("lower case") << QByteArray("olifant\r\n")
                                << "kleine letter: het spel maakt er OLIFANT van";
    QTest::newRow("two blanks") << QByteArray("RODE  KOOL\r\n") << "twee spaties na elkaar";
    QTest::newRow("trailing blank") << QByteArray("OLIFANT \r\n") << "trailing blank";
    // The accented bytes are not capitals A to Z.
    QTest::newRow("accent") << QByteArray("CAF\xC9S\xC9\r\n") << "alleen hoofdletters A tot Z";
    // The fixture dictionary is lower case, yet "RODE" passes and only "KOLL" is named. Each word
    // of an entry is spelled on its own.
    QTest::newRow("part misspelled") << QByteArray("RODE KOLL\r\n") << "'KOLL'";
    QByteArray many;
    // Each "KAT" also fails the letter and duplicate rules; the row only needs the count message
    // to be among the failures.
    for (int i = 0; i < 501; ++i) many += "KAT\r\n";
    QTest::newRow("501 words") << many << "501 entries, expected at most 500";
}

void TestWordCheck::keyboardGameList() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, failure);
    auto rules = namedRules("game3");
    QVERIFY(rules);
    // minCount is forced to 1 so that short fixtures do not fail on count. Unlike catchesFault, a
    // failing row only needs its message somewhere among the failures, whatever their number.
    rules->minCount = 1;
    const auto dictionary = SpellingDictionary::fromWords(
        {"kat", "rode", "kool", "snelle", "trein", "groene", "kikker", "olifant", "de"});
    const CheckResult result = checkWordList(bytes, *rules, dictionary);
    if (failure.isEmpty()) {
        QVERIFY2(result.failures.isEmpty(), qPrintable(describe(result.failures)));
        return;
    }
    const bool found = std::any_of(result.failures.begin(), result.failures.end(),
                                   [&](const Failure& f) { return f.message.contains(failure); });
    QVERIFY2(found, qPrintable(describe(result.failures)));
}

namespace {

QByteArray listOf(const QStringList& words) {
    QByteArray bytes;
    // Each word is converted to single-byte Latin-1 and ends in CR LF, the line ending the checker
    // requires.
    for (const QString& w : words) bytes += w.toLatin1() + "\r\n";
    return bytes;
}

// Base words of the content fixtures; the verbs have their form in -t or in -end.
const SpellingDictionary& contentDictionary() {
    // The dictionary pairs base words with the forms the rows place beside them (kikker/kikkers,
    // konijn/konijntje, boom/bomen, duif/duiven). It also holds "Kuik", "wacht" and "wachtend" for
    // the look-alike row.
    static const SpellingDictionary dictionary = SpellingDictionary::fromWords(
        {"kikker", "kikkers", "konijn",  "konijnen", "konijntje", "boom",   "bomen",   "duif",
         "duiven", "kast",    "kastje",  "hek",      "heks",      "fiets",  "fietsen", "fietst",
         "mooi",   "mooiste", "olifant", "giraf",    "zebra",     "tijger", "leeuw",   "aap",
         "beer",   "vos",     "uil",     "mol",      "das",       "ekster", "spin",    "mier",
         "bij",    "wesp",    "mug",     "vlieg",    "hond",      "kat",    "koe",     "geit",
         "schaap", "varken",  "paard",   "ezel",     "kip",       "haan",   "eend",    "gans",
         "zwaan",  "reiger",  "Kuik",    "wacht",    "wachtend"});
    return dictionary;
}

// Returns the first n of 22 distinct words in a fixed, unsorted order; mid returns all of them
// when n exceeds the list.
QStringList baseAnimals(int n) {
    static const QStringList animals{"olifant", "giraf", "zebra",  "tijger", "leeuw", "beer",
                                     "ekster",  "spin",  "mier",   "wesp",   "vlieg", "hond",
                                     "koe",     "geit",  "schaap", "paard",  "ezel",  "haan",
                                     "eend",    "gans",  "zwaan",  "reiger"};
    return animals.mid(0, n);
}

}  // namespace

// An empty failure means no failure may remain once spelling failures are dropped. A non-empty one
// must match one of the remaining failures.
void TestWordCheck::contentLimits_data() {
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("failure");  // empty: the list passes
    // 18 + 2 = 20 entries with 2 fillers, which is exactly 10 % and passes.
    QTest::newRow("a tenth filler") << (baseAnimals(18) << "kikkers"
                                                        << "mooiste")
                                    << "";
    // 17 + 3 = 20 entries with 3 fillers, 15 %, which is over the limit.
    QTest::newRow("more than a tenth filler")
        << (baseAnimals(17) << "kikkers"
                            << "mooiste"
                            << "kastje")
        << "3 of 20 entries are plurals, diminutives or superlatives, more than 10 %";
    // kuiken is no plural of the name Kuik, wachten no plural of the noun wacht.
    QTest::newRow("words that only look like plurals") << (baseAnimals(8) << "kikkers"
                                                                          << "kuiken"
                                                                          << "wachten")
                                                       << "";
    QTest::newRow("plural beside its noun") << QStringList{"kikker", "olifant", "kikkers"}
                                            << "'kikkers' is another form of 'kikker' (line 1)";
    QTest::newRow("diminutive beside its noun")
        << QStringList{"konijn", "konijntje"} << "'konijntje' is another form of 'konijn'";
    QTest::newRow("plural with an open syllable")
        << QStringList{"boom", "bomen"} << "'bomen' is another form of 'boom'";
    QTest::newRow("plural in -n after -e")
        << QStringList{"giraffe", "giraffen"} << "'giraffen' is another form of 'giraffe'";
    QTest::newRow("plural with v for f")
        << QStringList{"duif", "duiven"} << "'duiven' is another form of 'duif'";
    QTest::newRow("a verb beside its noun is another word")
        << QStringList{"fiets", "fietsen"} << "";
    QTest::newRow("a word in -s of its own") << QStringList{"hek", "heks"} << "";
    QTest::newRow("one word in two spellings")
        << QStringList{"tennisracket", "olifant", "tennisraket"}
        << "'tennisraket' is spelled 'tennisracket' elsewhere";
    // kastje plus eight words that all begin with "kast": 9 entries against a limit of 8.
    QStringList nineOnOneStart{"kastje"};
    for (const char* w : {"kastanje", "kastelein", "kasteel", "kastanjes", "kastdeur", "kastplank",
                          "kastruimte", "kastslot"})
        nineOnOneStart << w;
    QTest::newRow("nine words on one start")
        << nineOnOneStart << "9 entries begin with 'kast', more than 8";
    // zebra is moved to the front: it is prepended and its later copy removed. The 21 entries
    // after it are then sorted, so an alphabetical run starts at entry 2, while zebra at the head
    // keeps the whole list unsorted.
    QStringList tail = baseAnimals(22);
    tail.prepend("zebra");
    tail.removeAt(tail.lastIndexOf("zebra"));
    std::sort(tail.begin() + 1, tail.end());
    QTest::newRow("alphabetical tail on an unsorted list")
        << tail << "21 entries in alphabetical order from here";
    // A list sorted from its first entry is accepted.
    QStringList sorted = baseAnimals(22);
    std::sort(sorted.begin(), sorted.end());
    QTest::newRow("a list sorted as a whole") << sorted << "";
}

void TestWordCheck::contentLimits() {
    QFETCH(QStringList, words);
    QFETCH(QString, failure);
    const CheckResult result =
        checkWordList(listOf(words), withContentLimits(WordListRules()), contentDictionary());
    const QStringList ignored{"not in the spelling dictionary"};  // the fixture knows few words
    Failures relevant;
    for (const Failure& f : result.failures)
        if (!f.message.contains(ignored.first())) relevant << f;
    if (failure.isEmpty()) {
        QVERIFY2(relevant.isEmpty(), qPrintable(describe(relevant)));
        return;
    }
    const bool found = std::any_of(relevant.begin(), relevant.end(),
                                   [&](const Failure& f) { return f.message.contains(failure); });
    QVERIFY2(found, qPrintable(describe(relevant)));
}

// Game 6 reads one list per length: kikker in one and kikkers in another is one noun twice.
void TestWordCheck::oneFormAcrossTheGamesLists() {
    auto rules = withContentLimits(WordListRules());
    rules.maxFillerPercent = 100;  // two-word fixtures are all filler
    // The last argument lists words from the game's other lists. A longer form here beside the
    // base word elsewhere gives the "another form" message; the reverse case gives "stands as".
    // Exact describe comparisons make these the only failures.
    const CheckResult longer = checkWordList(listOf({"kikkers", "olifant"}), rules,
                                             contentDictionary(), BannedWords(), {"kikker"});
    QCOMPARE(describe(longer.failures),
             QString("1: 'kikkers' is another form of 'kikker' in another list of the game"));
    const CheckResult shorter = checkWordList(listOf({"olifant", "kikker"}), rules,
                                              contentDictionary(), BannedWords(), {"kikkers"});
    QCOMPARE(describe(shorter.failures),
             QString("2: 'kikker' stands as 'kikkers' in another list of the game"));

    // The executable version of the same check: --game-list names another list of the same game,
    // and the shared noun gives exit code 1.
    const QString path = writeFile("G6woord2.dat", listOf({"kikkers", "olifant"}));
    const QString other = writeFile("G6woord1.dat", listOf({"kikker"}));
    QProcess process;
    process.start(WORDCHECK_EXE,
                  tinyDictionary() + QStringList{"--rules", "game6-7", "--game-list", other, path});
    QVERIFY(process.waitForFinished());
    QCOMPARE(process.exitCode(), 1);
    QVERIFY(process.readAllStandardOutput().contains(
        "'kikkers' is another form of 'kikker' in another list of the game"));
}

// A word is spelled one way in every game; a list of another game is read by its own rules.
void TestWordCheck::oneSpellingAcrossTheGames() {
    // No --dictionary option is given, so the default dictionary is read, hence the longer wait.
    // The clash is reported in path:line: message form against the other game's list.
    const QString path = writeFile("G6woord7.dat", listOf({"tennisracket"}));
    const QString other = writeFile("G7woord3.dat", listOf({"tennisraket"}));
    QProcess process;
    process.start(WORDCHECK_EXE,
                  {"--rules", "game6-12", "--min-count", "1", "--other-game-list", other, path});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 1);
    const QByteArray out = process.readAllStandardOutput();
    QVERIFY2(
        out.contains((path + ":1: 'tennisracket' is spelled 'tennisraket' elsewhere").toUtf8()),
        out.constData());
}

// A pattern without stars matches the whole word, ignoring case. A trailing star makes a prefix, a
// leading star a suffix, and stars on both ends a substring, which may be the whole word. Text
// after # is ignored.
void TestWordCheck::bannedPatternMatches_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("banned");

    QTest::newRow("exact") << "stuiver"
                           << "stuiver" << true;
    QTest::newRow("exact, other case") << "Stuiver"
                                       << "STUIVER" << true;
    QTest::newRow("exact is not a prefix") << "stuiver"
                                           << "stuivers" << false;
    QTest::newRow("prefix") << "moord*"
                            << "moordzaak" << true;
    QTest::newRow("prefix only at the start") << "moord*"
                                              << "zelfmoord" << false;
    QTest::newRow("suffix") << "*moord"
                            << "zelfmoord" << true;
    QTest::newRow("suffix only at the end") << "*moord"
                                            << "moordzaak" << false;
    QTest::newRow("inside") << "*seks*"
                            << "aseksueel" << true;
    QTest::newRow("inside, whole word") << "*seks*"
                                        << "seks" << true;
    QTest::newRow("unrelated") << "*seks*"
                               << "olifant" << false;
    QTest::newRow("comment after pattern") << "rijwiel  # old-fashioned"
                                           << "rijwiel" << true;
}

void TestWordCheck::bannedPatternMatches() {
    QFETCH(QString, pattern);
    QFETCH(QString, word);
    QFETCH(bool, banned);

    QString error;
    const auto list = BannedWords::fromText("# header\n\n" + pattern + "\n", &error);
    QVERIFY2(list, qPrintable(error));
    QCOMPARE(list->matchingLine(word), banned ? 3 : 0);
}

// Each row is a line that fromText must refuse: a lone star, a double star, an inner blank or an
// inner star.
void TestWordCheck::bannedFileRejectsNonPatterns_data() {
    QTest::addColumn<QString>("line");
    QTest::newRow("bare star") << "*";
    QTest::newRow("two stars") << "**";
    QTest::newRow("two words") << "rij wiel";
    QTest::newRow("inner star") << "rij*wiel";
}

void TestWordCheck::bannedFileRejectsNonPatterns() {
    QFETCH(QString, line);
    QString error;
    QVERIFY(!BannedWords::fromText("stuiver\n" + line + "\n", &error));
    QVERIFY2(error.contains("line 2"), qPrintable(error));
}

void TestWordCheck::bannedWordFailsTheList() {
    QString error;
    const auto banned = BannedWords::fromText("olifant\n*egel\n", &error);
    QVERIFY2(banned, qPrintable(error));
    // Read as lines, with blank, comma and hyphen allowed. The banned patterns are matched against
    // words inside a line, not only against whole lines.
    const WordListRules rules = customRules(lists::ListReading::Lines, " ,-");

    const CheckResult result =
        checkWordList("fietsen\r\nwie het eerst komt, olifant\r\nzee-egel\r\ngiraffe\r\n", rules,
                      fixtureDictionary(), *banned);
    QCOMPARE(result.failures.size(), 2);
    QCOMPARE(result.failures.at(0).line, 2);
    QVERIFY2(result.failures.at(0).message.contains("'olifant' is banned (line 1"),
             qPrintable(describe(result.failures)));
    QCOMPARE(result.failures.at(1).line, 3);
    QVERIFY2(result.failures.at(1).message.contains("'zee-egel' is banned (line 2"),
             qPrintable(describe(result.failures)));
}

void TestWordCheck::executableChecksTheRepositoryBannedWords() {
    // Both words are in the dictionary; only the repository's banned words stop the second.
    const QString list = writeFile("unfit.dat", "olifant\r\nsigaret\r\n");
    QProcess process;
    // Without --banned, the executable applies the repository's banned list by default.
    process.start(WORDCHECK_EXE,
                  tinyDictionary() + QStringList{"--rules", "game1", "--min-count", "2", list});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 1);
    const QByteArray out = process.readAllStandardOutput();
    QVERIFY2(out.contains((list + ":2: 'sigaret' is banned").toUtf8()), out.constData());

    const QString ownBanned = writeFile("own-banned.txt", "olifant\n");
    process.start(WORDCHECK_EXE, tinyDictionary() + QStringList{"--rules", "game1", "--min-count",
                                                                "2", "--banned", ownBanned, list});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 1);
    QVERIFY(process.readAllStandardOutput().contains((list + ":1: 'olifant' is banned").toUtf8()));

    // An unreadable banned-words file must give exit code 2 and an error on stderr, not a list
    // failure.
    process.start(WORDCHECK_EXE,
                  tinyDictionary() + QStringList{"--rules", "game1", "--banned",
                                                 dir_.filePath("no-such-list"), list});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 2);
    QVERIFY(process.readAllStandardError().contains("banned words"));
}

// A missing file and a file of blank lines must both count as having no dictionary.
void TestWordCheck::executableFailsLoudlyWithoutDictionary_data() {
    QTest::addColumn<QString>("dictionary");
    QTest::newRow("missing") << dir_.filePath("no-such-dictionary");
    QTest::newRow("empty") << writeFile("empty-dictionary", QByteArray("\n\n"));
}

void TestWordCheck::executableFailsLoudlyWithoutDictionary() {
    QFETCH(QString, dictionary);
    // The same list.dat name is rewritten for each row.
    const QString list = writeFile("list.dat", "olifant\r\n");

    QProcess process;
    process.start(WORDCHECK_EXE, {"--rules", "game1", "--dictionary", dictionary, list});
    QVERIFY(process.waitForFinished(30000));
    // NormalExit with code 2 shows a deliberate exit, not a crash.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 2);
    QVERIFY(process.readAllStandardError().contains("dictionary"));
}

// The only test without --dictionary, so the system dictionary is read. A known pair of words
// exits 0; a letter string absent from it exits 1 with a path:line: message report on stdout.
void TestWordCheck::executableChecksAgainstSystemDictionary() {
    const QString good = writeFile("good.dat", "olifant\r\ngiraffe\r\n");
    const QString bad = writeFile("bad.dat", "olifant\r\nqzxwvut\r\n");

    QProcess process;
    process.start(WORDCHECK_EXE, {"--rules", "game1", "--min-count", "2", good});
    QVERIFY(process.waitForFinished(60000));
    // On failure the diagnostic is stdout followed by stderr.
    QVERIFY2(process.exitCode() == 0,
             process.readAllStandardOutput() + process.readAllStandardError());

    process.start(WORDCHECK_EXE, {"--rules", "game1", "--min-count", "2", bad});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 1);
    QVERIFY(process.readAllStandardOutput().contains(
        (bad + ":2: 'qzxwvut' is not in the spelling dictionary").toUtf8()));
}

QTEST_GUILESS_MAIN(TestWordCheck)
#include "tst_wordcheck.moc"
