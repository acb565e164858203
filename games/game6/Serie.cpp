/*
 * Decides, from the player's choice, the list reread and the score, how a series goes on after a
 * found word.
 */
#include "games/game6/Serie.h"

#include "games/game6/Punten.h"

namespace game6 {

NaWoord naGevondenWoord(bool verder, bool lijstGelezen, int score) {
    if (verder) return lijstGelezen ? NaWoord::VolgendWoord : NaWoord::EindeLijstWeg;
    // Exactly 16 points still ends without the offer.
    return score > kScorebordDrempel ? NaWoord::EindeMetAanbod : NaWoord::Einde;
}

int volgendWoordNummer(bool doorgaan, int woordNummer) {
    return doorgaan ? woordNummer + 1 : 1;
}

}  // namespace game6
