#pragma once

#include <QByteArray>

#include "BannedWords.h"
#include "Failure.h"
#include "WordListRules.h"
#include "lists/SpellingDictionary.h"

namespace wordcheck {

struct CheckResult {
    int entryCount = 0;
    Failures failures;  // in the order found; line 0 for the file as a whole
};

// Checks a word list's bytes against its rules: encoding and line ends, one entry a line that
// reads back as itself, no empty lines or duplicates, length, characters, count, spelling, no
// banned word, and the content limits of the rules. `gameWords` are the entries of the game's
// other lists, for the rule of one noun in one form.
CheckResult checkWordList(const QByteArray& bytes, const WordListRules& rules,
                          const lists::SpellingDictionary& dictionary,
                          const BannedWords& banned = BannedWords(),
                          const QStringList& gameWords = {});

// The entries of a list as the game reads them, without any check: for `gameWords`.
QStringList entriesOf(const QByteArray& bytes, const WordListRules& rules);

}  // namespace wordcheck
