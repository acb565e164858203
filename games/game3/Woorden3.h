#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "games/common/Ronde.h"
#include "lists/ListRules.h"

// Game 3's word list and what it holds.
namespace game3 {

inline const QString kWoordenlijst = QStringLiteral("G3woord1.dat");
// The most the game reads, and one box per character: from the one table of list rules.
inline const int kMaxWoorden = lists::listRulesFor(kWoordenlijst)->count;
inline const int kMaxLengte = lists::listRulesFor(kWoordenlijst)->maxLength;
inline constexpr int kKansen = 7;

// Capitals compared exactly, "_" in the box of every letter to find, blanks shown from the start.
games::RondeRegels rondeRegels();

// The word as the game plays it: capitals A to Z, blanks between words. Lower-case letters are
// raised; an item that is empty, longer than the boxes or holds a character no key can give
// (an accent, a digit) could never be found, and is passed over.
std::optional<QString> speelbaarWoord(const QString& item);

// The cheers and sighs of the speech bubble.
const QStringList& Juichen();
const QStringList& Zuchten();

}  // namespace game3
