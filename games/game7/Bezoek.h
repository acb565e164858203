#pragma once

#include "games/common/BestandMelding.h"
#include "games/common/BewaarMelding.h"

namespace game7 {

// One visit of game 7, from the main menu back to it, shared by the chooser, the level screens
// and the table screens it opens: what the player has already been told about its files.
struct Bezoek {
    games::BewaarMelding bewaar;  // a score table not saved or not readable
    games::PrentMelding prenten;  // pictures that could not be read
};

}  // namespace game7
