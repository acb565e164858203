#pragma once

#include <QIcon>
#include <QString>

// How a program of the suite presents itself to today's desktops: the name a dock and a
// Wayland compositor know it by, the icon on every window, and Qt's own texts in Dutch.
namespace ui {

// The name of the game's desktop entry and of the icon both programs wear.
QString appId();

// Names the program after its desktop entry (without ".desktop"), so a dock groups its windows
// with the launcher, gives every window the program's icon and loads Qt's Dutch texts.
// Whatever is missing (no icon installed, no translations) is done without.
void presentToDesktop(const QString& desktopEntry);

// The program's icon in every size found: first in the icon folders of the prefix the program
// was installed into (or built in), then in the desktop's icon theme. Null when none has it.
QIcon programIcon(const QString& programDir);

// Loads Qt's own Dutch texts for its standard dialogs and menus, if installed.
bool loadQtDutch();

// Whether the windows go to a Wayland compositor, which does not let a program place its
// windows nor tells it when one was minimised.
bool onWayland();

}  // namespace ui
