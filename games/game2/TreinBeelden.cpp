#include "games/game2/TreinBeelden.h"

#include <QtGlobal>

// A resource in a static library is only registered when asked for by name, and the macro
// must stand outside any namespace.
static void registreer() {
    Q_INIT_RESOURCE(game2_trein);
}

namespace game2 {

void registreerTreinBeelden() {
    static const bool klaar = (registreer(), true);
    (void)klaar;
}

}  // namespace game2
