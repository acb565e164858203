/*
 * Calls a handler on pointer movement over a widget through an event filter. The filter is
 * parented to that widget, so it is deleted with it.
 */
#include "ui/Events.h"

#include <QEvent>
#include <QWidget>

namespace ui {
namespace {

class MouseMoveFilter : public QObject {
public:
    MouseMoveFilter(QWidget* control, std::function<void()> handler)
        : QObject(control), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        // Entering the control also counts as a move. Returning false still delivers the event to
        // the control.
        if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) handler_();
        return false;
    }

private:
    std::function<void()> handler_;
};

}  // namespace

void onMouseMove(QWidget* control, std::function<void()> handler) {
    // Without mouse tracking, moves arrive only while a button is held.
    control->setMouseTracking(true);
    control->installEventFilter(new MouseMoveFilter(control, std::move(handler)));
}

}  // namespace ui
