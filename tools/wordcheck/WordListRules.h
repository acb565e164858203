#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "lists/ListRules.h"

namespace wordcheck {

// What a list we ship holds to: the rules of its game, and beyond them enough entries for
// variety and, for lists of single words, the content limits (see WordListContent.h).
struct WordListRules {
    lists::ListRules list;  // the game's rules: reading, length, characters, the count it reads
    int minCount = 1;
    int maxFillerPercent = 100;
    bool oneNounOneForm = false;
    int maxSameStart = lists::kNoLimit;
    int maxAlphabeticalRun = lists::kNoLimit;
};

// The share of plurals, diminutives and superlatives a list of single words holds at most.
inline constexpr int kMaxFillerPercent = 10;

// The content limits every list of single words holds to.
WordListRules withContentLimits(WordListRules rules);

// The rules of the word lists we ship, by name; std::nullopt for an unknown name.
std::optional<WordListRules> namedRules(const QString& name);
QStringList ruleNames();

}  // namespace wordcheck
