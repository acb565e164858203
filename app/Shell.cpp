/*
 * Creates and tracks the program's screens: the one main menu, the help screens, and each game's
 * first screen through a table of factory functions indexed by game number. Every game gets a
 * services bundle holding references to the shared players, dialogs and random source. It also
 * holds the shell itself as the main menu, and either the given speech service or the shell's own
 * silent one. The menu is held by a QPointer, so it reads as null once the menu widget has been
 * deleted elsewhere.
 */
#include "app/Shell.h"

#include <QApplication>
#include <array>

#include "app/frmHelp.h"
#include "app/frmMenu.h"
#include "games/game1/frmRaadwoord1.h"
#include "games/game2/frmRaadwoord2.h"
#include "games/game3/frmRaadwoord3.h"
#include "games/game4/frmRaadwoord4.h"
#include "games/game5/frmRaadwoord5.h"
#include "games/game6/frmRaadwoord6.h"
#include "games/game7/frmRaadwoord7.h"
#include "media/Muziek.h"
#include "ui/Screen.h"

namespace app {
namespace {

template <class Game>
ui::Screen* make(const games::Services& services) {
    return new Game(services);
}

// Each game's first screen, by number; game 7's is its level chooser.
constexpr std::array<ui::Screen* (*)(const games::Services&), frmMenu::kGames> kGames{
    make<game1::frmRaadwoord1>, make<game2::frmRaadwoord2>, make<game3::frmRaadwoord3>,
    make<game4::frmRaadwoord4>, make<game5::frmRaadwoord5>, make<game6::frmRaadwoord6>,
    make<game7::frmRaadwoord7>};

}  // namespace

Shell::Shell(ui::Dialogs& dialogs, media::SoundPlayer& sound, media::MusicPlayer& music,
             ui::Random& random, const media::Paths& paths, media::Spraak& spraak)
    : services_{dialogs, sound, music, random, paths, *this, spraak} {}

Shell::Shell(ui::Dialogs& dialogs, media::SoundPlayer& sound, media::MusicPlayer& music,
             ui::Random& random, const media::Paths& paths)
    : services_{dialogs, sound, music, random, paths, *this, geenSpraak_} {}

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
    // Only 1 to 7 are games: openGame(3) calls kGames[2], while openGame(0) or openGame(8) returns
    // null and creates nothing.
    if (n < 1 || n > int(kGames.size())) return nullptr;
    ui::Screen* screen = kGames[n - 1](services_);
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
    // Music stops first, then every top-level screen still alive is unloaded, the menu included.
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
