#include "app/Program.h"

#include <QApplication>
#include <QPixmapCache>
#include <QPointer>
#include <QThreadPool>

#include "app/Shell.h"
#include "app/VoorlezenKeuze.h"
#include "app/frmIntro.h"
#include "media/FluidMusicPlayer.h"
#include "media/LateServices.h"
#include "media/Paths.h"
#include "media/SdlSoundPlayer.h"
#include "media/SpraakSpeler.h"
#include "ui/Desktop.h"
#include "ui/FirstPaint.h"
#include "ui/QtDialogs.h"
#include "ui/Random.h"
#include "ui/Screen.h"

namespace app {

int runProgram(const media::Paths& paths, const std::function<void(Shell&)>& started) {
    // Also the windows' X11 class, which the desktop entry's StartupWMClass names.
    QApplication::setApplicationName(QStringLiteral("Raadwoord"));
    ui::presentToDesktop(ui::appId());
    // Only the farewell screen ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt scales and converts large pictures on pooled threads; let them go soon after.
    QThreadPool::globalInstance()->setExpiryTimeout(2000);
    // Qt's default 10 MB of cached pixmaps would keep every closed screen's button faces.
    QPixmapCache::setCacheLimit(2048);

    ui::QtDialogs dialogs;
    // The sound device and the soundfont are set up once the splash is on the screen.
    media::LateSoundPlayer effects([] { return std::make_unique<media::SdlSoundPlayer>(); });
    // Reading aloud is heard through the effects' own output; every effect first silences it.
    media::SpraakSpeler sound(effects);
    media::LateMusicPlayer music([] { return std::make_unique<media::FluidMusicPlayer>(); });
    ui::StdRandom random;
    Shell shell(dialogs, sound, music, random, paths, sound);
    startVoorlezen(sound, QCoreApplication::arguments());

    auto* intro = new frmIntro(shell);
    intro->showSplash();
    ui::afterFirstPaint(intro, [&effects, &music] {
        effects.start();
        music.start();
    });
    if (started) started(shell);

    const int exitCode = QApplication::exec();
    // Screens still standing go before the services they use.
    QList<QPointer<ui::Screen>> screens;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* screen = qobject_cast<ui::Screen*>(w)) screens << screen;
    }
    for (const QPointer<ui::Screen>& screen : screens) delete screen.data();
    return exitCode;
}

}  // namespace app
