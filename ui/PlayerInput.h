#pragma once

#include <QEvent>

namespace ui {

// What a player does with the mouse and the keyboard, as opposed to what the program does.
// Moving the pointer is not counted: it chooses nothing.
bool isPlayerInput(QEvent::Type type);

}  // namespace ui
