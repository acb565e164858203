#pragma once

#include <QString>
#include <limits>
#include <optional>

namespace wordcheck {

// How the game reads the file: one item per line (quotes and commas have a meaning) or whole lines.
enum class ReadAs { Items, Lines };

enum class Letters { Lower, Upper, Mixed };

struct WordListRules {
    ReadAs readAs = ReadAs::Items;
    // Items only: an entry may stand in double quotation marks (needed when it holds a comma).
    bool quotesAllowed = false;
    int minCount = 1;
    int maxCount = std::numeric_limits<int>::max();
    int minLength = 1;
    int maxLength = std::numeric_limits<int>::max();
    // Letters a to z (either case) in an entry; blanks and punctuation do not count.
    int minLetters = 0;
    int maxLetters = std::numeric_limits<int>::max();
    Letters letters = Letters::Lower;
    // Characters allowed besides the letters a to z, such as "-'" or " ,.!?".
    QString extraChars;
    // What a list of words (not of proverbs) must hold to, off by default; see WordListContent.h.
    int maxFillerPercent = 100;
    bool oneNounOneForm = false;
    int maxSameStart = std::numeric_limits<int>::max();
    int maxAlphabeticalRun = std::numeric_limits<int>::max();
};

// The content limits every list of single words holds to.
WordListRules withContentLimits(WordListRules rules);

// The rules of the word lists we ship, by name; std::nullopt for an unknown name.
std::optional<WordListRules> namedRules(const QString& name);
QStringList ruleNames();

}  // namespace wordcheck
