/*
 * Appends the two closing items every game's menu shares, each after a separator, and returns both
 * actions made by the screen's addMenuItem.
 */
#include "games/common/MenuEinde.h"

namespace games {

MenuEinde voegMenuEindeToe(ui::Screen& scherm, QMenu* menu, std::function<void()> muziek,
                           std::function<void()> sluiten) {
    MenuEinde einde;
    menu->addSeparator();
    einde.muziek = scherm.addMenuItem(menu, QStringLiteral("Muziek aan / uit"), std::move(muziek));
    menu->addSeparator();
    einde.sluiten = scherm.addMenuItem(menu, QStringLiteral("Afsluiten"), std::move(sluiten));
    return einde;
}

}  // namespace games
