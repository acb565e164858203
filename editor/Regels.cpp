#include "editor/Regels.h"

#include <QSet>
#include <QStringDecoder>

#include "media/Cp1252.h"

namespace editor {

QList<RegelUitslag> controleerRegels(const QStringList& regels, const games::ListRules& rules,
                                     const games::KnownWord& bekend) {
    QList<RegelUitslag> uitslagen;
    QSet<QString> eerder;
    for (const QString& regel : regels) {
        RegelUitslag uitslag;
        uitslag.woord = games::normalisedEntry(regel, rules);
        if (!uitslag.woord.isEmpty()) {
            uitslag.problemen = games::checkEntry(uitslag.woord, rules, eerder, bekend);
            eerder.insert(uitslag.woord.toLower());
        }
        uitslagen << uitslag;
    }
    return uitslagen;
}

QStringList goedeWoorden(const QList<RegelUitslag>& uitslagen) {
    QStringList woorden;
    for (const RegelUitslag& u : uitslagen) {
        if (u.goed()) woorden << u.woord;
    }
    return woorden;
}

QString samenvatting(const RegelUitslag& uitslag) {
    QStringList fouten;
    QStringList waarschuwingen;
    for (const games::WordProblem& p : uitslag.problemen)
        (p.severity == games::Severity::Error ? fouten : waarschuwingen) << p.reason;
    return (fouten + waarschuwingen).join(QStringLiteral("; "));
}

QStringList tekstRegels(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString tekst = utf8(bytes);
    if (utf8.hasError()) tekst = media::fromCp1252(bytes);
    if (tekst.startsWith(QChar(0xFEFF))) tekst.remove(0, 1);
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    tekst.replace(u'\r', u'\n');
    QStringList regels = tekst.split(u'\n');
    if (!regels.isEmpty() && regels.last().isEmpty()) regels.removeLast();
    return regels;
}

}  // namespace editor
