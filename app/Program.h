#pragma once

#include <functional>

namespace media {
class Paths;
}

namespace app {

class Shell;

// Runs the program in the QApplication made by the caller: the splash, the menu, the games,
// until the farewell ends the event loop; returns the exit code. `started` is called once
// the splash is on its way, with the shell that creates every screen.
int runProgram(const media::Paths& paths, const std::function<void(Shell&)>& started = {});

}  // namespace app
