/*
 * Stands in for game n: a title with the number, one centred line and a menu with a music toggle
 * and "Afsluiten". Music toggling and the return to the main menu both go through services_.menu.
 * "Afsluiten" shows the main menu again before this screen unloads, so a window is always on
 * screen.
 */
#include "app/frmVoorlopig.h"

#include "games/common/Services.h"
#include "ui/Twips.h"

namespace app {

frmVoorlopig::frmVoorlopig(const games::Services& services, int n)
    : ui::Screen(QStringLiteral("   RAADWOORD %1").arg(n), QColor(0xFF, 0xE0, 0xC0)),
      services_(services),
      nummer_(n) {
    lblUitleg = new ui::Label(canvas(), QStringLiteral("Dit spel komt binnenkort."));
    ui::setTwips(lblUitleg, 1200, 3600, 9600, 600);
    ui::setFont(lblUitleg, {QStringLiteral("Arial"), 18, true});
    lblUitleg->setForeColor(QColor(0x00, 0x00, 0x80));
    lblUitleg->setCentered(true);

    QMenu* menu = addMenu(QStringLiteral("Menu : RAADWOORD gebruiken"));
    mnuMuziek = addMenuItem(menu, QStringLiteral("Muziek aan / uit"),
                            [this] { services_.menu.muziekAanUit(); });
    mnuAfsluiten = addMenuItem(menu, QStringLiteral("Afsluiten"), [this] { mnuAfsluiten_Click(); });
}

void frmVoorlopig::mnuAfsluiten_Click() {
    services_.menu.showMenu();
    unload();
}

}  // namespace app
