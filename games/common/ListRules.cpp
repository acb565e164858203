/*
 * Holds the rules for each word-list file of the games and checks single entries and whole files
 * against them. makeTable builds the table once, in game order, and listRulesFor finds a file's
 * rules by name. checkEntry tests one entry for emptiness, repeats, length, letter count,
 * characters and spelling. playableCount and checkListFile run it over a file, each keeping a set
 * of earlier entries in lower case so that repeats are found. printed, listFileBytes and
 * saveListFile write entries back, quoting those that hold a comma when the file is read as items.
 */
#include "games/common/ListRules.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

#include "media/Cp1252.h"
#include "media/TextFile.h"

namespace games {
namespace {

// Games 1 and 4 read the same list: game 4 line by line, so no quotes, commas or blanks.
ListRules game1() {
    // Only the length is fixed, at exactly 7; every other field keeps its default.
    ListRules r;
    r.file = QStringLiteral("G1woord1.dat");
    r.group = QStringLiteral("Spel 1 en 4");
    r.title = QStringLiteral("woorden van 7 letters");
    r.rule = QStringLiteral("Spel 1 en 4: woorden van 7 letters, alleen a tot z.");
    r.minLength = r.maxLength = 7;
    return r;
}

// Game 2's lists: words the 26 letter labels can spell.
ListRules game2(int number, const QString& category) {
    ListRules r;
    // For example, list 3 becomes "G2woord3.dat".
    r.file = QStringLiteral("G2woord%1.dat").arg(number);
    r.group = QStringLiteral("Spel 2");
    r.title = QStringLiteral("%1 (lijst %2)").arg(category).arg(number);
    r.rule =
        QStringLiteral("Spel 2, %1: woorden van 5 tot 12 letters, alleen a tot z.").arg(category);
    r.minLength = 5;
    r.maxLength = 12;
    // With boardLimit set, an entry that is too long is reported as too long for the board instead
    // of by the length rule.
    r.boardLimit = true;
    r.category = category;
    return r;
}

// One box per character; a blank parts two words.
ListRules game3() {
    ListRules r;
    r.file = QStringLiteral("G3woord1.dat");
    r.group = QStringLiteral("Spel 3");
    r.title = QStringLiteral("woorden in hoofdletters");
    r.rule = QStringLiteral(
        "Spel 3: woorden van 6 tot 12 letters in hoofdletters A tot Z, hoogstens 12 tekens; een "
        "spatie tussen twee woorden mag; het spel leest er hoogstens 500.");
    // Game 3 limits letters rather than minLength: 6 to 12 letters, and at most 12 characters once
    // blanks are counted.
    r.maxLength = 12;
    r.minLetters = 6;
    r.maxLetters = 12;
    r.boardLimit = true;
    r.letterCase = ListCase::Upper;
    // With gameConvertsCase set, checkListFile folds an entry to the rules' case before checking
    // it, as the game does, so lower-case words in the file are not faults.
    r.gameConvertsCase = true;
    r.extraChars = QStringLiteral(" ");
    r.count = 500;
    return r;
}

// Blanks, hyphens and commas are given away from the start; a comma needs quotes in the file.
// The masked proverb is one line on the board: 70 characters fill it.
ListRules game5(int level) {
    ListRules r;
    r.file = QStringLiteral("G5woord%1.dat").arg(level);
    r.group = QStringLiteral("Spel 5");
    r.quotesAllowed = true;
    r.gameConvertsCase = true;
    r.maxLength = 70;
    r.boardLimit = true;
    r.extraChars = QStringLiteral(" ,-");
    // Both levels share the limit of 135 proverbs read; the levels differ only in their letter
    // bounds.
    r.count = 135;
    if (level == 1) {
        r.title = QStringLiteral("gemakkelijk: korte spreekwoorden");
        r.rule = QStringLiteral(
            "Spel 5: spreekwoorden van hoogstens 30 letters, alleen a tot z, spaties, "
            "koppeltekens en komma's; het spel leest er hoogstens 135.");
        // Level 1 allows 1 to 30 letters, so a line with no letter at all fails. Level 2 below
        // sets only minLetters to 31.
        r.minLetters = 1;
        r.maxLetters = 30;
    } else {
        r.title = QStringLiteral("moeilijk: lange spreekwoorden");
        r.rule = QStringLiteral(
            "Spel 5: spreekwoorden van meer dan 30 letters en hoogstens 70 tekens, alleen a tot "
            "z, spaties, koppeltekens en komma's; het spel leest er hoogstens 135.");
        r.minLetters = 31;
    }
    return r;
}

// Game 6 reads at most `count` words of each length.
ListRules game6(int number, int length, int count) {
    ListRules r;
    r.file = QStringLiteral("G6woord%1.dat").arg(number);
    r.group = QStringLiteral("Spel 6");
    r.title = QStringLiteral("woorden van %1 letters").arg(length);
    r.rule = QStringLiteral(
                 "Spel 6: woorden van %1 letters, alleen a tot z; het spel leest er "
                 "hoogstens %2.")
                 .arg(length)
                 .arg(count);
    // Example: game6(1, 6, 225) gives G6woord1.dat with words of exactly 6 letters, of which the
    // game reads at most 225.
    r.minLength = r.maxLength = length;
    r.gameConvertsCase = true;
    r.count = count;
    return r;
}

ListRules game7(int level, int minLength, int maxLength) {
    ListRules r;
    r.file = QStringLiteral("G7woord%1.dat").arg(level);
    r.group = QStringLiteral("Spel 7");
    r.title = QStringLiteral("niveau %1: woorden van %2 of %3 letters")
                  .arg(level)
                  .arg(minLength)
                  .arg(maxLength);
    r.rule = QStringLiteral("Spel 7, niveau %1: woorden van %2 of %3 letters, alleen a tot z.")
                 .arg(level)
                 .arg(minLength)
                 .arg(maxLength);
    // Game 7 reads line by line, so a comma is an ordinary character there and nothing is quoted
    // on saving.
    r.readAs = ListReading::Lines;
    r.minLength = minLength;
    r.maxLength = maxLength;
    return r;
}

QList<ListRules> makeTable() {
    // The rows come in this order: game 1, the 24 lists of game 2, game 3, the two levels of game
    // 5, the seven lists of game 6, and the three levels of game 7, which makes 38 rows.
    QList<ListRules> rows{game1()};
    static const char* const categories[] = {
        "allerlei werkwoorden",      "allerlei werkwoorden",
        "groenten en fruit",         "voorwerpen allerhande",
        "voorwerpen allerhande",     "muziek en instrumenten",
        "meten allerhande",          "allerlei vervoermiddelen",
        "mensen en beroepen",        "mensen en beroepen",
        "planten en dieren",         "planten en dieren",
        "allerlei dranken",          "voeding en levensmiddelen",
        "voeding en levensmiddelen", "sport en vrijetijdsbesteding",
        "kleding allerhande",        "plaatsen en gebouwen",
        "plaatsen en gebouwen",      "allerlei werkwoorden",
        "mensen en beroepen",        "allerlei werkwoorden",
        "planten en dieren",         "allerlei werkwoorden",
    };
    // The category of list n is categories[n - 1]; the array holds exactly the 24 names the loop
    // reads.
    for (int n = 1; n <= 24; ++n) rows << game2(n, QString::fromUtf8(categories[n - 1]));
    rows << game3() << game5(1) << game5(2);
    // Length and the count the game reads, shortest words first.
    static const int game6Counts[] = {225, 544, 450, 517, 349, 282, 134};
    // List n holds words of n + 5 letters: list 1 has six-letter words (225 read), and list 7 has
    // twelve-letter words (134 read).
    for (int n = 1; n <= 7; ++n) rows << game6(n, n + 5, game6Counts[n - 1]);
    rows << game7(1, 7, 8) << game7(2, 9, 10) << game7(3, 11, 12);
    return rows;
}

bool isLetter(QChar c, ListCase letterCase) {
    // Only ASCII letters of the case the rules ask for pass, so an accented letter counts as a bad
    // character.
    return letterCase == ListCase::Lower ? (c >= u'a' && c <= u'z') : (c >= u'A' && c <= u'Z');
}

int letterCount(const QString& entry) {
    // Letters of either case are counted; blanks, hyphens, commas and apostrophes are not.
    return int(std::count_if(entry.begin(), entry.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    }));
}

QString allowedCharacters(const ListRules& r) {
    QStringList parts{r.letterCase == ListCase::Upper
                          ? QStringLiteral("alleen hoofdletters A tot Z")
                          : QStringLiteral("alleen letters a tot z")};
    if (r.extraChars.contains(u' ')) parts << QStringLiteral("spaties");
    if (r.extraChars.contains(u'-')) parts << QStringLiteral("koppeltekens");
    if (r.extraChars.contains(u',')) parts << QStringLiteral("komma's");
    // Example: extraChars " ,-" gives "alleen letters a tot z, spaties, koppeltekens en komma's".
    // The order of the parts comes from the order of the ifs, not from the string.
    if (parts.size() == 1) return parts.front();
    const QString last = parts.takeLast();
    return parts.join(QStringLiteral(", ")) + QStringLiteral(" en ") + last;
}

// The length rule in words: "7 letters nodig (dit woord heeft er 6)".
QString lengthReason(const ListRules& r, int length) {
    // Lists that allow other characters count length in characters, so the unit says "tekens".
    const QString unit =
        r.extraChars.isEmpty() ? QStringLiteral("letters") : QStringLiteral("tekens");
    QString need;
    // Example: minLength 7 and maxLength 8 with a 9-letter word gives "7 of 8 letters nodig (dit
    // woord heeft er 9)".
    if (r.minLength == r.maxLength)
        need = QStringLiteral("%1 %2 nodig").arg(r.minLength).arg(unit);
    else if (r.maxLength == r.minLength + 1)
        need = QStringLiteral("%1 of %2 %3 nodig").arg(r.minLength).arg(r.maxLength).arg(unit);
    else
        need = QStringLiteral("%1 tot %2 %3 nodig").arg(r.minLength).arg(r.maxLength).arg(unit);
    return QStringLiteral("%1 (dit woord heeft er %2)").arg(need).arg(length);
}

bool isSpelledRight(const QString& entry, const KnownWord& known) {
    // The text is split on runs of anything other than letters, apostrophes and hyphens. The
    // expression is static, so it is compiled only once.
    static const QRegularExpression separators(QStringLiteral("[^\\p{L}'-]+"));
    const QStringList words = entry.toLower().split(separators, Qt::SkipEmptyParts);
    return std::all_of(words.begin(), words.end(), [&](const QString& word) {
        if (known(word)) return true;
        // A hyphenated word also passes when it has at least two parts and each part is known:
        // "zee-egel" passes if "zee" and "egel" are in the dictionary.
        const QStringList parts = word.split(u'-', Qt::SkipEmptyParts);
        return parts.size() > 1 && std::all_of(parts.begin(), parts.end(), known);
    });
}

// An entry holding a comma stands in quotes, or the item reader would split it.
media::PrintWriter printed(const QStringList& entries, const ListRules& rules) {
    media::PrintWriter writer;
    for (const QString& entry : entries) {
        // Only files read as items get quotes; files read as lines are written exactly as given.
        const bool quote = rules.readAs == ListReading::Items && entry.contains(u',');
        writer.printText(quote ? u'"' + entry + u'"' : entry);
    }
    return writer;
}

}  // namespace

