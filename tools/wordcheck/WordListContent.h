#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "Failure.h"
#include "lists/SpellingDictionary.h"

namespace wordcheck {

// One entry of a list as the game reads it, with the line it stands on.
struct ListEntry {
    int line = 0;
    QString text;
};

// What kind of filler form a word is, judged against the spelling dictionary: a plural, a
// diminutive or a superlative of a word the dictionary knows. Empty for a base form.
QString fillerKind(const QString& word, const lists::SpellingDictionary& dictionary);

// The forms a word may be the plural or diminutive of (konijnen: konijn; bomen: boom;
// duiven: duif; giraffen: giraffe; kastje: kast). The word itself is not among them.
QStringList baseCandidates(const QString& word);

// Plurals, diminutives and superlatives together at most `maxPercent` of the list.
void checkFillerShare(const QList<ListEntry>& entries, int maxPercent,
                      const lists::SpellingDictionary& dictionary, Failures* failures);

// No noun in two forms (kikker and kikkers, konijn and konijntje) in the list, nor between the
// list and the other lists of its game (`gameWords`). A verb beside its noun is another word.
void checkOneForm(const QList<ListEntry>& entries, const QStringList& gameWords,
                  const lists::SpellingDictionary& dictionary, Failures* failures);

// One word, one spelling: no entry is another spelling (tennisraket, tennisracket) of an entry of
// this list or of `otherWords`, the entries of the other lists of every game.
void checkOneSpelling(const QList<ListEntry>& entries, const QStringList& otherWords,
                      Failures* failures);

// At most `maxSame` entries begin with the same four letters: no runs of built-up compounds.
void checkSameStart(const QList<ListEntry>& entries, int maxSame, Failures* failures);

// A list in no particular order holds no long alphabetical run, the mark of padding appended
// from a word list. A list sorted as a whole is fine.
void checkAlphabeticalRun(const QList<ListEntry>& entries, int maxRun, Failures* failures);

}  // namespace wordcheck
