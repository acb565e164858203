#include "ui/DropInputMeanwhile.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>

#include "ui/PlayerInput.h"

namespace ui {
namespace {

// Sees every event of the application first while it is installed, and swallows the input.
class Dropper : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override { return isPlayerInput(e->type()); }
};

Dropper* dropper = nullptr;
int depth = 0;

// The window system hands over what it queued, and posted events are delivered, in more than
// one pass: an event read in one pass may be delivered only in the next.
constexpr int kFetchPasses = 3;

void fetchWaitingInput() {
    for (int pass = 0; pass < kFetchPasses; ++pass)
        QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers |
                                        QEventLoop::X11ExcludeTimers);
}

}  // namespace

DropInputMeanwhile::DropInputMeanwhile() {
    if (depth++ > 0 || !QCoreApplication::instance()) return;
    dropper = new Dropper;
    QCoreApplication::instance()->installEventFilter(dropper);
}

DropInputMeanwhile::~DropInputMeanwhile() {
    if (depth > 1 || !dropper) {
        --depth;
        return;
    }
    fetchWaitingInput();
    // Counted down only now: input fetched above is still input made meanwhile.
    --depth;
    QCoreApplication::instance()->removeEventFilter(dropper);
    delete dropper;
    dropper = nullptr;
}

}  // namespace ui
