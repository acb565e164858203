/*
 * Turns the chances left after a wrong letter into the stage to show: 5 shows stage 0, and 1 shows
 * stage 4.
 */
#include "games/game4/Skelet.h"

namespace game4 {

SkeletStap skeletStap(int kansen) {
    SkeletStap stap;
    if (kansen == 0) {
        stap.verloren = true;
    } else if (kansen >= 1 && kansen <= kSkeletStadia) {
        stap.toon = kSkeletStadia - kansen;
        stap.verberg = stap.toon - 1;
        stap.laatsteKans = kansen == 1;
    }
    return stap;
}

}  // namespace game4
