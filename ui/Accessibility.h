#pragma once

#include <QString>

class QWidget;

// What a screen reader finds on the program's own controls. Every screen is a window named by
// its title; a picture or label that is clicked like a button is, for the reader, a button
// with a name and a press action.
namespace ui {

// Idempotent; every screen calls it when it is made.
void installAccessibility();

// Marks a clickable picture or label (one with a clicked() signal) as a button named `name`.
// Its press action clicks it, as the mouse would, when it is shown and enabled.
void actAsButton(QWidget* control, const QString& name);

}  // namespace ui
