#pragma once

#include <QAction>
#include <QMenu>
#include <functional>

#include "ui/Screen.h"

namespace games {

// Every game's menu ends alike: "Muziek aan / uit", then "Afsluiten", each after a separator.
struct MenuEinde {
    QAction* muziek = nullptr;
    QAction* sluiten = nullptr;
};

MenuEinde voegMenuEindeToe(ui::Screen& scherm, QMenu* menu, std::function<void()> muziek,
                           std::function<void()> sluiten);

}  // namespace games
