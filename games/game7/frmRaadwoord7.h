#pragma once

#include <QAction>
#include <memory>

#include "games/common/Services.h"
#include "games/game7/Bezoek.h"
#include "ui/Controls.h"
#include "ui/Image.h"
#include "ui/Screen.h"
#include "ui/Timer.h"

namespace game7 {

// The level chooser of game 7: a picture, a blinking prompt and a menu of three levels.
class frmRaadwoord7 : public ui::Screen {
    Q_OBJECT
public:
    // Without `bezoek` a new visit of game 7 begins: opened from the main menu or its help.
    explicit frmRaadwoord7(const games::Services& services, std::shared_ptr<Bezoek> bezoek = {});

    const std::shared_ptr<Bezoek>& bezoek() const { return bezoek_; }

    void Timer1_Timer();
    void mnuNiveau_Click(int niveau);
    void mnuMuziek_Click();
    void mnuSluiten_Click();

    QAction* mnuNieuw = nullptr;
    QAction* mnuNiveau1 = nullptr;
    QAction* mnuNiveau2 = nullptr;
    QAction* mnuNiveau3 = nullptr;
    QAction* mnuOpnieuw = nullptr;
    QAction* mnuMuziek = nullptr;
    QAction* mnuSluiten = nullptr;

    ui::Image* imgGalgje = nullptr;
    ui::Label* lblMenu = nullptr;
    ui::Timer* Timer1 = nullptr;

private:
    void maakMenu();
    void Form_Load();

    games::Services services_;
    std::shared_ptr<Bezoek> bezoek_;
};

// Opens a fresh chooser within the visit.
frmRaadwoord7* toonKiezer(const games::Services& services, std::shared_ptr<Bezoek> bezoek = {});

}  // namespace game7
