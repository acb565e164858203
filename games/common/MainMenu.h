#pragma once

#include <QString>

namespace games {

// What the one main menu offers the screens it opens.
class MainMenu {
public:
    virtual ~MainMenu() = default;
    // Makes the menu visible again, as it was left.
    virtual void showMenu() = 0;
    // The name typed before games 6 and 7.
    virtual QString playerName() const = 0;
    // Music on / off on the menu's one player.
    virtual void muziekAanUit() = 0;
};

}  // namespace games
