#pragma once

#include <QProxyStyle>

// The desktop's style marks the focused button with a faint tint; a teacher working by keyboard
// needs to see at a glance where Return and Space will land. This draws a solid ring instead.
namespace editor {

class FocusRand : public QProxyStyle {
public:
    static const QColor kKleur;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace editor
