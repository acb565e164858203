#pragma once

namespace app {

class Shell;

// With RAADWOORD_SELFTEST=1 in the environment the program walks itself through the menu,
// game 1 and the farewell, reporting each step on stdout; otherwise this does nothing.
// RAADWOORD_SELFTEST_SOUND=1 walks a fixed way for listening to its sound instead;
// RAADWOORD_SELFTEST_DESKTOP=1 one through boxes and screens as a desktop shows them.
void startSelfTestIfAsked(Shell& shell);

}  // namespace app
