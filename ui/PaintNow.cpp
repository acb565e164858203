#include "ui/PaintNow.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace ui {

void paintPendingNow() {
    // A control shown, moved or resized asks for its layout and its painting through posted
    // events; repaint() alone would paint the window without them. Only these kinds are
    // delivered here, so no click, key or queued call runs inside the caller's handler.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && !window->isMinimized()) window->repaint();
}

}  // namespace ui
