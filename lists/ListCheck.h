#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

#include "lists/ListRules.h"

// The rules of a list applied to a typed entry and to a whole file.
namespace lists {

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

// The words of an entry: runs of letters, hyphens and apostrophes.
QStringList wordsOf(const QString& entry);

// The words of an entry the dictionary does not know, as they stand in it. A word counts as
// known without a hyphen or apostrophe at either end, and a hyphenated word when its parts are.
QStringList unknownWords(const QString& entry, const KnownWord& known);

bool hasError(const QList<WordProblem>& problems);

// The entries of a list file that break none of the rules, in file order and in the list's case,
// as a game that passes over what it cannot play reads them; a repeat is left out.
QStringList playableEntries(const QByteArray& bytes, const ListRules& rules);
int playableCount(const QByteArray& bytes, const ListRules& rules);

// The problems of a list file, by line (counting from 1), the entries read as the game reads
// them; only errors, a dictionary miss is not one.
struct LineProblem {
    int line = 0;
    QString reason;
};
QList<LineProblem> checkListFile(const QByteArray& bytes, const ListRules& rules);

}  // namespace lists
