#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace ui {

// A timer control: ticks every interval ms while enabled; interval 0 stops it.
class Timer : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxInterval = 65535;

    Timer(QObject* parent, int intervalMs, bool enabled, std::function<void()> onTick);

    void setInterval(int ms);  // kept within 0 .. 65535
    int interval() const { return interval_; }
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // Whether ticks are actually coming.
    bool isRunning() const { return timer_.isActive(); }

private:
    void update();

    QTimer timer_;
    int interval_;
    bool enabled_;
    std::function<void()> onTick_;
};

}  // namespace ui
