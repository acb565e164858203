#pragma once

#include "ui/Dialogs.h"

namespace ui {

// The real boxes, with Dutch buttons.
class QtDialogs : public Dialogs {
public:
    // The button Return presses in a Ja/Nee box. A program whose every question would throw
    // work away on "Ja" (the list editor) takes "Nee", so a hasty key keeps the work.
    enum class YesNoDefault { Yes, No };
    explicit QtDialogs(YesNoDefault yesNoDefault = YesNoDefault::Yes)
        : yesNoDefault_(yesNoDefault) {}

    QString inputBox(const QString& prompt, const QString& title) override;

protected:
    int show(const MessageBox& box) override;

private:
    YesNoDefault yesNoDefault_;
};

}  // namespace ui
