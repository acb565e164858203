#include "ui/FirstPaint.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace ui {
namespace {

constexpr int kPollMs = 10;
constexpr int kLongestWaitMs = 500;  // a window that is never exposed must not hold things up

// Waits until the window system has exposed the window, then gives its paint one more turn
// of the event loop to reach the screen.
void waitForExposure(const QPointer<QWidget>& widget, std::function<void()> action, int waitedMs) {
    const bool exposed = widget && widget->windowHandle() && widget->windowHandle()->isExposed();
    if (!widget || exposed || waitedMs >= kLongestWaitMs) {
        QTimer::singleShot(exposed ? kPollMs : 0, std::move(action));
        return;
    }
    QTimer::singleShot(kPollMs, [widget, action = std::move(action), waitedMs]() mutable {
        waitForExposure(widget, std::move(action), waitedMs + kPollMs);
    });
}

}  // namespace

void afterFirstPaint(QWidget* widget, std::function<void()> action) {
    waitForExposure(widget, std::move(action), 0);
}

}  // namespace ui
