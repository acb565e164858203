#pragma once

#include <QAction>

#include "ui/Controls.h"
#include "ui/Screen.h"

namespace games {
struct Services;
}

namespace app {

// Stands in for a game that is not there yet: its title, one line and the game's menu.
class frmVoorlopig : public ui::Screen {
    Q_OBJECT
public:
    frmVoorlopig(const games::Services& services, int n);

    int nummer() const { return nummer_; }

    ui::Label* lblUitleg;
    QAction* mnuMuziek;
    QAction* mnuAfsluiten;

private:
    void mnuAfsluiten_Click();

    const games::Services& services_;
    int nummer_;
};

}  // namespace app