const QList<ListRules>& allListRules() {
    // The table is built on the first call; C++ makes the initialisation of a local static
    // thread-safe.
    static const QList<ListRules> table = makeTable();
    return table;
}

const ListRules* listRulesFor(const QString& file) {
    for (const ListRules& rules : allListRules()) {
        // The pointer points into the static table, so it stays valid for the rest of the program;
        // an unknown file name gives nullptr.
        if (rules.file == file) return &rules;
    }
    return nullptr;
}

QString normalisedEntry(const QString& line, const ListRules& rules) {
    const QString entry = line.trimmed();
    // The line is trimmed first, then folded to the case of the rules.
    return rules.letterCase == ListCase::Upper ? entry.toUpper() : entry.toLower();
}

QList<WordProblem> checkEntry(const QString& entry, const ListRules& rules,
                              const QSet<QString>& earlier, const KnownWord& known) {
    QList<WordProblem> problems;
    const auto error = [&](const QString& reason) { problems.append({Severity::Error, reason}); };
    // An empty entry returns at once with this one problem and no other checks.
    if (entry.isEmpty()) {
        error(QStringLiteral("lege regel"));
        return problems;
    }
    // earlier holds entries in lower case, so a repeat that differs only in case is still found.
    // The entry itself is not added here: the callers add it after the check.
    if (earlier.contains(entry.toLower())) error(QStringLiteral("staat er al in"));

    const int length = int(entry.size());
    // Under boardLimit, an entry that is too long gets only the board message, but one that is too
    // short still gets lengthReason. Example for game 2: 13 letters gives "te lang voor het bord",
    // and 4 letters gives "5 tot 12 letters nodig (dit woord heeft er 4)".
    if (length > rules.maxLength && rules.boardLimit)
        error(QStringLiteral("te lang voor het bord"));
    else if (length < rules.minLength || length > rules.maxLength)
        error(lengthReason(rules, length));
    const int letters = letterCount(entry);
    // Lists that do not allow quotes get one message naming both bounds. The others, the game 5
    // lists, get separate proverb wordings for too few or too many letters.
    if (!rules.quotesAllowed && (letters < rules.minLetters || letters > rules.maxLetters)) {
        error(QStringLiteral("%1 tot %2 letters nodig (dit woord heeft er %3)")
                  .arg(rules.minLetters)
                  .arg(rules.maxLetters)
                  .arg(letters));
    } else if (letters < rules.minLetters) {
        // With minLetters 31 (game 5, level 2), 25 letters gives "meer dan 30 letters nodig"; with
        // minLetters 1, a letterless line gives "geen letter om te raden".
        error(rules.minLetters > 1
                  ? QStringLiteral("meer dan %1 letters nodig (dit spreekwoord heeft er %2)")
                        .arg(rules.minLetters - 1)
                        .arg(letters)
                  : QStringLiteral("geen letter om te raden"));
    } else if (letters > rules.maxLetters) {
        error(QStringLiteral("hoogstens %1 letters (dit spreekwoord heeft er %2)")
                  .arg(rules.maxLetters)
                  .arg(letters));
    }
    // Each character must be a letter of the required case or appear in extraChars; a comma
    // therefore fails in any list whose extraChars does not include it.
    const bool badCharacter = std::any_of(entry.begin(), entry.end(), [&](QChar c) {
        return !isLetter(c, rules.letterCase) && !rules.extraChars.contains(c);
    });
    if (badCharacter) error(allowedCharacters(rules));
    // Double blanks are reported only where blanks are allowed at all, because elsewhere the
    // bad-character check already catches them.
    if (rules.extraChars.contains(u' ') && entry.contains(QStringLiteral("  ")))
        error(QStringLiteral("twee spaties na elkaar"));

    // Spelling is checked only when a dictionary is loaded and every character is valid. It is
    // only a Warning, so hasError ignores it and it never makes an entry unplayable.
    if (known && !badCharacter && !isSpelledRight(entry, known))
        problems.append({Severity::Warning, QStringLiteral("staat niet in het woordenboek")});
    return problems;
}

