#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "games/common/Services.h"

// The top-5 table of game 7 in "Raadwoord7.sco": five records of a name, a score and the level
// at which it was made, all levels ranked together on their scores.
namespace game7 {

inline const QString kScoreBestand = QStringLiteral("Raadwoord7.sco");

// The captions of the table's rows as the file holds them: name, score, level; at most five.
QList<QStringList> tabelRijen(const media::Paths& paths);

// Compares the points with the table and, when they beat a stored score and the player agrees,
// enters them with the name and the level.
void controleerTopVijf(const games::Services& services, const QString& punten, const QString& naam,
                       int niveau);

}  // namespace game7
