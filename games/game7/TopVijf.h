#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "games/common/BewaarMelding.h"
#include "games/common/Services.h"

// The top-5 table of game 7 in "Raadwoord7.sco": five records of a name, a score and the level
// at which it was made, all levels ranked together on their scores.
namespace game7 {

inline const QString kScoreBestand = QStringLiteral("Raadwoord7.sco");

inline const QString kTitel = QStringLiteral("RAADWOORD 7");

// The captions of the table's rows as the file holds them: name, score, level; at most five.
// A table that is there but cannot be read is told through `melding` and shows no rows.
QList<QStringList> tabelRijen(const games::Services& services, games::BewaarMelding& melding);

// Compares the points with the table and, when they beat a stored score and the player agrees,
// enters them with the name and the level. Returns the row they were written into (0 for the
// best), or -1.
int controleerTopVijf(const games::Services& services, games::BewaarMelding& melding,
                      const QString& punten, const QString& naam, int niveau);

}  // namespace game7
