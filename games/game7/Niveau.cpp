/*
 * Keeps the fixed values of game 7's three levels in one static table and returns a level by its
 * number, with any number outside 1 to 3 giving level 1. rondeRegels turns a level's chances into
 * the rule set a round is played with.
 */
#include "games/game7/Niveau.h"

#include <array>

namespace game7 {

const Niveau& niveau(int nummer) {
    static const std::array<Niveau, 3> niveaus{{
        {1,
         QStringLiteral("frmRaadwoord7a"),
         QStringLiteral("G7woord1.dat"),
         4,
         {"mann05.gif", "mann04.gif", "mann03.gif", "mann01.gif"},
         QRect(1320, 240, 6255, 7260),
         true,
         1680,
         10,
         5},
        {2,
         QStringLiteral("frmRaadwoord7b"),
         QStringLiteral("G7woord2.dat"),
         5,
         {"mann05.gif", "mann04.gif", "mann03.gif", "mann02.gif", "mann01.gif"},
         QRect(1320, 240, 6255, 7260),
         false,
         1680,
         15,
         5},
        {3,
         QStringLiteral("frmRaadwoord7c"),
         QStringLiteral("G7woord3.dat"),
         7,
         {"man09.gif", "man06.gif", "man05.gif", "man04.gif", "man03.gif", "man02.gif",
          "man01.gif"},
         QRect(2160, 1320, 4395, 6135),
         true,
         1800,
         20,
         10},
    }};
    const bool bekend = nummer >= kEersteNiveau && nummer <= kLaatsteNiveau;
    // For example, 0 or 4 falls outside the range and gives index 0, level 1. Number 3 gives index
    // 2.
    return niveaus[bekend ? nummer - 1 : 0];
}

games::RondeRegels Niveau::rondeRegels() const {
    // The level's chance count is passed with Overig::NietNodig.
    return games::hoofdlettersMetStreepjes(kansen, games::RondeRegels::Overig::NietNodig);
}

}  // namespace game7
