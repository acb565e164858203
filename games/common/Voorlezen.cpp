/*
 * Builds the spoken text for a masked word and attaches spoken forms to labels. voorleesWoord
 * splits the mask on spaces and names each place of each word. The two installers wrap it, or a
 * number phrase, in a lambda that receives the label's text.
 */
#include "games/common/Voorlezen.h"

#include <QStringList>

#include "ui/Controls.h"

namespace games {
namespace {

QString plaats(QChar c, QChar verborgen) {
    // The hidden character is tested first, so a mask that hides letters with '-' reads them as
    // streepje, not koppelteken.
    if (c == verborgen) return QStringLiteral("streepje");
    if (c == u'-') return QStringLiteral("koppelteken");
    if (c == u'\'') return QStringLiteral("apostrof");
    if (c == u',') return QStringLiteral("komma");
    return QString(c);
}

QString lettersVan(const QString& woord, QChar verborgen) {
    QStringList plaatsen;
    for (QChar c : woord) plaatsen << plaats(c, verborgen);
    return plaatsen.join(QStringLiteral(", "));
}

QString lengte(int letters) {
    return letters == 1 ? QStringLiteral("1 letter") : QStringLiteral("%1 letters").arg(letters);
}

}  // namespace

QString voorleesWoord(const QString& masker, QChar verborgen) {
    // Runs of spaces and blanks at either end make no word, so a mask of only spaces gives empty
    // text.
    const QStringList woorden = masker.split(u' ', Qt::SkipEmptyParts);
    if (woorden.isEmpty()) return {};
    if (woorden.size() == 1)
        return QStringLiteral("woord van %1: %2")
            .arg(lengte(int(woorden[0].size())), lettersVan(woorden[0], verborgen));
    QStringList delen{QStringLiteral("%1 woorden").arg(woorden.size())};
    for (int i = 0; i < woorden.size(); ++i)
        delen << QStringLiteral("woord %1, %2: %3")
                     .arg(i + 1)
                     .arg(lengte(int(woorden[i].size())), lettersVan(woorden[i], verborgen));
    return delen.join(QStringLiteral(". "));
}

void leesWoordVoor(ui::Label* label, QChar verborgen, bool spatiesTussen) {
    label->setSpokenForm([verborgen, spatiesTussen](QString masker) {
        if (spatiesTussen) masker.remove(u' ');
        return voorleesWoord(masker, verborgen);
    });
}

void leesGetalVoor(ui::Label* label, const QString& voor, const QString& na) {
    label->setSpokenForm([voor, na](const QString& getal) {
        // An empty number reads as nothing, not as the bare words around it.
        if (getal.isEmpty()) return QString();
        return (voor + u' ' + getal + u' ' + na).trimmed();
    });
}

}  // namespace games
