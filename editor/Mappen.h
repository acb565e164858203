#pragma once

#include <QString>

namespace editor {

// The player's own Data folder, where the games look first: Data in the folder the launcher
// starts the games in ($XDG_DATA_HOME/raadwoord, by default ~/.local/share/raadwoord).
QString eigenDataMap();

// The supplied lists: Data beside the editor in the build folder, or in the installed program
// folder.
QString gewoneDataMap();

}  // namespace editor
