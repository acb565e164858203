#include "WordListRules.h"

#include <vector>

namespace wordcheck {

namespace {

// A checker's name for a kind of list, the list whose game rules it takes, and how many entries
// a supplied list of that kind holds: the game reads fewer, but we ship enough for variety.
struct NamedRules {
    const char* name;
    const char* file;
    int minCount;  // kAsRead: exactly as many as the game reads
    // Plurals, diminutives and superlatives at most this share of the list.
    int maxFillerPercent = kMaxFillerPercent;
    // Held to the content limits: filler share, one noun in one form and one spelling, runs of
    // one start.
    bool contentLimits = true;
};

constexpr int kAsRead = 0;
constexpr int kNoFillerLimit = 100;

// One row per kind of word list; the rules themselves live in lists/ListRules.
const std::vector<NamedRules>& table() {
    static const std::vector<NamedRules> rows{
        // Seven-letter words a child knows run out near this size once plurals and diminutives
        // are held to a tenth of the list and adult, rare and built-up words are left out.
        {"game1", "G1woord1.dat", 900},
        {"game2", "G2woord1.dat", 30},
        {"game5-level1", "G5woord1.dat", kAsRead, kNoFillerLimit, false},
        {"game5-level2", "G5woord2.dat", kAsRead, kNoFillerLimit, false},
        {"game3", "G3woord1.dat", 300},
        // Game 6 draws among the words it read: a length with fewer good words keeps a
        // shorter list rather than padding; the count the game reads is the most.
        {"game6-6", "G6woord1.dat", 100},
        {"game6-7", "G6woord2.dat", 100},
        {"game6-8", "G6woord3.dat", 100},
        {"game6-9", "G6woord4.dat", 100},
        {"game6-10", "G6woord5.dat", 50},
        {"game6-11", "G6woord6.dat", 50},
        {"game6-12", "G6woord7.dat", 50},
        {"game7-level1", "G7woord1.dat", 300},
        {"game7-level2", "G7woord2.dat", 300},
        {"game7-level3", "G7woord3.dat", 300},
    };
    return rows;
}

}  // namespace

WordListRules withContentLimits(WordListRules rules) {
    rules.maxFillerPercent = kMaxFillerPercent;
    rules.oneNounOneForm = true;
    rules.maxSameStart = 8;
    rules.maxAlphabeticalRun = 20;
    return rules;
}

std::optional<WordListRules> namedRules(const QString& name) {
    for (const auto& row : table()) {
        if (name != QLatin1String(row.name)) continue;
        const lists::ListRules* game = lists::listRulesFor(QString::fromLatin1(row.file));
        if (!game) return std::nullopt;
        WordListRules rules{*game};
        rules.minCount = row.minCount == kAsRead ? game->count : row.minCount;
        if (!row.contentLimits) return rules;
        rules = withContentLimits(rules);
        rules.maxFillerPercent = row.maxFillerPercent;
        return rules;
    }
    return std::nullopt;
}

QStringList ruleNames() {
    QStringList names;
    for (const auto& row : table()) names << QString::fromLatin1(row.name);
    return names;
}

}  // namespace wordcheck
