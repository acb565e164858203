#pragma once

#include <QString>

namespace ui {

inline const QString kProgramTitle = QStringLiteral("Raadwoord");

enum class MsgButtons { Ok, YesNo };
enum class MsgIcon { None = 0, Critical = 16, Exclamation = 48, Information = 64 };
enum MsgResult { vbOK = 1, vbYes = 6, vbNo = 7 };

struct MessageBox {
    QString text;  // lines separated by CR LF
    QString title;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
};

// The modal message box and input box.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Returns vbOK, vbYes or vbNo. A box without a title carries the program's title.
    int msgBox(const QString& text, MsgButtons buttons = MsgButtons::Ok,
               MsgIcon icon = MsgIcon::None, const QString& title = {}) {
        return show(MessageBox{text, title.isEmpty() ? kProgramTitle : title, buttons, icon});
    }
    // Returns the text typed, or the empty text on Annuleren.
    virtual QString inputBox(const QString& prompt, const QString& title) = 0;

protected:
    virtual int show(const MessageBox& box) = 0;
};

}  // namespace ui
