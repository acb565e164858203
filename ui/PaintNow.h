#pragma once

namespace ui {

// Puts on the screen, at once, every change still waiting to be painted in any visible
// window. For use before the program blocks (a sound played to its end): until the event
// loop runs again, a change made just before would otherwise stay unseen.
void paintPendingNow();

}  // namespace ui
