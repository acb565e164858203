#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <limits>

// What every word list of the games may hold: one row per file, read by the games, the list
// editor and the word-list checker alike. Widget-free, so all three share it.
namespace games {

// How the game reads the file: items (quotes and commas have a meaning) or whole lines.
enum class ListReading { Items, Lines };

// The case the game plays a word in; the editor converts what is typed.
enum class ListCase { Lower, Upper };

inline constexpr int kNoLimit = std::numeric_limits<int>::max();

struct ListRules {
    QString file;   // in "Data", such as "G1woord1.dat"
    QString group;  // the heading the editor shows it under, such as "Spel 6"
    QString title;  // the list's own name in that group, such as "woorden van 9 letters"
    QString rule;   // the rules in one plain Dutch sentence
    ListReading readAs = ListReading::Items;
    bool quotesAllowed = false;  // an entry with a comma stands in double quotation marks
    int minLength = 1;           // characters
    int maxLength = kNoLimit;
    bool boardLimit = false;  // the longest entry is what the screen has room for
    // Letters a to z in an entry; blanks and punctuation do not count.
    int minLetters = 0;
    int maxLetters = kNoLimit;
    ListCase letterCase = ListCase::Lower;
    // The game puts every entry in its case itself; otherwise a letter in the wrong case is one
    // no button finds.
    bool gameConvertsCase = false;
    QString extraChars;  // allowed besides the letters a to z
    // The most the game reads (0: all); the draw picks among at most this many.
    int count = 0;
    QString category;  // game 2's hint for this list
};

// Every list of the games, in the order the editor shows them.
const QList<ListRules>& allListRules();
// The row of a list by file name (case as stored); nullptr for a file no game reads.
const ListRules* listRulesFor(const QString& file);

enum class Severity { Error, Warning };

struct WordProblem {
    Severity severity = Severity::Error;
    QString reason;  // in Dutch, for a parent or teacher
};

// A typed or pasted line as the game will play it: blanks at either end removed, letters in the
// game's case.
QString normalisedEntry(const QString& line, const ListRules& rules);

// Whether a word is in the Dutch dictionary; unset when no dictionary is at hand.
using KnownWord = std::function<bool(const QString& word)>;

// The problems of one normalised entry. `earlier` holds the entries before it, in lower case,
// for the duplicate check. A word missing from the dictionary is only a warning.
QList<WordProblem> checkEntry(const QString& entry, const ListRules& rules,
                              const QSet<QString>& earlier, const KnownWord& known = {});

bool hasError(const QList<WordProblem>& problems);

// The entries of a list file as its game reads them: items or lines, blank ones left out.
QStringList readEntries(const QByteArray& bytes, const ListRules& rules);

// The entries of a list file that break none of the rules.
int playableCount(const QByteArray& bytes, const ListRules& rules);

// The problems of a list file, by line (counting from 1), the entries read as the game reads
// them; only errors, a dictionary miss is not one.
struct LineProblem {
    int line = 0;
    QString reason;
};
QList<LineProblem> checkListFile(const QByteArray& bytes, const ListRules& rules);

// The file's bytes as the game reads them: one entry a line ending in CR LF, Windows-1252, in
// double quotation marks where a comma would otherwise split it.
QByteArray listFileBytes(const QStringList& entries, const ListRules& rules);
// Writes them atomically, making the folder if need be; false when that fails.
bool saveListFile(const QString& path, const QStringList& entries, const ListRules& rules);

}  // namespace games
