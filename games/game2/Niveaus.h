#pragma once

#include <QString>
#include <array>
#include <vector>

#include "games/common/Ronde.h"

// The four levels of game 2 and the categories their words come from.
namespace game2 {

struct Niveau {
    QString menuTekst;
    int kansen;      // 12, or 6 with the gallows already standing
    bool setB;       // the larger set of harder categories
    bool galgStaat;  // stages 1 to 6 drawn from the start of the round

    // Lower-case letters compared exactly, "?" for every character to find; with the gallows
    // standing, the first wrong letter is stage 7.
    games::RondeRegels rondeRegels() const;
};

struct Categorie {
    QString bestand;  // in "Data"
    QString naam;     // the hint shown to the player
};

inline constexpr int kAantalNiveaus = 4;

// Level N at index N - 1.
const std::array<Niveau, kAantalNiveaus>& niveaus();

// Set A (8 categories) or set B (16), category k at index k - 1.
const std::vector<Categorie>& categorieen(bool setB);

// k = Int(r x n + 1) with r rounded to single precision, as the level's draw is made. The
// rounding can lift a draw just below 1 to exactly 1; k then stays n instead of leaving the table.
int trekCategorie(double r, int aantal);

}  // namespace game2
