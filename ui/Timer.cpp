/*
 * A precise QTimer whose interval is clamped to [0, kMaxInterval] and which runs only while it is
 * enabled with an interval above zero. The setters change that state and update() brings the
 * QTimer into line.
 */
#include "ui/Timer.h"

#include <algorithm>

namespace ui {

Timer::Timer(QObject* parent, int intervalMs, bool enabled, std::function<void()> onTick)
    : QObject(parent),
      interval_(std::clamp(intervalMs, 0, kMaxInterval)),
      enabled_(enabled),
      onTick_(std::move(onTick)) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (onTick_) onTick_();
    });
    update();
}

void Timer::setInterval(int ms) {
    ms = std::clamp(ms, 0, kMaxInterval);
    // A new interval, or a running state out of step, restarts the count.
    if (ms == interval_ && timer_.isActive() == (enabled_ && ms > 0)) return;
    interval_ = ms;
    update();
}

void Timer::setEnabled(bool enabled) {
    if (enabled == enabled_) return;  // enabling a running timer does not restart its count
    enabled_ = enabled;
    update();
}

void Timer::update() {
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
    else
        timer_.stop();
}

}  // namespace ui
