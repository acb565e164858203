#pragma once

#include <QString>

namespace app {
class Shell;
}

namespace walk {

// Walks that drive the real program from inside, reporting each step on stdout as
// "walk: <step>", for the tests and benchmarks that start it under a virtual display.

// The menu, game 1 without help, back, "Sluiten", the farewell. With visits > 1, game 1 is
// visited that many times, reporting the resident memory after 20 and 60 visits and the last.
void startWalk(app::Shell& shell, int visits);
// Opens game `game` (and triggers its menu item `start`, when given) and leaves it alone;
// once settled, reports for ten seconds the CPU used and which controls were painted how
// often, then quits.
void startStay(app::Shell& shell, int game, const QString& start);
// A fixed walk for listening from outside, each step with the wall-clock time in ms at which
// it was asked for: the menu with its tune, game 4 after enough silence for the sound device
// to have closed, a key there, "Muziek aan / uit" twice, and the farewell.
void startListen(app::Shell& shell);
// What a family meets on its desktop, as the window system shows it: the splash and where it
// stands, the menu and how it is shown, game 6 with its name question and a message box, back
// to the menu and the farewell, to the program's own end. Every window's icon and the
// program's desktop entry are reported on the way.
void startDesktopWalk(app::Shell& shell);

// Game 1 won with its music off, for hearing what follows the round's sound: the word's last
// letter is reported as "won at <ms>", and the resident memory while the box that follows is
// open. The box is closed after four seconds, and the program ends by the farewell.
void startWinGame1(app::Shell& shell);

}  // namespace walk
