// Checks a word list of the games: encoding, line ends, entries, length, characters, count,
// spelling and banned words. Prints each failure as "file:line: message"; exit code 0 when the list
// is sound, 1 when a rule fails, 2 when the list, the spelling dictionary or the banned words
// cannot be read.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include "BannedWords.h"
#include "WordListCheck.h"
#include "WordListRules.h"
#include "lists/SpellingDictionary.h"

using namespace wordcheck;

namespace {

constexpr int kExitFailures = 1;
constexpr int kExitSetup = 2;

void complain(const QString& message) {
    QTextStream(stderr) << "wordcheck: " << message << '\n';
}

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

// Starts from the named rules (or the defaults) and applies the options given.
std::optional<WordListRules> rulesFrom(const QCommandLineParser& parser) {
    WordListRules rules;
    if (parser.isSet("rules")) {
        const auto named = namedRules(parser.value("rules"));
        if (!named) {
            complain(QStringLiteral("unknown rules '%1'; known: %2")
                         .arg(parser.value("rules"), ruleNames().join(", ")));
            return std::nullopt;
        }
        rules = *named;
    }
    if (parser.isSet("lines")) rules.readAs = ReadAs::Lines;
    if (parser.isSet("allow-quotes")) rules.quotesAllowed = true;
    if (parser.isSet("length")) {
        int length = 0;
        if (!readInt(parser, "length", &length)) return std::nullopt;
        rules.minLength = rules.maxLength = length;
    }
    if (!readInt(parser, "min-length", &rules.minLength) ||
        !readInt(parser, "max-length", &rules.maxLength) ||
        !readInt(parser, "min-count", &rules.minCount) ||
        !readInt(parser, "max-count", &rules.maxCount)) {
        return std::nullopt;
    }
    if (parser.isSet("letters")) {
        const QString letters = parser.value("letters");
        if (letters == "lower") {
            rules.letters = Letters::Lower;
        } else if (letters == "upper") {
            rules.letters = Letters::Upper;
        } else if (letters == "mixed") {
            rules.letters = Letters::Mixed;
        } else {
            complain("--letters takes lower, upper or mixed");
            return std::nullopt;
        }
    }
    if (parser.isSet("allow-hyphen")) rules.extraChars += '-';
    if (parser.isSet("allow-apostrophe")) rules.extraChars += '\'';
    if (parser.isSet("allow-blank")) rules.extraChars += ' ';
    rules.extraChars += parser.value("allow-chars");
    return rules;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("wordcheck");

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Checks a word list: Windows-1252, CR LF line ends, one entry a line that reads back as "
        "itself, no empty lines or duplicates, length, characters, count, spelling and no banned "
        "word.");
    parser.addHelpOption();
    parser.addPositionalArgument("file", "The word list to check.");
    parser.addOptions({
        {"rules", "Start from the named rules (" + ruleNames().join(", ") + ").", "name"},
        {"lines", "The game reads whole lines, not items."},
        {"allow-quotes", "An entry may stand in double quotation marks (items only)."},
        {"length", "Every entry has exactly <n> characters.", "n"},
        {"min-length", "Entries have at least <n> characters.", "n"},
        {"max-length", "Entries have at most <n> characters.", "n"},
        {"min-count", "The list holds at least <n> entries.", "n"},
        {"max-count", "The list holds at most <n> entries.", "n"},
        {"letters", "Allowed letters: lower (a-z), upper (A-Z) or mixed.", "case"},
        {"allow-hyphen", "Entries may hold hyphens."},
        {"allow-apostrophe", "Entries may hold apostrophes."},
        {"allow-blank", "Entries may hold blanks (each word is spelled on its own)."},
        {"allow-chars", "Further allowed characters, such as \",.!?\".", "chars"},
        {"dictionary",
         QString("Spelling dictionary, UTF-8, one word a line (default %1).")
             .arg(lists::kDefaultDictionaryPath),
         "path", lists::kDefaultDictionaryPath},
        {"game-list",
         "Another list of the same game: no noun may stand in two forms across them "
         "(may be given more than once).",
         "path"},
        {"banned",
         QString("Banned words, UTF-8, one word or pattern a line (default %1).")
             .arg(WORDCHECK_BANNED_PATH),
         "path", WORDCHECK_BANNED_PATH},
    });
    parser.process(app);

    if (parser.positionalArguments().size() != 1) {
        complain("give exactly one word list");
        return kExitSetup;
    }
    const auto rules = rulesFrom(parser);
    if (!rules) return kExitSetup;

    QString error;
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

    const QString path = parser.positionalArguments().first();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        complain(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
        return kExitSetup;
    }
    QStringList gameWords;
    for (const QString& other : parser.values("game-list")) {
        QFile otherFile(other);
        if (!otherFile.open(QIODevice::ReadOnly)) {
            complain(QStringLiteral("cannot read %1: %2").arg(other, otherFile.errorString()));
            return kExitSetup;
        }
        gameWords += entriesOf(otherFile.readAll(), *rules);
    }
    const CheckResult result =
        checkWordList(file.readAll(), *rules, *dictionary, *banned, gameWords);

    QTextStream out(stdout);
    for (const Failure& failure : result.failures) {
        out << path;
        if (failure.line > 0) out << ':' << failure.line;
        out << ": " << failure.message << '\n';
    }
    out << path << ": " << result.entryCount << " entries, " << result.failures.size()
        << " failures\n";
    return result.failures.isEmpty() ? 0 : kExitFailures;
}
