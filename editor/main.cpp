// raadwoord-woorden: the word-list editor for parents and teachers, or with --controleer a
// check of the own lists for those who edit them with a text editor.

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTextStream>
#include <QTimer>
#include <cstring>
#include <optional>

#include "SpellingDictionary.h"
#include "editor/Controle.h"
#include "editor/Mappen.h"
#include "editor/frmWoorden.h"
#include "ui/QtDialogs.h"

namespace {

bool vraagtControle(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--controleer") == 0) return true;
    }
    return false;
}

int controleModus(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("raadwoord-woorden"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Controleert eigen woordenlijsten aan de regels van hun spel."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("controleer"),
                      QStringLiteral("Controleer de eigen lijsten, of de genoemde bestanden.")});
    parser.addPositionalArgument(QStringLiteral("bestand"), QStringLiteral("Een woordenlijst."),
                                 QStringLiteral("[bestand…]"));
    parser.process(app);
    QTextStream uit(stdout);
    return editor::controleer(parser.positionalArguments(), editor::eigenDataMap(), uit);
}

}  // namespace

int main(int argc, char** argv) {
    if (vraagtControle(argc, argv)) return controleModus(argc, argv);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("raadwoord-woorden"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Eigen woordenlijsten voor de spellen van Raadwoord.\n"
                       "Met --controleer: controleer de eigen lijsten, of de genoemde bestanden."));
    parser.addHelpOption();
    parser.process(app);

    ui::QtDialogs dialogs;
    editor::frmWoorden venster(dialogs, editor::eigenDataMap(), editor::gewoneDataMap());
    venster.show();

    // Without the Dutch dictionary no word is flagged as unknown.
    std::optional<wordcheck::SpellingDictionary> woordenboek;
    QTimer::singleShot(0, &venster, [&venster, &woordenboek] {
        QString fout;
        woordenboek = wordcheck::SpellingDictionary::load(
            QString::fromLatin1(wordcheck::kDefaultDictionaryPath), &fout);
        if (woordenboek)
            venster.ZetWoordenboek(
                [&woordenboek](const QString& w) { return woordenboek->contains(w); });
    });
    return QApplication::exec();
}
