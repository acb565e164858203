#pragma once

#include <QString>

// The points of a series of words in game 6.
namespace game6 {

inline constexpr int kKansen = 5;
// A series score above this is worth checking on the score board.
inline constexpr int kScorebordDrempel = 16;

struct WoordPunten {
    int nu = 0;      // the word's own points: the chosen length + 10
    int vorig = 0;   // the series score before this word
    int totaal = 0;  // the series score after it, bonuses included
};

// Extra points for the W-th word found in a series; only the 10th, 20th, 30th, 50th and 70th
// earn any, twice as much from 10 letters on.
int woordNummerBonus(int woordNummer, int letters);

// The points of the W-th word of a series, found at the chosen length with `kansen` chances
// left: +5 with no wrong letter, +4 with one, +5 for more than 10 letters, and the word-number
// bonus. `vorigTotaal` is the series score so far; the first word starts from 0.
WoordPunten puntenVoorWoord(int letters, int woordNummer, int kansen, int vorigTotaal);

// The text of "Puntenverdeling", lines ended by CR LF.
QString puntenverdelingTekst();

}  // namespace game6
