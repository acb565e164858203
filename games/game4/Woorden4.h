#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "games/common/Ronde.h"

// The word rules of game 4: the list read line by line, and how its words are played.
namespace game4 {

inline constexpr int kKansen = 6;

// Every line, without blanks at either end, in capitals. Lines without a letter A to Z give no
// word to guess and are left out.
QStringList leesWoorden(const QByteArray& list);

// Capitals compared exactly, " - " for every letter still hidden, every other character shown
// as it stands.
games::RondeRegels rondeRegels();

}  // namespace game4
