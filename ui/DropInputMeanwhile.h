#pragma once

namespace ui {

// While the program blocks (a sound played to its end), the player's clicks and keys wait in
// the window system's queue; let through afterwards, they would reach a screen that has moved
// on, and a letter chosen in one round would be counted in the next. While one of these lives,
// every click and key is dropped whole, and when the last one ends, the input that waited
// meanwhile is fetched and dropped too: nothing made in the meantime counts anywhere.
// Timers do not tick while the waiting input is fetched.
class DropInputMeanwhile {
public:
    DropInputMeanwhile();
    ~DropInputMeanwhile();
    DropInputMeanwhile(const DropInputMeanwhile&) = delete;
    DropInputMeanwhile& operator=(const DropInputMeanwhile&) = delete;
};

}  // namespace ui
