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
#include <cmath>

#include "ui/Screen.h"
#include "ui/Twips.h"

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

// Over a game's screen a box speaks to a child beside texts of 10 to 36 points: in the desktop's
// 9 points it would be the smallest print there.
void scaleFont(QWidget* box, const QWidget* over) {
    const auto* screen = over ? qobject_cast<const Screen*>(over->window()) : nullptr;
    if (!screen) return;
    const int desktop = QFontInfo(QApplication::font(box)).pixelSize();
    const double pixels = QtDialogs::kPoints * 20.0 * screen->scale() / kTwipsPerPixel;
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(std::max(desktop, static_cast<int>(std::lround(pixels))));
    box->setFont(font);
}

// The widest a message box lays its text out: Qt's own limit, which follows the screen the box
// will show on, that of the window it covers.
int widestBox(const QWidget* box, const QWidget* over) {
    const QScreen* screen = over ? over->screen() : box->screen();
    if (!screen) return 1000;
    const int width = screen->availableGeometry().width();
    return width <= 1024 ? width : std::min(width - 480, 1000);
}

// A window manager writes the title in a letter of its own, often larger and bold, beside its
// buttons; a box only as wide as its text would show the title cut short. Room for the whole
// title, as far as the screen allows.
int titleWidth(const QWidget* box, const QString& title) {
    QFont font = QApplication::font(box);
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

// Lines of text as long as a child reads easily; Qt would wrap a large letter into a tall column.
int lineWidth(const QWidget* box) {
    return QFontMetrics(box->font()).averageCharWidth() * 56;
}

// A message box sets its own fixed size from its layout; a spacer across the layout is the
// one way to make it wider: wide enough for the title and for lines of a readable length.
void widen(QMessageBox& box, const QWidget* over) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    const QMargins margins = grid->contentsMargins();
    const int wanted = std::min(std::max(titleWidth(&box, box.windowTitle()), lineWidth(&box)),
                                widestBox(&box, over)) -
                       margins.left() - margins.right();
    grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

std::unique_ptr<QMessageBox> QtDialogs::makeMessageBox(const MessageBox& box, QWidget* over,
                                                       bool noByDefault) {
    auto mb = std::make_unique<QMessageBox>(qtIcon(box.icon), box.title, displayText(box.text),
                                            QMessageBox::NoButton, over);
    mb->setTextFormat(Qt::PlainText);
    scaleFont(mb.get(), over);
    widen(*mb, over);
    if (box.buttons == MsgButtons::YesNo) {
        QPushButton* yes = mb->addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
        QPushButton* no = mb->addButton(QStringLiteral("Nee"), QMessageBox::NoRole);
        mb->setDefaultButton(noByDefault ? no : yes);
    } else {
        mb->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    }
    return mb;
}

int QtDialogs::show(const MessageBox& box) {
    const std::unique_ptr<QMessageBox> mb =
        makeMessageBox(box, QApplication::activeWindow(), yesNoDefault_ == YesNoDefault::No);
    mb->exec();
    if (box.buttons == MsgButtons::YesNo)
        return mb->buttonRole(mb->clickedButton()) == QMessageBox::YesRole ? vbYes : vbNo;
    return vbOK;
}

std::unique_ptr<QInputDialog> QtDialogs::makeInputBox(const QString& prompt, const QString& title,
                                                      QWidget* over) {
    auto dialog = std::make_unique<QInputDialog>(over);
    dialog->setWindowTitle(title);
    dialog->setLabelText(displayText(prompt));
    dialog->setTextValue(QString());
    dialog->setOkButtonText(QStringLiteral("OK"));
    dialog->setCancelButtonText(QStringLiteral("Annuleren"));
    scaleFont(dialog.get(), over);
    // The dialog takes its size from its layout alone, so the room goes to its prompt.
    if (auto* label = dialog->findChild<QLabel*>()) {
        const QMargins margins =
            dialog->layout() ? dialog->layout()->contentsMargins() : QMargins();
        label->setMinimumWidth(titleWidth(dialog.get(), title) - margins.left() - margins.right());
    }
    return dialog;
}

QString QtDialogs::inputBox(const QString& prompt, const QString& title) {
    const std::unique_ptr<QInputDialog> dialog =
        makeInputBox(prompt, title, QApplication::activeWindow());
    if (dialog->exec() != QDialog::Accepted) return {};
    return dialog->textValue();
}

}  // namespace ui
