#pragma once

#include <QByteArray>

#include "BannedWords.h"
#include "Failure.h"
#include "SpellingDictionary.h"
#include "WordListRules.h"

namespace wordcheck {

struct CheckResult {
    int entryCount = 0;
    Failures failures;  // in the order found; line 0 for the file as a whole
};

// Checks a word list's bytes against its rules: encoding and line ends, one entry a line that
// reads back as itself, no empty lines or duplicates, length, characters, count, spelling and no
// banned word.
CheckResult checkWordList(const QByteArray& bytes, const WordListRules& rules,
                          const SpellingDictionary& dictionary,
                          const BannedWords& banned = BannedWords());

}  // namespace wordcheck