bool hasError(const QList<WordProblem>& problems) {
    return std::any_of(problems.begin(), problems.end(),
                       [](const WordProblem& p) { return p.severity == Severity::Error; });
}

QStringList readEntries(const QByteArray& bytes, const ListRules& rules) {
    QStringList entries;
    // Blank lines or items are skipped, and the rest are kept untrimmed, because normalisedEntry
    // trims them later.
    if (rules.readAs == ListReading::Lines) {
        media::LineReader reader(bytes);
        while (const auto line = reader.readLine()) {
            if (!line->trimmed().isEmpty()) entries << *line;
        }
    } else {
        media::ItemReader reader(bytes);
        while (const auto item = reader.readItem()) {
            if (!item->trimmed().isEmpty()) entries << *item;
        }
    }
    return entries;
}

int playableCount(const QByteArray& bytes, const ListRules& rules) {
    QSet<QString> earlier;
    int playable = 0;
    for (const QString& read : readEntries(bytes, rules)) {
        const QString entry = normalisedEntry(read, rules);
        if (!hasError(checkEntry(entry, rules, earlier))) ++playable;
        // Each entry joins earlier even when it has errors, so a second copy of a bad word also
        // counts as a repeat.
        earlier.insert(entry.toLower());
    }
    return playable;
}

