#include "WordListRules.h"

#include <QStringList>
#include <vector>

namespace wordcheck {

namespace {

struct NamedRules {
    const char* name;
    WordListRules rules;
};

WordListRules game1Rules() {
    WordListRules r;
    r.readAs = ReadAs::Items;  // game 4 reads the same file as lines: no quotes, commas or blanks
    // Seven-letter words a child knows run out near this size once plurals, diminutives and
    // other inflected forms are held to a fifth of the list.
    r.minCount = 1200;
    r.minLength = 7;
    r.maxLength = 7;
    r.letters = Letters::Lower;
    return withContentLimits(r);
}

WordListRules game3Rules() {
    WordListRules r;
    r.readAs = ReadAs::Items;
    r.minCount = 300;
    r.maxCount = 500;  // the game holds no more
    r.maxLength = 12;  // one box per character
    // The help promises 6 to 12 letters; the blank between two words is no letter.
    r.minLetters = 6;
    r.maxLetters = 12;
    r.letters = Letters::Upper;
    r.extraChars = QStringLiteral(" ");  // between two words
    return withContentLimits(r);
}

// Game 2's 24 category lists: words of 5 to 12 letters a to z, which the letter labels can find.
WordListRules game2Rules() {
    WordListRules r;
    r.readAs = ReadAs::Items;
    // A category keeps its good words rather than filling up with built-up compounds.
    r.minCount = 30;
    r.minLength = 5;
    r.maxLength = 12;
    r.letters = Letters::Lower;
    return withContentLimits(r);
}

// Game 6's lists by length: at most the count the game reads (it draws among the words it
// read), every word of the list's length, letters a to z only (a letter picture stands for each).
// A length with fewer good words keeps a shorter list rather than padding.
WordListRules game6Rules(int length, int count, int minCount) {
    WordListRules r;
    r.readAs = ReadAs::Items;
    r.minCount = minCount;
    r.maxCount = count;
    r.minLength = length;
    r.maxLength = length;
    r.letters = Letters::Lower;
    return withContentLimits(r);
}

// Proverbs and sayings: blanks, hyphens and commas are shown from the start, so those are the
// only characters besides the letters; an item with a comma stands in double quotation marks.
WordListRules proverbRules(int minLetters, int maxLetters) {
    WordListRules r;
    r.readAs = ReadAs::Items;
    r.quotesAllowed = true;
    r.minCount = 135;
    r.maxCount = 135;
    r.minLetters = minLetters;
    r.maxLetters = maxLetters;
    r.letters = Letters::Lower;
    r.extraChars = QStringLiteral(" ,-");
    return r;
}

// Game 7 reads its three lists as lines, one level each: 7 or 8, 9 or 10, 11 or 12 letters.
WordListRules game7Rules(int minLength, int maxLength) {
    WordListRules r;
    r.readAs = ReadAs::Lines;
    r.minCount = 300;
    r.minLength = minLength;
    r.maxLength = maxLength;
    r.letters = Letters::Lower;
    return withContentLimits(r);
}

// One row per kind of word list; add a row when a new list gets its own rules.
const std::vector<NamedRules>& table() {
    static const std::vector<NamedRules> rows{
        {"game1", game1Rules()},
        {"game2", game2Rules()},
        {"game5-level1", proverbRules(1, 30)},
        {"game5-level2", proverbRules(31, std::numeric_limits<int>::max())},
        {"game3", game3Rules()},
        {"game6-6", game6Rules(6, 225, 100)},
        {"game6-7", game6Rules(7, 544, 100)},
        {"game6-8", game6Rules(8, 450, 100)},
        {"game6-9", game6Rules(9, 517, 100)},
        {"game6-10", game6Rules(10, 349, 50)},
        {"game6-11", game6Rules(11, 282, 50)},
        {"game6-12", game6Rules(12, 134, 50)},
        {"game7-level1", game7Rules(7, 8)},
        {"game7-level2", game7Rules(9, 10)},
        {"game7-level3", game7Rules(11, 12)},
    };
    return rows;
}

}  // namespace

WordListRules withContentLimits(WordListRules rules) {
    rules.maxFillerPercent = 20;
    rules.oneNounOneForm = true;
    rules.maxSameStart = 8;
    rules.maxAlphabeticalRun = 20;
    return rules;
}

std::optional<WordListRules> namedRules(const QString& name) {
    for (const auto& row : table()) {
        if (name == QLatin1String(row.name)) return row.rules;
    }
    return std::nullopt;
}

QStringList ruleNames() {
    QStringList names;
    for (const auto& row : table()) names << QString::fromLatin1(row.name);
    return names;
}

}  // namespace wordcheck
