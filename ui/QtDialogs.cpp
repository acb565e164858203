#include "ui/QtDialogs.h"

#include <QApplication>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <algorithm>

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

// A window manager writes the title in a letter of its own, often larger and bold, beside its
// buttons; a box only as wide as its text would show the title cut short. Room for the whole
// title, as far as the screen allows.
int titleWidth(const QWidget* box, const QString& title) {
    QFont font = box->font();
    font.setBold(true);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 1.25);
    else
        font.setPixelSize(font.pixelSize() * 5 / 4);
    const QFontMetrics metrics(font);
    // The close, maximise and minimise buttons, the window's icon and the edges.
    const int buttons = 6 * metrics.height();
    int width = metrics.horizontalAdvance(title.trimmed()) + buttons;
    if (const QScreen* screen = box->screen())
        width = std::min(width, screen->availableGeometry().width() * 9 / 10);
    return width;
}

// A message box sets its own fixed size from its layout; a spacer across the layout is the
// one way to make it wider.
void widenForTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    const QMargins margins = grid->contentsMargins();
    const int wanted = titleWidth(&box, box.windowTitle()) - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

int QtDialogs::show(const MessageBox& box) {
    QMessageBox mb(qtIcon(box.icon), box.title, displayText(box.text), QMessageBox::NoButton,
                   QApplication::activeWindow());
    mb.setTextFormat(Qt::PlainText);
    widenForTitle(mb);
    if (box.buttons == MsgButtons::YesNo) {
        QPushButton* yes = mb.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
        QPushButton* no = mb.addButton(QStringLiteral("Nee"), QMessageBox::NoRole);
        mb.setDefaultButton(yesNoDefault_ == YesNoDefault::No ? no : yes);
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
    // The dialog takes its size from its layout alone, so the room goes to its prompt.
    if (auto* label = dialog.findChild<QLabel*>()) {
        const QMargins margins = dialog.layout() ? dialog.layout()->contentsMargins() : QMargins();
        label->setMinimumWidth(titleWidth(&dialog, title) - margins.left() - margins.right());
    }
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.textValue();
}

}  // namespace ui
