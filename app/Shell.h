#pragma once

#include <QPointer>
#include <QString>
#include <functional>

#include "app/frmMenu.h"
#include "games/common/MainMenu.h"
#include "games/common/Services.h"

namespace ui {
class Screen;
}

namespace app {

// Holds the one main menu and creates every other screen. Screens reach the menu through
// the services it hands out, in which it stands as the menu itself.
class Shell : public games::MainMenu {
public:
    Shell(ui::Dialogs& dialogs, media::SoundPlayer& sound, media::MusicPlayer& music,
          ui::Random& random, const media::Paths& paths, media::Spraak& spraak);
    // Without reading aloud.
    Shell(ui::Dialogs& dialogs, media::SoundPlayer& sound, media::MusicPlayer& music,
          ui::Random& random, const media::Paths& paths);
    ~Shell() override;
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    const games::Services& services() const { return services_; }

    // The one menu: created (and loaded) on the first call, the same one afterwards.
    frmMenu& createMenu();
    frmMenu* menu() const { return menu_; }

    void showMenu() override;
    QString playerName() const override;
    void muziekAanUit() override;

    // Create screen N and show it (none for a number that is no game).
    ui::Screen* openGame(int n);  // game 7: its level chooser
    ui::Screen* openHelp(int n);

    // Closes every screen, stops the music and leaves the event loop with exit code 0.
    void endProgram();
    // Replaces the last step, leaving the event loop (tests).
    void setEndAction(std::function<void()> action) { endAction_ = std::move(action); }

private:
    media::GeenSpraak geenSpraak_;
    games::Services services_;
    QPointer<frmMenu> menu_;
    std::function<void()> endAction_;
};

}  // namespace app
