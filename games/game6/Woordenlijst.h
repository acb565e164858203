#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <variant>

#include "games/common/Ronde.h"

// The seven word lists of game 6, one per length.
namespace game6 {

struct Niveau {
    int letters;      // 6 to 12
    QString bestand;  // in "Data"
    int aantal;       // at most this many words are read; the draw is among those read
};

inline constexpr int kNiveaus = 7;
// Level N (1 to 7) is element N - 1.
const std::array<Niveau, kNiveaus>& niveaus();

struct LijstOntbreekt {};
struct LijstZonderWoorden {};
using Woordenlijst = std::variant<QStringList, LijstOntbreekt, LijstZonderWoorden>;

// The first `niveau.aantal` words of the list that the game can play, each in lower case: items
// that are not `niveau.letters` letters a to z are passed over, so one such line never ends a
// series. A shorter list is fine as long as it holds one word.
Woordenlijst leesWoorden(const QByteArray& lijst, const Niveau& niveau);
Woordenlijst leesWoordenBestand(const QString& pad, const Niveau& niveau);

// Lower-case letters compared exactly, "-" for every character to find but a blank.
games::RondeRegels rondeRegels();

}  // namespace game6
