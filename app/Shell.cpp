#include "app/Shell.h"

#include <QApplication>

#include "app/frmHelp.h"
#include "app/frmMenu.h"
#include "app/frmVoorlopig.h"
#include "media/Muziek.h"
#include "ui/Screen.h"

#ifdef RAADWOORD_HAS_GAME1
#include "games/game1/frmRaadwoord1.h"
#endif
#ifdef RAADWOORD_HAS_GAME2
#include "games/game2/frmRaadwoord2.h"
#endif
#ifdef RAADWOORD_HAS_GAME3
#include "games/game3/frmRaadwoord3.h"
#endif
#ifdef RAADWOORD_HAS_GAME4
#include "games/game4/frmRaadwoord4.h"
#endif
#ifdef RAADWOORD_HAS_GAME5
#include "games/game5/frmRaadwoord5.h"
#endif
#ifdef RAADWOORD_HAS_GAME6
#include "games/game6/frmRaadwoord6.h"
#endif
#ifdef RAADWOORD_HAS_GAME7
#include "games/game7/frmRaadwoord7.h"
#endif

namespace app {

Shell::Shell(ui::Dialogs& dialogs, media::SoundPlayer& sound, media::MusicPlayer& music,
             ui::Random& random, const media::Paths& paths)
    : services_{dialogs, sound, music, random, paths, *this} {}

Shell::~Shell() {
    delete menu_;
}

frmMenu& Shell::createMenu() {
    if (!menu_) menu_ = new frmMenu(*this);
    return *menu_;
}

void Shell::showMenu() {
    if (menu_) menu_->showScreen();
}

QString Shell::playerName() const {
    return menu_ ? menu_->lblNaam->caption() : frmMenu::kBeginNaam;
}

void Shell::muziekAanUit() {
    media::MuziekAanUit(services_.music);
}

ui::Screen* Shell::openGame(int n) {
    ui::Screen* screen = nullptr;
#ifdef RAADWOORD_HAS_GAME1
    if (n == 1) screen = new game1::frmRaadwoord1(services_);
#endif
#ifdef RAADWOORD_HAS_GAME2
    if (n == 2) screen = new game2::frmRaadwoord2(services_);
#endif
#ifdef RAADWOORD_HAS_GAME3
    if (n == 3) screen = new game3::frmRaadwoord3(services_);
#endif
#ifdef RAADWOORD_HAS_GAME4
    if (n == 4) screen = new game4::frmRaadwoord4(services_);
#endif
#ifdef RAADWOORD_HAS_GAME5
    if (n == 5) screen = new game5::frmRaadwoord5(services_);
#endif
#ifdef RAADWOORD_HAS_GAME6
    if (n == 6) screen = new game6::frmRaadwoord6(services_);
#endif
#ifdef RAADWOORD_HAS_GAME7
    if (n == 7) screen = new game7::frmRaadwoord7(services_);  // the level chooser
#endif
    if (!screen) screen = new frmVoorlopig(services_, n);
    screen->showScreen();
    return screen;
}

ui::Screen* Shell::openHelp(int n) {
    auto* screen = new frmHelp(*this, n);
    screen->showScreen();
    return screen;
}

void Shell::endProgram() {
    services_.music.stop();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* screen = qobject_cast<ui::Screen*>(w)) screen->unload();
    }
    if (endAction_) {
        endAction_();
        return;
    }
    // exit() rather than quit(): quit() asks every window to close, and screens without a
    // close box refuse.
    QCoreApplication::exit(0);
}

}  // namespace app
