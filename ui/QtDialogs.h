#pragma once

#include "ui/Dialogs.h"

namespace ui {

// The real boxes, with Dutch buttons.
class QtDialogs : public Dialogs {
public:
    QString inputBox(const QString& prompt, const QString& title) override;

protected:
    int show(const MessageBox& box) override;
};

}  // namespace ui
