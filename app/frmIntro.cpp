/*
 * Shows the splash: a framed logo, the product name, a version line and two notes. After three
 * seconds the timer opens the menu through the shell and unloads the splash. showSplash fixes the
 * window at the design size converted to pixels. It centres the window on the primary screen's
 * available area, or on Wayland puts it in a full-screen host window that keeps it in the middle.
 */
#include "app/frmIntro.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>

#include "app/Shell.h"
#include "app/frmMenu.h"
#include "resources/logo/VelmoLogo.h"
#include "ui/Desktop.h"
#include "ui/MaakLabel.h"
#include "ui/Palette.h"
#include "ui/Twips.h"

namespace app {
namespace {

using namespace ui::palet;

const QColor kLichtgrijs(0xE0, 0xE0, 0xE0);

// The grid cell with AlignCenter keeps the splash in the middle of the full-screen host, whatever
// that screen's size.
void showInTheMiddle(ui::Screen* splash, QScreen* s) {
    // Wayland does not let a program place a window: the splash stands in the middle of a
    // see-through full-screen window that lets clicks pass, and goes with it.
    auto* host =
        new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowTransparentForInput);
    // Only the splash itself is painted; the rest of the host stays see-through.
    host->setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QGridLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    // Qt::Widget makes the splash a child inside the host instead of a window of its own, so the
    // layout can place it.
    splash->setParent(host, Qt::Widget);
    layout->addWidget(splash, 0, 0, Qt::AlignCenter);
    // When the splash unloads, the host is deleted with it, so no invisible full-screen window
    // stays behind.
    QObject::connect(splash, &ui::Screen::unloaded, host, &QObject::deleteLater);
    host->setGeometry(s->geometry());
    host->setWindowState(Qt::WindowFullScreen);
    host->show();
}

}  // namespace

frmIntro::frmIntro(Shell& shell) : ui::Screen(QString(), kLichtgrijs), shell_(shell) {
    setDesignSize(kWidthTwips, kHeightTwips);
    // No title, no buttons in the frame, no place in the task bar.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);

    FrameIntro = new ui::Frame(canvas(), QString(), kLichtgrijs);
    ui::setTwips(FrameIntro, 120, 60, 6855, 5235);

    imgVelmo = new ui::Image(FrameIntro, true);
    ui::setTwips(imgVelmo, 120, 240, 3240, 2220);
    imgVelmo->setPicture(resources::velmoLogo().toImage());

    const ui::FontSpec naam{QStringLiteral("Arial"), 32.25, true};
    Label1 = ui::maakLabel(FrameIntro, QStringLiteral("Raad -"), {3480, 360, 3255, 840}, naam,
                           kRood, {Qt::AlignHCenter});
    Label3 = ui::maakLabel(FrameIntro, QStringLiteral("woord"), {3480, 1200, 3255, 840}, naam,
                           kRood, {Qt::AlignHCenter});
    lblVersion = ui::maakLabel(FrameIntro, QStringLiteral("Versie 1.0"), {4320, 2160, 1680, 300},
                               {QStringLiteral("Arial"), 12, true}, kBlauw);
    lblIntro3 = ui::maakLabel(
        FrameIntro,
        QStringLiteral("KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP \"INFO VELMO\" VOOR "
                       "MEER UITLEG."),
        {360, 2880, 6135, 540}, {QStringLiteral("Arial"), 9.75, true}, kBlauw, {Qt::AlignHCenter});
    lblDank = ui::maakLabel(FrameIntro,
                            QStringLiteral("Dank je wel aan alle kinderen die Raadwoord mee hebben "
                                           "uitgeprobeerd !"),
                            {360, 4200, 6135, 540}, {QStringLiteral("Arial"), 9.75, true}, kRood);

    // After 3000 ms Timer1_Timer replaces the splash with the menu; nothing else on this screen
    // reacts to input.
    Timer1 = new ui::Timer(this, 3000, true, [this] { Timer1_Timer(); });
}

void frmIntro::showSplash() {
    // Integer division, so a design size that doesn't divide evenly is rounded down to whole
    // pixels.
    const QSize size(kWidthTwips / ui::kTwipsPerPixel, kHeightTwips / ui::kTwipsPerPixel);
    setFixedSize(size);
    QScreen* s = QGuiApplication::primaryScreen();
    // On Wayland the host window does the showing, so the show() below is skipped.
    if (s && ui::onWayland()) {
        showInTheMiddle(this, s);
        return;
    }
    if (s) {
        QRect area(QPoint(), size);
        // availableGeometry leaves out task bars and docks, so the splash is centred in the usable
        // area.
        area.moveCenter(s->availableGeometry().center());
        move(area.topLeft());
    }
    show();
}

void frmIntro::Timer1_Timer() {
    // The menu is created and shown before the splash goes, so there is always a window on screen.
    shell_.createMenu().showScreen();
    unload();
}

}  // namespace app
