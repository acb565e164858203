#include "app/frmIntro.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/Shell.h"
#include "app/frmMenu.h"
#include "ui/Twips.h"

#ifdef RAADWOORD_HAS_LOGO
#include "resources/logo/VelmoLogo.h"
#endif

namespace app {
namespace {

const QColor kGrijs(0xE0, 0xE0, 0xE0);
const QColor kRood(0xFF, 0x00, 0x00);
const QColor kBlauw(0x00, 0x00, 0xFF);

ui::Label* maakLabel(QWidget* parent, const QString& caption, const QRect& twips,
                     const ui::FontSpec& font, QColor kleur, bool centered) {
    auto* label = new ui::Label(parent, caption);
    ui::setTwips(label, twips);
    ui::setFont(label, font);
    label->setForeColor(kleur);
    label->setCentered(centered);
    return label;
}

}  // namespace

frmIntro::frmIntro(Shell& shell) : ui::Screen(QString(), kGrijs), shell_(shell) {
    setDesignSize(kWidthTwips, kHeightTwips);
    // No title, no buttons in the frame, no place in the task bar.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);

    FrameIntro = new ui::Frame(canvas(), QString(), kGrijs);
    ui::setTwips(FrameIntro, 120, 60, 6855, 5235);

    imgVelmo = new ui::Image(FrameIntro, true);
    ui::setTwips(imgVelmo, 120, 240, 3240, 2220);
#ifdef RAADWOORD_HAS_LOGO
    imgVelmo->setPicture(resources::velmoLogo().toImage());
#endif

    const ui::FontSpec naam{QStringLiteral("Arial"), 32.25, true};
    Label1 =
        maakLabel(FrameIntro, QStringLiteral("Raad -"), {3480, 360, 3255, 840}, naam, kRood, true);
    Label3 =
        maakLabel(FrameIntro, QStringLiteral("woord"), {3480, 1200, 3255, 840}, naam, kRood, true);
    lblVersion = maakLabel(FrameIntro, QStringLiteral("Versie 1.0"), {4320, 2160, 1680, 300},
                           {QStringLiteral("Arial"), 12, true}, kBlauw, false);
    lblIntro3 = maakLabel(
        FrameIntro,
        QStringLiteral("KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP \"INFO VELMO\" VOOR "
                       "MEER UITLEG."),
        {360, 2880, 6135, 540}, {QStringLiteral("Arial"), 9.75, true}, kBlauw, true);
    lblDank =
        maakLabel(FrameIntro,
                  QStringLiteral("Dank je wel aan alle kinderen die Raadwoord mee hebben "
                                 "uitgeprobeerd !"),
                  {360, 4200, 6135, 540}, {QStringLiteral("Arial"), 9.75, true}, kRood, false);

    Timer1 = new ui::Timer(this, 3000, true, [this] { Timer1_Timer(); });
}

void frmIntro::showSplash() {
    const QSize size(kWidthTwips / ui::kTwipsPerPixel, kHeightTwips / ui::kTwipsPerPixel);
    setFixedSize(size);
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        QRect area(QPoint(), size);
        area.moveCenter(s->availableGeometry().center());
        move(area.topLeft());
    }
    show();
}

void frmIntro::Timer1_Timer() {
    shell_.createMenu().showScreen();
    unload();
}

}  // namespace app
