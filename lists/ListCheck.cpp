/*
 * Checks list entries against a ListRules row and explains each fault in Dutch for a teacher.
 * checkEntry does the work: it takes one entry that is already normalised, plus the lower-case
 * entries before it, and returns errors and at most one dictionary warning. playableEntries and
 * checkListFile both walk a whole file. Each passes every entry to checkEntry and then adds the
 * entry's lower-case form to a shared set of earlier entries, so a repeat is caught against every
 * entry before it. playableEntries reads through readEntries and keeps the entries without errors.
 * checkListFile splits the bytes into lines itself so that it can report line numbers.
 */
#include "lists/ListCheck.h"

#include <QRegularExpression>
#include <algorithm>

#include "lists/ListFile.h"
#include "media/TextFile.h"

namespace lists {
namespace {

// Only the plain letters of the given case count, so an accented letter or a letter of the other
// case gives false.
bool isLetter(QChar c, ListCase letterCase) {
    return letterCase == ListCase::Lower ? (c >= u'a' && c <= u'z') : (c >= u'A' && c <= u'Z');
}

// The Dutch ij typed as one character, which no letter button or key gives.
bool isIjLigature(QChar c) {
    return c == QChar(0x0133) || c == QChar(0x0132);
}

// Letters as a child counts them: "zee-egel" has 7, and the one-character ij counts as two.
int letterCount(const QString& entry) {
    int letters = 0;
    // QChar::isLetter also counts accented letters, so an é adds 1, while digits, blanks and
    // punctuation add 0.
    for (const QChar c : entry) letters += isIjLigature(c) ? 2 : c.isLetter() ? 1 : 0;
    return letters;
}

// Builds the Dutch phrase for what the rules allow, joined the Dutch way. For extraChars " ,-" it
// gives the letter clause, spaties, koppeltekens and komma's as "a, b, c en d". With no extra
// characters it gives only the letter clause.
QString allowedCharacters(const ListRules& r) {
    QStringList parts{r.letterCase == ListCase::Upper
                          ? QStringLiteral("alleen hoofdletters A tot Z")
                          : QStringLiteral("alleen letters a tot z")};
    if (r.extraChars.contains(u' ')) parts << QStringLiteral("spaties");
    if (r.extraChars.contains(u'-')) parts << QStringLiteral("koppeltekens");
    if (r.extraChars.contains(u',')) parts << QStringLiteral("komma's");
    if (parts.size() == 1) return parts.front();
    const QString last = parts.takeLast();
    return parts.join(QStringLiteral(", ")) + QStringLiteral(" en ") + last;
}

// A list of words without blanks or punctuation measures its entries in letters, so a hyphen
// is told as the character it is rather than as a letter too many.
bool measuredInLetters(const ListRules& r) {
    // Only lists with an empty extraChars count letters (games 1, 2, 6 and 7 in this table). A
    // list that allows a blank or punctuation counts every character, blanks included.
    return r.extraChars.isEmpty();
}

// The length rule in words: "7 letters nodig (dit woord heeft er 6)".
QString lengthReason(const ListRules& r, int length) {
    const QString unit =
        measuredInLetters(r) ? QStringLiteral("letters") : QStringLiteral("tekens");
    QString need;
    // Picks the wording from the range: 7..7 gives "7 letters nodig", 7..8 gives "7 of 8 letters
    // nodig" and 5..12 gives "5 tot 12 letters nodig".
    if (r.minLength == r.maxLength)
        need = QStringLiteral("%1 %2 nodig").arg(r.minLength).arg(unit);
    else if (r.maxLength == r.minLength + 1)
        need = QStringLiteral("%1 of %2 %3 nodig").arg(r.minLength).arg(r.maxLength).arg(unit);
    else
        need = QStringLiteral("%1 tot %2 %3 nodig").arg(r.minLength).arg(r.maxLength).arg(unit);
    return QStringLiteral("%1 (dit woord heeft er %2)").arg(need).arg(length);
}

// What is wrong with the characters of an entry, as specifically as a teacher can mend it: a
// tab, the one-character ij and a letter in the wrong case each have their own words.
QStringList characterReasons(const QString& entry, const ListRules& r) {
    // Each kind of fault is noted once, however often it occurs. Each kind then gives at most one
    // reason, in the order tab, ij, case, other.
    const ListCase otherCase = r.letterCase == ListCase::Lower ? ListCase::Upper : ListCase::Lower;
    bool tab = false;
    bool ij = false;
    bool wrongCase = false;
    bool other = false;
    for (const QChar c : entry) {
        // Allowed characters are skipped first, so a blank in a list whose extraChars holds one is
        // never a fault here.
        if (isLetter(c, r.letterCase) || r.extraChars.contains(c)) continue;
        if (c == u'\t')
            tab = true;
        else if (isIjLigature(c))
            ij = true;
        else if (isLetter(c, otherCase))
            wrongCase = true;
        else
            other = true;
    }
    QStringList reasons;
    if (tab) reasons << QStringLiteral("een tab hoort niet in een woord: haal hem weg");
    if (ij) reasons << QStringLiteral("ĳ als één teken vindt het spel niet: typ een i en een j");
    if (wrongCase) {
        const bool lower = r.letterCase == ListCase::Lower;
        // The whole entry is shown converted, so "Kat" in a lower-case list is offered as "kat".
        const QString asPlayed = lower ? entry.toLower() : entry.toUpper();
        const QString kind =
            lower ? QStringLiteral("hoofdletter") : QStringLiteral("kleine letter");
        // A game that puts the case itself plays the word all the same; the others never find
        // the letter.
        reasons
            << (r.gameConvertsCase
                    ? QStringLiteral("%1: het spel maakt er %2 van").arg(kind, asPlayed)
                    : QStringLiteral("%1: die vindt het spel nooit; typ %2").arg(kind, asPlayed));
    }
    // Anything else, such as a digit or an accent, gets the general list of allowed characters
    // rather than a word about that character.
    if (other) reasons << allowedCharacters(r);
    return reasons;
}

}  // namespace

QStringList wordsOf(const QString& entry) {
    // Anything other than a letter, hyphen or apostrophe splits words. So "zee-egel, 's morgens"
    // gives zee-egel, 's and morgens, and a digit splits too.
    static const QRegularExpression separators(QStringLiteral("[^\\p{L}'-]+"));
    return entry.split(separators, Qt::SkipEmptyParts);
}

QStringList unknownWords(const QString& entry, const KnownWord& known) {
    // The dictionary is always asked in lower case.
    const auto isKnown = [&](const QString& word) { return known(word.toLower()); };
    static const QRegularExpression edges(QStringLiteral("^['-]+|['-]+$"));
    QStringList unknown;
    for (const QString& word : wordsOf(entry)) {
        // Tries three forms in turn: the word as it stands, the word with hyphens and apostrophes
        // stripped from both ends, then each hyphen-separated part. A word made only of hyphens
        // strips to empty and is passed over.
        if (isKnown(word)) continue;
        const QString bare = QString(word).remove(edges);
        if (bare.isEmpty() || isKnown(bare)) continue;
        const QStringList parts = bare.split(u'-', Qt::SkipEmptyParts);
        // A single part means there is no inner hyphen, and bare has already been tried whole.
        if (parts.size() > 1 && std::all_of(parts.begin(), parts.end(), isKnown)) continue;
        unknown << word;
    }
    return unknown;
}

// Trimming runs before the case change. Only the case in the rules decides the result, whether or
// not the game converts case itself.
QString normalisedEntry(const QString& line, const ListRules& rules) {
    const QString entry = line.trimmed();
    return rules.letterCase == ListCase::Upper ? entry.toUpper() : entry.toLower();
}

QList<WordProblem> checkEntry(const QString& entry, const ListRules& rules,
                              const QSet<QString>& earlier, const KnownWord& known) {
    QList<WordProblem> problems;
    const auto error = [&](const QString& reason) { problems.append({Severity::Error, reason}); };
    // An empty entry gets only this error, and no other check runs.
    if (entry.isEmpty()) {
        error(QStringLiteral("lege regel"));
        return problems;
    }
    // earlier must hold lower-case forms, as both file walks insert them, so the comparison
    // ignores case.
    if (earlier.contains(entry.toLower())) error(QStringLiteral("staat er al in"));

    const int letters = letterCount(entry);
    // With extraChars empty, the length is the letter count, so the hyphen does not make
    // "zee-egel" longer than 7. Otherwise every UTF-16 character counts.
    const int length = measuredInLetters(rules) ? letters : int(entry.size());
    // On a board-limited list, an entry that is too long gets the board message instead of the
    // length one. This is measured in characters even when the rule counts letters. An entry that
    // is too short still gets lengthReason.
    if (entry.size() > rules.maxLength && rules.boardLimit)
        error(QStringLiteral("te lang voor het bord"));
    else if (length < rules.minLength || length > rules.maxLength)
        error(lengthReason(rules, length));
    // Lists that allow quotes (game 5) get the proverb wordings below. Others with a letter range,
    // such as game 3 (6 to 12), get one range message. A list left at the default 0..kNoLimit
    // triggers none of these.
    if (!rules.quotesAllowed && (letters < rules.minLetters || letters > rules.maxLetters)) {
        error(QStringLiteral("%1 tot %2 letters nodig (dit woord heeft er %3)")
                  .arg(rules.minLetters)
                  .arg(rules.maxLetters)
                  .arg(letters));
    } else if (letters < rules.minLetters) {
        // With minLetters 31 this reads "meer dan 30 letters nodig". With minLetters 1, an entry
        // of only blanks and punctuation has nothing to guess.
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
    // The dictionary check is skipped when any character is wrong, so the characters are mended
    // before a spelling warning appears.
    const QStringList characterProblems = characterReasons(entry, rules);
    const bool badCharacter = !characterProblems.isEmpty();
    for (const QString& reason : characterProblems) error(reason);
    // Checked only where a blank is allowed; elsewhere a blank is already a character fault.
    if (rules.extraChars.contains(u' ') && entry.contains(QStringLiteral("  ")))
        error(QStringLiteral("twee spaties na elkaar"));

    // An unset KnownWord skips the dictionary entirely. playableEntries and checkListFile pass
    // none.
    if (known && !badCharacter && !unknownWords(entry, known).isEmpty())
        problems.append({Severity::Warning, QStringLiteral("staat niet in het woordenboek")});
    return problems;
}

bool hasError(const QList<WordProblem>& problems) {
    return std::any_of(problems.begin(), problems.end(),
                       [](const WordProblem& p) { return p.severity == Severity::Error; });
}

QStringList playableEntries(const QByteArray& bytes, const ListRules& rules) {
    QSet<QString> earlier;
    QStringList playable;
    for (const QString& read : readEntries(bytes, rules)) {
        // Entries are put in the list's case before checking, so a letter in the other case is
        // never an error here.
        const QString entry = normalisedEntry(read, rules);
        if (!hasError(checkEntry(entry, rules, earlier))) playable << entry;
        // The entry is recorded even when it has errors, so a second copy of it is also left out.
        earlier.insert(entry.toLower());
    }
    return playable;
}

int playableCount(const QByteArray& bytes, const ListRules& rules) {
    return int(playableEntries(bytes, rules).size());
}

QList<LineProblem> checkListFile(const QByteArray& bytes, const ListRules& rules) {
    QList<LineProblem> problems;
    QSet<QString> earlier;
    // Lines are counted from the decoding's start offset. The text is split on LF, and one
    // trailing CR is dropped, so CR LF files number the same.
    const media::TextDecoding decoding(bytes);
    const QList<QByteArray> lines = bytes.mid(decoding.start()).split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        QByteArray raw = lines[i];
        if (raw.endsWith('\r')) raw.chop(1);
        // A final LF leaves one empty piece, which is not a line. An empty piece anywhere else is
        // still checked.
        if (i == lines.size() - 1 && raw.isEmpty()) break;  // after the last line end
        const int number = i + 1;
        QString entry;
        if (rules.readAs == ListReading::Items) {
            media::ItemReader reader(raw, decoding);
            // Only the first item of the line is taken. A line that yields no item becomes an
            // empty entry, which checkEntry reports as an empty line.
            entry = reader.readItem().value_or(QString());
            // Input left after the first item means an unquoted comma split the line. The line
            // gets only this message and is not added to earlier.
            if (!reader.atEnd()) {
                problems.append(
                    {number, QStringLiteral("een komma splitst de regel in meer "
                                            "woorden (zet hem tussen aanhalingstekens)")});
                continue;
            }
            // A quoted comma arrives here as part of the entry. Lists without quotesAllowed reject
            // it with the allowed-characters text.
            if (entry.contains(u',') && !rules.quotesAllowed) {
                problems.append({number, allowedCharacters(rules)});
                continue;
            }
        } else {
            entry = decoding.decode(raw);
            // Only in line mode is a blank line skipped without a message.
            if (entry.trimmed().isEmpty()) continue;  // the game passes blank lines over
        }
        // Case is converted only when the game does so itself. Otherwise the entry keeps its typed
        // case, so characterReasons can flag a letter in the wrong case.
        entry = rules.gameConvertsCase ? normalisedEntry(entry, rules) : entry.trimmed();
        for (const WordProblem& p : checkEntry(entry, rules, earlier)) {
            if (p.severity == Severity::Error) problems.append({number, p.reason});
        }
        earlier.insert(entry.toLower());
    }
    return problems;
}

}  // namespace lists
