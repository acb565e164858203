#pragma once

#include <QString>

#include "games/common/ScoreTable.h"

// Game 6's top-5 table: the name, the number of words of the series, its length and its score.
namespace game6 {

inline const QString kScorebestand = QStringLiteral("Raadwoord6.sco");
inline constexpr games::ScoreLayout kScoreIndeling{3, 2};

}  // namespace game6
