#include "WordListRules.h"

#include <QStringList>
#include <vector>

#include "games/common/ListRules.h"

namespace wordcheck {

namespace {

// A checker's name for a kind of list, the list whose game rules it takes, and how many entries
// a supplied list of that kind holds: the game reads fewer, but we ship enough for variety.
struct NamedRules {
    const char* name;
    const char* file;
    int minCount;  // kAsRead: exactly as many as the game reads
};

constexpr int kAsRead = 0;

// One row per kind of word list; the rules themselves live in games/common/ListRules.
const std::vector<NamedRules>& table() {
    static const std::vector<NamedRules> rows{
        // Seven-letter words a child knows run out near this size once plurals, diminutives and
        // other inflected forms are held to a fifth of the list.
        {"game1", "G1woord1.dat", 1200},
        {"game2", "G2woord1.dat", 40},
        {"game5-level1", "G5woord1.dat", kAsRead},
        {"game5-level2", "G5woord2.dat", kAsRead},
        {"game3", "G3woord1.dat", 300},
        // Game 6's lists hold exactly the count the game reads.
        {"game6-6", "G6woord1.dat", kAsRead},
        {"game6-7", "G6woord2.dat", kAsRead},
        {"game6-8", "G6woord3.dat", kAsRead},
        {"game6-9", "G6woord4.dat", kAsRead},
        {"game6-10", "G6woord5.dat", kAsRead},
        {"game6-11", "G6woord6.dat", kAsRead},
        {"game6-12", "G6woord7.dat", kAsRead},
        {"game7-level1", "G7woord1.dat", 300},
        {"game7-level2", "G7woord2.dat", 300},
        {"game7-level3", "G7woord3.dat", 300},
    };
    return rows;
}

WordListRules fromGameRules(const games::ListRules& game, const NamedRules& row) {
    WordListRules r;
    r.readAs = game.readAs == games::ListReading::Lines ? ReadAs::Lines : ReadAs::Items;
    r.quotesAllowed = game.quotesAllowed;
    r.minCount = row.minCount == kAsRead ? game.count : row.minCount;
    if (game.count > 0) r.maxCount = game.count;
    r.minLength = game.minLength;
    r.maxLength = game.maxLength;
    r.minLetters = game.minLetters;
    r.maxLetters = game.maxLetters;
    r.letters = game.letterCase == games::ListCase::Upper ? Letters::Upper : Letters::Lower;
    r.extraChars = game.extraChars;
    return r;
}

}  // namespace

std::optional<WordListRules> namedRules(const QString& name) {
    for (const auto& row : table()) {
        if (name != QLatin1String(row.name)) continue;
        const games::ListRules* game = games::listRulesFor(QString::fromLatin1(row.file));
        if (!game) return std::nullopt;
        return fromGameRules(*game, row);
    }
    return std::nullopt;
}

QStringList ruleNames() {
    QStringList names;
    for (const auto& row : table()) names << QString::fromLatin1(row.name);
    return names;
}

}  // namespace wordcheck
