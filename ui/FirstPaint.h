#pragma once

#include <functional>

class QWidget;

namespace ui {

// Runs `action` once, as soon as the widget's window is exposed and painted (a turn of the
// event loop after the window system shows it, or after half a second at most). Work that can wait
// goes here, so the first window appears at once.
void afterFirstPaint(QWidget* widget, std::function<void()> action);

}  // namespace ui
