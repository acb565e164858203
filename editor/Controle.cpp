#include "editor/Controle.h"

#include <QDir>
#include <QFileInfo>

#include "lists/ListCheck.h"
#include "media/TextFile.h"

namespace editor {
namespace {

// Found without regard to case, so a file saved as "g1woord1.dat" is checked, and told that the
// games, which look for the name exactly, will not find it.
const lists::ListRules* regelsVoor(const QString& naam) {
    for (const lists::ListRules& rules : lists::allListRules()) {
        if (rules.file.compare(naam, Qt::CaseInsensitive) == 0) return &rules;
    }
    return nullptr;
}

int controleerBestand(const QString& pad, QTextStream& uit) {
    const QString naam = QFileInfo(pad).fileName();
    const lists::ListRules* rules = regelsVoor(naam);
    if (!rules) {
        uit << pad << ": geen spel leest een lijst met deze naam\n";
        return 1;
    }
    int fouten = 0;
    if (rules->file != naam) {
        uit << pad << ": de spellen zoeken " << rules->file
            << " en vinden dit bestand niet; geef het die naam, met dezelfde hoofdletters\n";
        ++fouten;
    }
    const auto bytes = media::readFileBytes(pad);
    if (!bytes) {
        uit << pad << ": kan niet gelezen worden\n";
        return fouten + 1;
    }
    const QList<lists::LineProblem> problemen = lists::checkListFile(*bytes, *rules);
    for (const lists::LineProblem& p : problemen)
        uit << pad << ':' << p.line << ": " << p.reason << '\n';
    return fouten + int(problemen.size());
}

}  // namespace

int controleer(const QStringList& bestanden, const QString& eigenMap, QTextStream& uit) {
    QStringList paden = bestanden;
    if (paden.isEmpty()) {
        // The own folder whole: a list named in the wrong case is found too.
        for (const QString& naam : QDir(eigenMap).entryList(QDir::Files, QDir::Name)) {
            if (regelsVoor(naam)) paden << eigenMap + QLatin1Char('/') + naam;
        }
        if (paden.isEmpty()) {
            uit << "Er zijn nog geen eigen lijsten in " << QDir::toNativeSeparators(eigenMap)
                << ".\n";
            return 0;
        }
    }
    int problemen = 0;
    for (const QString& pad : paden) problemen += controleerBestand(pad, uit);
    if (problemen == 0) uit << "Geen problemen gevonden.\n";
    uit.flush();
    return problemen > 0 ? 1 : 0;
}

}  // namespace editor
