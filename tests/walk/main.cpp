/*
 * Starts the real program with one walk driving it, chosen from the command line. The options are
 * parsed first, and --stay is checked against the menu's game count. The program folder comes from
 * --program-folder or the build-time RAADWOORD_BIN_DIR and goes to runProgram through WalkPaths,
 * together with a callback that starts the walk on the Shell.
 */
#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>

#include "Walks.h"
#include "app/Program.h"
#include "app/Shell.h"
#include "media/Paths.h"

namespace {

// The program's folders are those of the build (or of an installed copy, when named).
class WalkPaths : public media::SystemPaths {
public:
    // Only programFolder is overridden; every other path comes from media::SystemPaths.
    explicit WalkPaths(QString programFolder) : programFolder_(std::move(programFolder)) {}
    QString programFolder() const override { return programFolder_; }

private:
    QString programFolder_;
};

}  // namespace

// The real program with a walk driving it (see Walks.h); for tests and benchmarks only.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Walks the program through its screens."));
    options.addHelpOption();
    const QCommandLineOption folder(QStringLiteral("program-folder"),
                                    QStringLiteral("Folder holding Data, Beeld, Beeld2, Geluid."),
                                    QStringLiteral("dir"), QStringLiteral(RAADWOORD_BIN_DIR));
    const QCommandLineOption visits(QStringLiteral("visits"),
                                    QStringLiteral("Visit game 1 this many times."),
                                    QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption stay(QStringLiteral("stay"),
                                  QStringLiteral("Open this game and watch it."),
                                  QStringLiteral("game"));
    const QCommandLineOption start(
        QStringLiteral("start"), QStringLiteral("With --stay: the menu item that starts a round."),
        QStringLiteral("item"));
    const QCommandLineOption listen(QStringLiteral("listen"),
                                    QStringLiteral("The fixed walk for listening to the sound."));
    const QCommandLineOption desktop(QStringLiteral("desktop"),
                                     QStringLiteral("The walk through what a desktop shows."));
    const QCommandLineOption win(QStringLiteral("win"),
                                 QStringLiteral("Win a round of game 1 with the music off."));
    // The program's own option, passed through: it reads its arguments itself.
    const QCommandLineOption voorlezen(QStringLiteral("voorlezen"),
                                       QStringLiteral("Start with reading aloud on."));
    // voorlezen is declared only so that process(), which quits on unknown options, lets it
    // through for the program to read.
    options.addOptions({folder, visits, stay, start, listen, desktop, win, voorlezen});
    options.process(application);

    // toInt gives 0 for a missing or non-numeric value, so "--stay x" is refused with code 2
    // before the program starts; without --stay the 0 goes unused.
    const int game = options.value(stay).toInt();
    if (options.isSet(stay) && (game < 1 || game > app::frmMenu::kGames)) {
        std::fprintf(stderr, "--stay: no game %s\n", qPrintable(options.value(stay)));
        return 2;
    }

    const WalkPaths paths(options.value(folder));
    // The first option set wins, in the order listen, win, desktop, stay. With none of them, the
    // memory walk runs. There --visits 0 or a non-number acts like 1, since after the first visit
    // the count is not below the wanted number either way.
    return app::runProgram(paths, [&](app::Shell& shell) {
        if (options.isSet(listen))
            walk::startListen(shell);
        else if (options.isSet(win))
            walk::startWinGame1(shell);
        else if (options.isSet(desktop))
            walk::startDesktopWalk(shell);
        else if (options.isSet(stay))
            walk::startStay(shell, game, options.value(start));
        else
            walk::startWalk(shell, options.value(visits).toInt());
    });
}