QList<LineProblem> checkListFile(const QByteArray& bytes, const ListRules& rules) {
    QList<LineProblem> problems;
    QSet<QString> earlier;
    // The file is split on raw bytes so that the reported numbers match the lines in the file, and
    // each line is decoded on its own.
    const QList<QByteArray> lines = bytes.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        QByteArray raw = lines[i];
        if (raw.endsWith('\r')) raw.chop(1);
        // A file that ends with a line break leaves an empty last piece, which is not a line.
        if (i == lines.size() - 1 && raw.isEmpty()) break;  // after the last line end
        const int number = i + 1;
        QString entry;
        if (rules.readAs == ListReading::Items) {
            media::ItemReader reader(raw);
            entry = reader.readItem().value_or(QString());
            // Each line should hold one item. If the reader is not at the end, an unquoted comma
            // split the line, and only that problem is reported for it.
            if (!reader.atEnd()) {
                problems.append(
                    {number, QStringLiteral("een komma splitst de regel in meer "
                                            "woorden (zet hem tussen aanhalingstekens)")});
                continue;
            }
            // A quoted comma gets past the reader, but it is allowed only where quotesAllowed is
            // set.
            if (entry.contains(u',') && !rules.quotesAllowed) {
                problems.append({number, allowedCharacters(rules)});
                continue;
            }
        } else {
            entry = media::fromCp1252(raw);
            // Only in line mode are blank lines passed over here; in item mode an empty line goes
            // on to checkEntry.
            if (entry.trimmed().isEmpty()) continue;  // the game passes blank lines over
        }
        // Case is folded only where the game itself converts it; elsewhere the entry is just
        // trimmed, so a letter of the wrong case is reported.
        entry = rules.gameConvertsCase ? normalisedEntry(entry, rules) : entry.trimmed();
        for (const WordProblem& p : checkEntry(entry, rules, earlier)) {
            // Warnings are dropped here; only errors are kept, each with its line number.
            if (p.severity == Severity::Error) problems.append({number, p.reason});
        }
        earlier.insert(entry.toLower());
    }
    return problems;
}

QByteArray listFileBytes(const QStringList& entries, const ListRules& rules) {
    return printed(entries, rules).bytes();
}

bool saveListFile(const QString& path, const QStringList& entries, const ListRules& rules) {
    // The folder is created first; mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    return printed(entries, rules).save(path);
}

}  // namespace games
