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

// Checks a word list we ship: encoding and CR LF line ends, one entry a line that reads back as
// itself, no empty lines; each entry against its game's rules (lists/ListCheck) and the spelling
// dictionary; no banned word; the count, and the content limits of the rules. `gameWords` are
// the entries of the game's other lists, for the rule of one noun in one form; `otherGameWords`
// those of the other games' lists, for the rule of one word in one spelling.
CheckResult checkWordList(const QByteArray& bytes, const WordListRules& rules,
                          const lists::SpellingDictionary& dictionary,
                          const BannedWords& banned = BannedWords(),
                          const QStringList& gameWords = {},
                          const QStringList& otherGameWords = {});

}  // namespace wordcheck
