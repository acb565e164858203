#pragma once

#include <deque>
#include <functional>

// Keys typed on the real keyboard, handled one at a time and in the order typed. A key that
// arrives while another is being handled, or while a hold lasts (events let run while pictures
// load), waits until that is over: it is never lost, never handled twice, and never handled in
// the middle of another. Keys typed while a sound plays never get here: they are dropped whole
// (SoundEffect.h).
namespace games {

class KeyQueue {
public:
    explicit KeyQueue(std::function<void(int keyAscii)> handle);
    KeyQueue(const KeyQueue&) = delete;
    KeyQueue& operator=(const KeyQueue&) = delete;

    // Handles the key now, or as soon as nothing holds the queue.
    void press(int keyAscii);

    // While a hold lives, typed keys wait; they are handled, in order, when the last hold ends.
    class Hold {
    public:
        explicit Hold(KeyQueue& queue);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        KeyQueue& queue_;
    };

    bool busy() const { return holds_ > 0; }
    int waiting() const { return static_cast<int>(waiting_.size()); }

private:
    void handleWaiting();

    std::function<void(int)> handle_;
    std::deque<int> waiting_;
    int holds_ = 0;
};

}  // namespace games
