#pragma once

#include <QInputDialog>
#include <QMessageBox>
#include <memory>

#include "ui/Dialogs.h"

namespace ui {

// The real boxes, with Dutch buttons. Over a screen of the games they read in a letter that
// grows with the screen as the games' own texts do; elsewhere in the desktop's own.
class QtDialogs : public Dialogs {
public:
    // The button Return presses in a Ja/Nee box. A program whose every question would throw
    // work away on "Ja" (the list editor) takes "Nee", so a hasty key keeps the work.
    enum class YesNoDefault { Yes, No };
    explicit QtDialogs(YesNoDefault yesNoDefault = YesNoDefault::Yes)
        : yesNoDefault_(yesNoDefault) {}

    QString inputBox(const QString& prompt, const QString& title) override;

    // The boxes as they are shown over the window `over` (tests measure them).
    static std::unique_ptr<QMessageBox> makeMessageBox(const MessageBox& box, QWidget* over,
                                                       bool noByDefault = false);
    static std::unique_ptr<QInputDialog> makeInputBox(const QString& prompt, const QString& title,
                                                      QWidget* over);
    // The letter of a box over a game's screen: Arial at kPoints at the screen's scale, never
    // smaller than the desktop's own.
    static constexpr double kPoints = 12;

protected:
    int show(const MessageBox& box) override;

private:
    YesNoDefault yesNoDefault_;
};

}  // namespace ui
