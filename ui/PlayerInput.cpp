/*
 * Tells a player's deliberate acts (buttons, keys, shortcuts, wheel, context menu, touch) apart
 * from every other event; Screen's event filter drops these on a screen that no longer takes
 * input.
 */
#include "ui/PlayerInput.h"

namespace ui {

bool isPlayerInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
    }
}

}  // namespace ui
