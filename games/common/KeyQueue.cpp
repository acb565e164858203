#include "games/common/KeyQueue.h"

namespace games {

KeyQueue::KeyQueue(std::function<void(int keyAscii)> handle) : handle_(std::move(handle)) {}

void KeyQueue::press(int keyAscii) {
    waiting_.push_back(keyAscii);
    if (!busy()) handleWaiting();
}

void KeyQueue::handleWaiting() {
    // Handling a key counts as a hold, so a key that sneaks in meanwhile joins the line.
    ++holds_;
    while (!waiting_.empty()) {
        const int key = waiting_.front();
        waiting_.pop_front();
        handle_(key);
    }
    --holds_;
}

KeyQueue::Hold::Hold(KeyQueue& queue) : queue_(queue) {
    ++queue_.holds_;
}

KeyQueue::Hold::~Hold() {
    if (--queue_.holds_ == 0 && !queue_.waiting_.empty()) queue_.handleWaiting();
}

}  // namespace games
