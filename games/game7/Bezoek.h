#pragma once

#include <QPointer>
#include <QSet>
#include <QString>
#include <array>

#include "games/common/BestandMelding.h"
#include "games/common/BewaarMelding.h"
#include "games/game7/Niveau.h"

namespace game7 {

class frmRaadwoord7Niveau;

// One visit of game 7, from the main menu back to it, shared by the chooser, the level screens
// and the table screens it opens: what the player has already been told about its files, and
// the level screens it has loaded.
struct Bezoek {
    games::BewaarMelding bewaar;  // a score table not saved or not readable
    games::PrentMelding prenten;  // pictures that could not be read
    // Level 1 first; a pointer empties itself when its screen is deleted.
    std::array<QPointer<frmRaadwoord7Niveau>, kLaatsteNiveau> niveaus;
    QSet<QString> lijsten;  // word lists told about: each only once, not at every "Starten"
};

}  // namespace game7
