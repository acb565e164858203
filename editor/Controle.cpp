#include "editor/Controle.h"

#include <QDir>
#include <QFileInfo>

#include "lists/ListCheck.h"
#include "media/TextFile.h"

namespace editor {
namespace {

// Teachers may save "g1woord1.dat" from another system: the name is matched without case.
const lists::ListRules* regelsVoor(const QString& pad) {
    const QString naam = QFileInfo(pad).fileName();
    for (const lists::ListRules& rules : lists::allListRules()) {
        if (rules.file.compare(naam, Qt::CaseInsensitive) == 0) return &rules;
    }
    return nullptr;
}

int controleerBestand(const QString& pad, QTextStream& uit) {
    const lists::ListRules* rules = regelsVoor(pad);
    if (!rules) {
        uit << pad << ": geen spel leest een lijst met deze naam\n";
        return 1;
    }
    const auto bytes = media::readFileBytes(pad);
    if (!bytes) {
        uit << pad << ": kan niet gelezen worden\n";
        return 1;
    }
    const QList<lists::LineProblem> problemen = lists::checkListFile(*bytes, *rules);
    for (const lists::LineProblem& p : problemen)
        uit << pad << ':' << p.line << ": " << p.reason << '\n';
    return int(problemen.size());
}

}  // namespace

int controleer(const QStringList& bestanden, const QString& eigenMap, QTextStream& uit) {
    QStringList paden = bestanden;
    if (paden.isEmpty()) {
        for (const lists::ListRules& rules : lists::allListRules()) {
            const QString pad = eigenMap + QLatin1Char('/') + rules.file;
            if (QFileInfo::exists(pad)) paden << pad;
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
