#include <QApplication>
#include <QPointer>

#include "app/SelfTest.h"
#include "app/Shell.h"
#include "app/frmIntro.h"
#include "media/FluidMusicPlayer.h"
#include "media/Paths.h"
#include "media/SdlSoundPlayer.h"
#include "ui/QtDialogs.h"
#include "ui/Random.h"
#include "ui/Screen.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Raadwoord"));
    // Only the farewell screen ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    ui::QtDialogs dialogs;
    media::SdlSoundPlayer sound;
    media::FluidMusicPlayer music;
    ui::StdRandom random;
    media::SystemPaths paths;
    app::Shell shell(dialogs, sound, music, random, paths);

    auto* intro = new app::frmIntro(shell);
    intro->showSplash();
    app::startSelfTestIfAsked(shell);

    const int exitCode = QApplication::exec();
    // Screens still standing go before the services they use.
    QList<QPointer<ui::Screen>> screens;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* screen = qobject_cast<ui::Screen*>(w)) screens << screen;
    }
    for (const QPointer<ui::Screen>& screen : screens) delete screen.data();
    return exitCode;
}
