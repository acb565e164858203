#include "WordListCheck.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <limits>
#include <optional>

#include "WordListContent.h"
#include "WordListLines.h"

namespace wordcheck {

namespace {

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// An entry as the game will see it, with the column of its first character in the line.
struct Entry {
    QString text;
    int column = 1;
};

// Reads the line as the item reader would and insists that it yields the line's one entry
// unchanged: a comma would split it, a quote would be eaten, a leading blank skipped.
std::optional<Entry> readItem(const QString& line, const WordListRules& rules, int number,
                              Failures* failures) {
    if (isBlank(line.front())) {
        failures->append({number, QStringLiteral("leading blank (the item reader skips it)")});
    }
    const qsizetype start = std::find_if_not(line.begin(), line.end(), isBlank) - line.begin();
    if (line.at(start) == QLatin1Char('"')) {
        if (!rules.quotesAllowed) {
            failures->append({number, QStringLiteral("double quotation mark")});
        }
        const qsizetype close = line.indexOf(QLatin1Char('"'), start + 1);
        if (close < 0) {
            failures->append({number, QStringLiteral("no closing double quotation mark")});
            return std::nullopt;
        }
        if (close + 1 < line.size()) {
            failures->append(
                {number, QStringLiteral("text after the closing double quotation mark")});
        }
        return Entry{line.mid(start + 1, close - start - 1), int(start) + 2};
    }
    if (line.contains(QLatin1Char('"'))) {
        failures->append({number, QStringLiteral("double quotation mark inside an item")});
    }
    if (line.contains(QLatin1Char(','))) {
        failures->append({number, QStringLiteral("comma splits the line into several items "
                                                 "(quote the entry or drop the comma)")});
    }
    if (isBlank(line.back())) failures->append({number, QStringLiteral("trailing blank")});
    return Entry{line.mid(start), int(start) + 1};
}

Entry readLine(const QString& line, int number, Failures* failures) {
    if (isBlank(line.front())) failures->append({number, QStringLiteral("leading blank")});
    if (isBlank(line.back())) failures->append({number, QStringLiteral("trailing blank")});
    return Entry{line, 1};
}

bool isAllowed(QChar c, const WordListRules& rules) {
    const bool lower = c >= QLatin1Char('a') && c <= QLatin1Char('z');
    const bool upper = c >= QLatin1Char('A') && c <= QLatin1Char('Z');
    switch (rules.letters) {
        case Letters::Lower:
            if (lower) return true;
            break;
        case Letters::Upper:
            if (upper) return true;
            break;
        case Letters::Mixed:
            if (lower || upper) return true;
            break;
    }
    return rules.extraChars.contains(c);
}

void checkCharacters(const Entry& entry, const WordListRules& rules, int number,
                     Failures* failures) {
    for (qsizetype i = 0; i < entry.text.size(); ++i) {
        const QChar c = entry.text.at(i);
        if (isAllowed(c, rules) || c == QChar::ReplacementCharacter) continue;
        failures->append(
            {number,
             QStringLiteral("character '%1' (U+%2) at column %3 is not allowed")
                 .arg(c)
                 .arg(
                     QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')))
                 .arg(entry.column + int(i))});
    }
}

// Words in one entry stand one blank apart; a second blank would show as an empty box.
void checkBlanks(const QString& text, int number, Failures* failures) {
    if (text.contains(QStringLiteral("  ")))
        failures->append({number, QStringLiteral("two blanks in a row")});
}

void checkLength(const QString& text, const WordListRules& rules, int number, Failures* failures) {
    const auto length = text.size();
    if (length >= rules.minLength && length <= rules.maxLength) return;
    const QString expected =
        rules.minLength == rules.maxLength
            ? QString::number(rules.minLength)
            : QStringLiteral("%1 to %2").arg(rules.minLength).arg(rules.maxLength);
    failures->append({number, QStringLiteral("length %1, expected %2").arg(length).arg(expected)});
}

void checkLetterCount(const QString& text, const WordListRules& rules, int number,
                      Failures* failures) {
    const auto letters = std::count_if(text.begin(), text.end(), [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
               (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    });
    if (letters < rules.minLetters) {
        failures->append({number, QStringLiteral("%1 letters, expected at least %2")
                                      .arg(letters)
                                      .arg(rules.minLetters)});
    }
    if (letters > rules.maxLetters) {
        failures->append(
            {number,
             QStringLiteral("%1 letters, expected at most %2").arg(letters).arg(rules.maxLetters)});
    }
}

bool isSpelledRight(const QString& word, const lists::SpellingDictionary& dictionary) {
    if (dictionary.contains(word)) return true;
    static const QRegularExpression edges(QStringLiteral("^['-]+|['-]+$"));
    const QString bare = QString(word).remove(edges);
    if (bare.isEmpty() || dictionary.contains(bare)) return true;
    if (!bare.contains(QLatin1Char('-'))) return false;
    const QStringList parts = bare.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    return std::all_of(parts.begin(), parts.end(),
                       [&](const QString& part) { return dictionary.contains(part); });
}

// Words are runs of letters, hyphens and apostrophes; blanks and punctuation part them.
QStringList wordsOf(const QString& text) {
    static const QRegularExpression separators(QStringLiteral("[^\\p{L}'-]+"));
    return text.split(separators, Qt::SkipEmptyParts);
}

void checkSpelling(const QString& text, const lists::SpellingDictionary& dictionary, int number,
                   Failures* failures) {
    for (const QString& word : wordsOf(text)) {
        if (!isSpelledRight(word, dictionary)) {
            failures->append(
                {number, QStringLiteral("'%1' is not in the spelling dictionary").arg(word)});
        }
    }
}

// A hyphenated word is banned when it or any of its parts is.
void checkBanned(const QString& text, const BannedWords& banned, int number, Failures* failures) {
    if (banned.isEmpty()) return;
    for (const QString& word : wordsOf(text)) {
        QStringList candidates{word};
        if (word.contains(QLatin1Char('-'))) {
            candidates += word.split(QLatin1Char('-'), Qt::SkipEmptyParts);
        }
        for (const QString& candidate : candidates) {
            if (const int line = banned.matchingLine(candidate); line > 0) {
                failures->append({number, QStringLiteral("'%1' is banned (line %2 of the banned "
                                                         "words)")
                                              .arg(word)
                                              .arg(line)});
                break;
            }
        }
    }
}

}  // namespace

CheckResult checkWordList(const QByteArray& bytes, const WordListRules& rules,
                          const lists::SpellingDictionary& dictionary, const BannedWords& banned,
                          const QStringList& gameWords) {
    CheckResult result;
    Failures& failures = result.failures;
    QHash<QString, int> firstLineOf;
    QList<ListEntry> entries;

    for (const DecodedLine& line : splitLines(bytes, &failures)) {
        if (std::all_of(line.text.begin(), line.text.end(), isBlank)) {
            failures.append({line.number, QStringLiteral("empty line")});
            continue;
        }
        const std::optional<Entry> entry = rules.readAs == ReadAs::Items
                                               ? readItem(line.text, rules, line.number, &failures)
                                               : readLine(line.text, line.number, &failures);
        if (!entry) continue;
        if (entry->text.isEmpty()) {
            failures.append({line.number, QStringLiteral("empty entry")});
            continue;
        }
        ++result.entryCount;
        entries.append({line.number, entry->text});

        const QString key = entry->text.toLower();
        if (const auto seen = firstLineOf.constFind(key); seen != firstLineOf.cend()) {
            failures.append(
                {line.number, QStringLiteral("duplicate of line %1").arg(seen.value())});
        } else {
            firstLineOf.insert(key, line.number);
        }
        checkLength(entry->text, rules, line.number, &failures);
        checkLetterCount(entry->text, rules, line.number, &failures);
        checkCharacters(*entry, rules, line.number, &failures);
        checkBlanks(entry->text, line.number, &failures);
        checkSpelling(entry->text, dictionary, line.number, &failures);
        checkBanned(entry->text, banned, line.number, &failures);
    }

    checkFillerShare(entries, rules.maxFillerPercent, dictionary, &failures);
    if (rules.oneNounOneForm) checkOneForm(entries, gameWords, dictionary, &failures);
    checkSameStart(entries, rules.maxSameStart, &failures);
    checkAlphabeticalRun(entries, rules.maxAlphabeticalRun, &failures);

    if (result.entryCount < rules.minCount) {
        failures.append({0, QStringLiteral("%1 entries, expected at least %2")
                                .arg(result.entryCount)
                                .arg(rules.minCount)});
    }
    if (result.entryCount > rules.maxCount) {
        failures.append({0, QStringLiteral("%1 entries, expected at most %2")
                                .arg(result.entryCount)
                                .arg(rules.maxCount)});
    }
    // By line, the file-wide failures last.
    std::stable_sort(failures.begin(), failures.end(), [](const Failure& a, const Failure& b) {
        const auto rank = [](int line) {
            return line == 0 ? std::numeric_limits<int>::max() : line;
        };
        return rank(a.line) < rank(b.line);
    });
    return result;
}

QStringList entriesOf(const QByteArray& bytes, const WordListRules& rules) {
    Failures ignored;
    QStringList out;
    for (const DecodedLine& line : splitLines(bytes, &ignored)) {
        if (std::all_of(line.text.begin(), line.text.end(), isBlank)) continue;
        const std::optional<Entry> entry = rules.readAs == ReadAs::Items
                                               ? readItem(line.text, rules, line.number, &ignored)
                                               : readLine(line.text, line.number, &ignored);
        if (entry && !entry->text.isEmpty()) out << entry->text;
    }
    return out;
}

}  // namespace wordcheck
