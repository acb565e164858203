/*
 * Checks the bytes of one word list and returns its failures along with the count of entries read.
 * splitLines yields numbered decoded lines, and each non-blank line is read either as an item or
 * as a whole line. Each entry is then checked on its own against the list rules, the spelling
 * dictionary and the banned words. After the loop, list-wide checks and the count check run, and
 * the failures are ordered by line.
 */
#include "WordListCheck.h"

#include <QSet>
#include <algorithm>
#include <limits>
#include <optional>

#include "WordListContent.h"
#include "WordListLines.h"
#include "lists/ListCheck.h"

namespace wordcheck {

namespace {

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Reads the line as the item reader would and insists that it yields the line's one entry
// unchanged: a comma would split it, a quote would be eaten, a leading blank skipped.
std::optional<QString> readItem(const QString& line, const lists::ListRules& rules, int number,
                                Failures* failures) {
    // Callers pass only lines that are not all blanks, so front(), back() and at(start) below stay
    // within the line.
    if (isBlank(line.front())) {
        failures->append({number, QStringLiteral("leading blank (the item reader skips it)")});
    }
    const qsizetype start = std::find_if_not(line.begin(), line.end(), isBlank) - line.begin();
    // A quoted entry is the text up to the next quote, so "a, b" yields a, b; its problems are
    // reported, but the text is still returned.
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
        return line.mid(start + 1, close - start - 1);
    }
    // An unquoted line keeps every character from the first non-blank on, so these checks flag
    // what the item reader would split or alter.
    if (line.contains(QLatin1Char('"'))) {
        failures->append({number, QStringLiteral("double quotation mark inside an item")});
    }
    if (line.contains(QLatin1Char(','))) {
        failures->append({number, QStringLiteral("comma splits the line into several items "
                                                 "(quote the entry or drop the comma)")});
    }
    if (isBlank(line.back())) failures->append({number, QStringLiteral("trailing blank")});
    // Trailing blanks stay in the returned entry.
    return line.mid(start);
}

// Whole-line lists take the line unchanged; blanks are only reported.
QString readLine(const QString& line, int number, Failures* failures) {
    if (isBlank(line.front())) failures->append({number, QStringLiteral("leading blank")});
    if (isBlank(line.back())) failures->append({number, QStringLiteral("trailing blank")});
    return line;
}

// A hyphenated word is banned when it or any of its parts is.
void checkBanned(const QString& text, const BannedWords& banned, int number, Failures* failures) {
    if (banned.isEmpty()) return;
    for (const QString& word : lists::wordsOf(text)) {
        // For example, a-b gives the candidates a-b, a and b; SkipEmptyParts drops the empty
        // pieces around doubled or outer hyphens.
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
                // Each word gets at most one failure, naming the whole word and the line of the
                // first pattern that matched.
                break;
            }
        }
    }
}

void checkCount(int count, const WordListRules& rules, Failures* failures) {
    if (count < rules.minCount) {
        failures->append(
            {0, QStringLiteral("%1 entries, expected at least %2").arg(count).arg(rules.minCount)});
    }
    // A list count of 0 or less sets no upper bound.
    if (rules.list.count > 0 && count > rules.list.count) {
        failures->append(
            {0,
             QStringLiteral("%1 entries, expected at most %2").arg(count).arg(rules.list.count)});
    }
}

}  // namespace

CheckResult checkWordList(const QByteArray& bytes, const WordListRules& rules,
                          const lists::SpellingDictionary& dictionary, const BannedWords& banned,
                          const QStringList& gameWords, const QStringList& otherGameWords) {
    CheckResult result;
    Failures& failures = result.failures;
    QSet<QString> earlier;
    QList<ListEntry> entries;
    const lists::KnownWord known = [&](const QString& word) { return dictionary.contains(word); };

    for (const DecodedLine& line : splitLines(bytes, &failures)) {
        // all_of is also true on an empty line, so the readers never see empty text.
        if (std::all_of(line.text.begin(), line.text.end(), isBlank)) {
            failures.append({line.number, QStringLiteral("empty line")});
            continue;
        }
        const std::optional<QString> entry =
            rules.list.readAs == lists::ListReading::Items
                ? readItem(line.text, rules.list, line.number, &failures)
                : readLine(line.text, line.number, &failures);
        // Only an unclosed quote gives no entry; that line is then left out of the count and the
        // later checks.
        if (!entry) continue;
        if (entry->isEmpty()) {
            failures.append({line.number, QStringLiteral("empty entry")});
            continue;
        }
        ++result.entryCount;
        entries.append({line.number, *entry});

        for (const lists::WordProblem& p : lists::checkEntry(*entry, rules.list, earlier))
            failures.append({line.number, p.reason});
        // The entry joins the lower-case set only after its own checks, so checkEntry sees just
        // the entries before it.
        earlier.insert(entry->toLower());
        for (const QString& word : lists::unknownWords(*entry, known)) {
            failures.append(
                {line.number, QStringLiteral("'%1' is not in the spelling dictionary").arg(word)});
        }
        checkBanned(*entry, banned, line.number, &failures);
    }

    // These run over every entry read, including entries that already failed a check above.
    checkFillerShare(entries, rules.maxFillerPercent, dictionary, &failures);
    if (rules.oneNounOneForm) {
        checkOneForm(entries, gameWords, dictionary, &failures);
        // Spellings are compared with the words of both games, but forms only with this game's
        // words.
        checkOneSpelling(entries, gameWords + otherGameWords, &failures);
    }
    checkSameStart(entries, rules.maxSameStart, &failures);
    checkAlphabeticalRun(entries, rules.maxAlphabeticalRun, &failures);
    checkCount(result.entryCount, rules, &failures);

    // By line, the file-wide failures last.
    std::stable_sort(failures.begin(), failures.end(), [](const Failure& a, const Failure& b) {
        const auto rank = [](int line) {
            return line == 0 ? std::numeric_limits<int>::max() : line;
        };
        return rank(a.line) < rank(b.line);
    });
    return result;
}

}  // namespace wordcheck
