// Checks a word list we ship: encoding, line ends, each entry against its game's rules, count,
// spelling, banned words and the content limits. Prints each failure as "file:line: message"; exit
// code 0 when the list is sound, 1 when a rule fails, 2 when the list, the spelling dictionary or
// the banned words cannot be read.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include "BannedWords.h"
#include "WordListCheck.h"
#include "WordListRules.h"
#include "lists/ListFile.h"
#include "lists/SpellingDictionary.h"

using namespace wordcheck;

namespace {

constexpr int kExitFailures = 1;
constexpr int kExitSetup = 2;

void complain(const QString& message) {
    QTextStream(stderr) << "wordcheck: " << message << '\n';
}

// An option not given leaves *value as it was and counts as success; a value that is negative or
// not a number, such as "-3" or "abc", fails.
bool readInt(const QCommandLineParser& parser, const QString& name, int* value) {
    if (!parser.isSet(name)) return true;
    bool ok = false;
    const int parsed = parser.value(name).toInt(&ok);
    if (!ok || parsed < 0) {
        complain(QStringLiteral("--%1 needs a whole number").arg(name));
        return false;
    }
    *value = parsed;
    return true;
}

// The named rules, with the options given.
std::optional<WordListRules> rulesFrom(const QCommandLineParser& parser) {
    // Without --rules nothing can be checked, so the known names are listed instead.
    if (!parser.isSet("rules")) {
        complain(QStringLiteral("give --rules; known: %1").arg(ruleNames().join(", ")));
        return std::nullopt;
    }
    auto rules = namedRules(parser.value("rules"));
    if (!rules) {
        complain(QStringLiteral("unknown rules '%1'; known: %2")
                     .arg(parser.value("rules"), ruleNames().join(", ")));
        return std::nullopt;
    }
    // --min-count replaces the count the named rules set: game2 asks for 30 entries, and
    // "--min-count 10" makes that 10.
    if (!readInt(parser, "min-count", &rules->minCount)) return std::nullopt;
    return rules;
}

// The entries of the lists given with the option, each read by the rules of its own file name
// (by `fallback` for a name no game reads); false when one cannot be read.
bool readOtherLists(const QStringList& paths, const lists::ListRules& fallback,
                    QStringList* words) {
    // The first path that cannot be opened stops the loop; the caller then exits with the setup
    // code.
    for (const QString& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            complain(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
            return false;
        }
        // Only the file name picks the rules, so a list in any folder named G5woord1.dat is read
        // by that game's rules; an unknown name falls back to the rules of the list being checked.
        const lists::ListRules* own = lists::listRulesFor(QFileInfo(path).fileName());
        *words += lists::readEntries(file.readAll(), own ? *own : fallback);
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("wordcheck");

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Checks a word list we ship: Windows-1252, CR LF line ends, one entry a line that reads "
        "back as itself, the rules of its game, count, spelling, no banned word and the content "
        "limits.");
    parser.addHelpOption();
    parser.addPositionalArgument("file", "The word list to check.");
    parser.addOptions({
        {"rules", "The rules of the list (" + ruleNames().join(", ") + ").", "name"},
        {"min-count", "The list holds at least <n> entries.", "n"},
        {"dictionary",
         QString("Spelling dictionary, UTF-8, one word a line (default %1).")
             .arg(lists::kDefaultDictionaryPath),
         "path", lists::kDefaultDictionaryPath},
        {"game-list",
         "Another list of the same game: no noun may stand in two forms across them "
         "(may be given more than once).",
         "path"},
        {"other-game-list",
         "A list of another game: no word may stand there in another spelling "
         "(may be given more than once).",
         "path"},
        {"banned",
         QString("Banned words, UTF-8, one word or pattern a line (default %1).")
             .arg(WORDCHECK_BANNED_PATH),
         "path", WORDCHECK_BANNED_PATH},
    });
    // Handles --help and unknown options on its own, ending the program before the checks below
    // run.
    parser.process(app);

    if (parser.positionalArguments().size() != 1) {
        complain("give exactly one word list");
        return kExitSetup;
    }
    const auto rules = rulesFrom(parser);
    if (!rules) return kExitSetup;

    // Shared by both loads: each fills it only when it fails, and it is printed right away.
    QString error;
    // Without --dictionary the parser returns the default path given above.
    const auto dictionary = lists::SpellingDictionary::load(parser.value("dictionary"), &error);
    if (!dictionary) {
        complain(error);
        return kExitSetup;
    }

    const auto banned = BannedWords::load(parser.value("banned"), &error);
    if (!banned) {
        complain(error);
        return kExitSetup;
    }

    // Exactly one positional argument was checked above.
    const QString path = parser.positionalArguments().first();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        complain(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
        return kExitSetup;
    }
    // Every setup step that can fail, the other lists included, is done before any check runs, so
    // exit code 2 never comes with a partial report.
    QStringList gameWords, otherGameWords;
    if (!readOtherLists(parser.values("game-list"), rules->list, &gameWords) ||
        !readOtherLists(parser.values("other-game-list"), rules->list, &otherGameWords))
        return kExitSetup;
    const CheckResult result =
        checkWordList(file.readAll(), *rules, *dictionary, *banned, gameWords, otherGameWords);

    QTextStream out(stdout);
    for (const Failure& failure : result.failures) {
        out << path;
        if (failure.line > 0) out << ':' << failure.line;
        out << ": " << failure.message << '\n';
    }
    // The summary is printed even when no rule fails.
    out << path << ": " << result.entryCount << " entries, " << result.failures.size()
        << " failures\n";
    return result.failures.isEmpty() ? 0 : kExitFailures;
}
