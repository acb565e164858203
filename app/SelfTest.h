#pragma once

namespace app {

class Shell;

// With RAADWOORD_SELFTEST=1 in the environment the program walks itself through the menu,
// game 1 and the farewell, reporting each step on stdout; otherwise this does nothing.
// RAADWOORD_SELFTEST_SOUND=1 walks a fixed way for listening to its sound instead.
void startSelfTestIfAsked(Shell& shell);

}  // namespace app
