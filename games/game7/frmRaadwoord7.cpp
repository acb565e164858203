/*
 * The level chooser of game 7: the constructor builds the menu, a picture and a prompt, and
 * Form_Load shows them and starts the prompt blinking. Choosing a level opens that level's screen
 * through toonNiveau with the same shared Bezoek, then unloads the chooser. Closing first ends any
 * level screens of the visit, then returns to the main menu. toonKiezer creates and shows a
 * chooser within a visit.
 */
#include "games/game7/frmRaadwoord7.h"

#include <QMenu>

#include "games/common/Blink.h"
#include "games/common/MenuEinde.h"
#include "games/game7/frmRaadwoord7Niveau.h"
#include "media/Paths.h"
#include "ui/Palette.h"
#include "ui/Twips.h"

namespace game7 {

namespace {

using namespace ui::palet;
}  // namespace

frmRaadwoord7::frmRaadwoord7(const games::Services& services, std::shared_ptr<Bezoek> bezoek)
    : ui::Screen(QStringLiteral("   RAADWOORD 7"), QColor(0xFF, 0xE0, 0xC0)),
      services_(services),
      bezoek_(std::move(bezoek)) {
    // A chooser opened without a visit starts one. One reopened from a level screen keeps the
    // visit it is handed, so the messages already told and the screens already loaded carry over.
    if (!bezoek_) bezoek_ = nieuwBezoek();
    setObjectName(QStringLiteral("frmRaadwoord7"));
    setDesignSize(12015, 8415);
    maakMenu();
    imgGalgje = new ui::Image(canvas(), true, true);
    // The picture is placed 120 twips left of the canvas edge.
    ui::setTwips(imgGalgje, -120, 0, 12015, 8415);
    imgGalgje->hide();
    lblMenu = new ui::Label(canvas());
    ui::setFont(lblMenu, {QStringLiteral("Arial"), 18, true});
    ui::setTwips(lblMenu, 3960, 5400, 7815, 495);
    lblMenu->setForeColor(kGroen);
    lblMenu->hide();
    // Timer1 is set up with 500 ms; Form_Load enables it.
    Timer1 = new ui::Timer(this, 500, true, [this] { Timer1_Timer(); });
    Form_Load();
}

void frmRaadwoord7::maakMenu() {
    QMenu* menu = addMenu(QStringLiteral("Menu : RAADWOORD gebruiken"));
    QMenu* nieuw = menu->addMenu(QStringLiteral("Nieuw woord"));
    mnuNieuw = nieuw->menuAction();
    mnuNiveau1 = addMenuItem(nieuw, QStringLiteral("niveau 1 = met 7 of 8 letters"),
                             [this] { mnuNiveau_Click(1); });
    mnuNiveau2 = addMenuItem(nieuw, QStringLiteral("niveau 2 = met 9 of 10 letters"),
                             [this] { mnuNiveau_Click(2); });
    mnuNiveau3 = addMenuItem(nieuw, QStringLiteral("niveau 3 = met 11 of 12 letters"),
                             [this] { mnuNiveau_Click(3); });
    // The entry does nothing and is disabled on this screen.
    mnuOpnieuw = addMenuItem(menu, QStringLiteral("Opnieuw beginnen"), [] {});
    mnuOpnieuw->setEnabled(false);
    const games::MenuEinde einde = games::voegMenuEindeToe(
        *this, menu, [this] { mnuMuziek_Click(); }, [this] { mnuSluiten_Click(); });
    mnuMuziek = einde.muziek;
    mnuSluiten = einde.sluiten;
}

void frmRaadwoord7::Form_Load() {
    imgGalgje->loadPicture(media::beeldPath(services_.paths, QStringLiteral("Galgje11.jpg")));
    imgGalgje->show();
    lblMenu->setCaption(QStringLiteral("Maak je keuze bij 'Nieuw woord' in het menu."));
    lblMenu->show();
    Timer1->setEnabled(true);
}

void frmRaadwoord7::Timer1_Timer() {
    // Each tick picks the next colour from the current one, between kGeel and kGroen.
    lblMenu->setForeColor(games::blinkColor(lblMenu->foreColor(), kGeel, kGroen));
}

void frmRaadwoord7::mnuNiveau_Click(int niveau) {
    // The visit is handed on before unload, so the shared_ptr keeps it alive for the level screen.
    toonNiveau(services_, niveau, bezoek_);
    unload();
}

void frmRaadwoord7::mnuMuziek_Click() {
    services_.menu.muziekAanUit();
}

void frmRaadwoord7::mnuSluiten_Click() {
    // Level screens left behind "Hoogste scores" end with the game, their points checked first.
    sluitNiveaus(*bezoek_);
    services_.menu.showMenu();
    unload();
}

frmRaadwoord7* toonKiezer(const games::Services& services, std::shared_ptr<Bezoek> bezoek) {
    // The chooser is shown at once, and the caller also receives a pointer to it.
    auto* kiezer = new frmRaadwoord7(services, std::move(bezoek));
    kiezer->showScreen();
    return kiezer;
}

}  // namespace game7
