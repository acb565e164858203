#include "ui/QtDialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace ui {
namespace {

QString displayText(const QString& text) {
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return shown;
}

QMessageBox::Icon qtIcon(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Critical:
            return QMessageBox::Critical;
        case MsgIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgIcon::Information:
            return QMessageBox::Information;
        case MsgIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

int QtDialogs::show(const MessageBox& box) {
    QMessageBox mb(qtIcon(box.icon), box.title, displayText(box.text), QMessageBox::NoButton,
                   QApplication::activeWindow());
    mb.setTextFormat(Qt::PlainText);
    if (box.buttons == MsgButtons::YesNo) {
        QPushButton* yes = mb.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
        mb.addButton(QStringLiteral("Nee"), QMessageBox::NoRole);
        mb.setDefaultButton(yes);
        mb.exec();
        return mb.clickedButton() == yes ? vbYes : vbNo;
    }
    mb.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    mb.exec();
    return vbOK;
}

QString QtDialogs::inputBox(const QString& prompt, const QString& title) {
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(title);
    dialog.setLabelText(displayText(prompt));
    dialog.setTextValue(QString());
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Annuleren"));
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.textValue();
}

}  // namespace ui
