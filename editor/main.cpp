// raadwoord-woorden: the word-list editor for parents and teachers, or with --controleer a
// check of the own lists for those who edit them with a text editor.

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>
#include <QThread>
#include <cstring>
#include <memory>

#include "editor/Controle.h"
#include "editor/Mappen.h"
#include "editor/Woordenboek.h"
#include "editor/frmWoorden.h"
#include "ui/Desktop.h"
#include "ui/QtDialogs.h"

namespace {

// This scans the raw argv before any application object exists, because check mode must create a
// QCoreApplication instead of a QApplication. It matches only the exact argument "--controleer",
// anywhere after the program name.
bool vraagtControle(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--controleer") == 0) return true;
    }
    return false;
}

// Both parsers register this option, so both modes accept --woordenboek; the value name makes it
// take an argument.
const QCommandLineOption kWoordenboek(
    QStringLiteral("woordenboek"),
    QStringLiteral("Controleer de spelling met dit woordenboek, één woord per regel."),
    QStringLiteral("bestand"));

// Without --woordenboek, the path from editor::standaardWoordenboek() is used.
QString woordenboekPad(const QCommandLineParser& parser) {
    return parser.isSet(kWoordenboek) ? parser.value(kWoordenboek) : editor::standaardWoordenboek();
}

// This mode needs no window: it checks the named files, or the own lists when none are named, and
// returns the result of editor::controleer as the exit code.
int controleModus(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("raadwoord-woorden"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Controleert eigen woordenlijsten aan de regels van hun spel."));
    parser.addHelpOption();
    // --controleer is registered here only so that process() accepts it instead of stopping on an
    // unknown option.
    parser.addOption({QStringLiteral("controleer"),
                      QStringLiteral("Controleer de eigen lijsten, of de genoemde bestanden.")});
    parser.addOption(kWoordenboek);
    parser.addPositionalArgument(QStringLiteral("bestand"), QStringLiteral("Een woordenlijst."),
                                 QStringLiteral("[bestand…]"));
    parser.process(app);
    const lists::KnownWord bekend = editor::laadWoordenboek(woordenboekPad(parser));
    // A dictionary that does not load only prints a notice on stderr; the check still runs.
    if (!bekend) QTextStream(stderr) << editor::kGeenWoordenboek << '\n';
    QTextStream uit(stdout);
    return editor::controleer(parser.positionalArguments(), editor::eigenDataMap(), uit);
}

}  // namespace

int main(int argc, char** argv) {
    // This branches off before QApplication is made, so check mode never creates GUI objects.
    if (vraagtControle(argc, argv)) return controleModus(argc, argv);

    QApplication app(argc, argv);
    // Also the window's X11 class, which the desktop entry's StartupWMClass names.
    QApplication::setApplicationName(QStringLiteral("raadwoord-woorden"));
    ui::presentToDesktop(ui::appId() + QStringLiteral(".Woorden"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Eigen woordenlijsten voor de spellen van Raadwoord.\n"
                       "Met --controleer: controleer de eigen lijsten, of de genoemde bestanden."));
    parser.addHelpOption();
    parser.addOption(kWoordenboek);
    parser.process(app);

    ui::QtDialogs dialogs(ui::QtDialogs::YesNoDefault::No);
    editor::frmWoorden venster(dialogs, editor::eigenDataMap(), editor::gewoneDataMap());
    venster.show();

    // The dictionary is read beside the window, which stays responsive meanwhile.
    auto bekend = std::make_shared<lists::KnownWord>();
    const std::unique_ptr<QThread> lezer(QThread::create(
        [bekend, pad = woordenboekPad(parser)] { *bekend = editor::laadWoordenboek(pad); }));
    // finished is emitted from the reader thread. With venster as the context object, the lambda
    // runs queued in the GUI thread, so only that thread touches the window.
    QObject::connect(lezer.get(), &QThread::finished, &venster,
                     [&venster, bekend] { venster.ZetWoordenboek(*bekend); });
    lezer->start();
    const int uitkomst = QApplication::exec();
    // This waits for the reader after the event loop ends, so the unique_ptr never destroys a
    // QThread that is still running.
    lezer->wait();
    return uitkomst;
}
