#pragma once

namespace game2 {

// The train frames stored with the screen (":/game2/trein_rechts1.gif" to "..3.gif"), shown
// until the train first turns. Safe to call more than once.
void registreerTreinBeelden();

}  // namespace game2
