#include "app/frmEinde.h"

#include <QPainter>
#include <QRegularExpression>

#include "app/Shell.h"
#include "media/Paths.h"
#include "ui/Twips.h"

namespace app {
namespace {

const QColor kDonkerblauw(0x00, 0x00, 0x80);

// Qt wraps a long run of blanks onto the line before it, so the runs are drawn as the line
// breaks they were meant to be; the caption itself keeps them.
class AfscheidLabel : public ui::Label {
public:
    using ui::Label::Label;

protected:
    void paintEvent(QPaintEvent*) override {
        static const QRegularExpression kRun(QStringLiteral(" {2,}"));
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   caption().replace(kRun, QStringLiteral("\n")));
    }
};

}  // namespace

frmEinde::frmEinde(Shell& shell, int wachttijd)
    : ui::Screen(QStringLiteral("   RAADWOORD"), QColor(0xFF, 0xE0, 0xC0)), shell_(shell) {
    imgGalgje = new ui::Image(canvas(), true, true);
    ui::setTwips(imgGalgje, 3120, 0, 6375, 6015);

    Label2 = new ui::Label(canvas(), QStringLiteral("Bedankt. "));
    ui::setFont(Label2, {QStringLiteral("Arial"), 15.75, true});
    Label2->setForeColor(kDonkerblauw);
    ui::setTwips(Label2, 3960, 6120, 4815, 420);

    Label1 = new AfscheidLabel(canvas(), kAfscheid);
    ui::setFont(Label1, {QStringLiteral("Arial"), 15.75, true});
    Label1->setForeColor(kDonkerblauw);
    // Deeper than the classic 1455, which cuts off the descenders of the last line once
    // the font is scaled.
    ui::setTwips(Label1, 3960, 6600, 4815, 1710);

    // Created just before it is shown, so the wait counts from the showing.
    Timer1 = new ui::Timer(this, wachttijd, true, [this] { Timer1_Timer(); });
    Form_Load();
}

void frmEinde::Form_Load() {
    imgGalgje->loadPicture(
        media::beeldPath(shell_.services().paths, QStringLiteral("Galgje1.jpg")));
}

void frmEinde::Timer1_Timer() {
    Timer1->setEnabled(false);
    shell_.endProgram();
}

}  // namespace app
