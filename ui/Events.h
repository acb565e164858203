#pragma once

#include <functional>

class QWidget;

namespace ui {

// Calls the handler whenever the pointer moves over the control.
void onMouseMove(QWidget* control, std::function<void()> handler);

}  // namespace ui
