/*
 * Checks and capitalises game 3's list items and supplies the round rules and the speech bubble's
 * sentences that the screen uses.
 */
#include "games/game3/Woorden3.h"

namespace game3 {

std::optional<QString> speelbaarWoord(const QString& item) {
    const QString woord = item.trimmed();
    // The length test runs on the trimmed item, so " kat " counts three characters.
    if (woord.isEmpty() || woord.size() > kMaxLengte) return std::nullopt;
    QString hoofdletters;
    for (QChar c : woord) {
        // Only ASCII a to z are raised; an accented letter passes unchanged and fails the next
        // test, so "Kat en hond" becomes "KAT EN HOND" but "één" is dropped.
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - u'a' + u'A');
        if ((c < u'A' || c > u'Z') && c != u' ') return std::nullopt;
        hoofdletters += c;
    }
    return hoofdletters;
}

games::RondeRegels rondeRegels() {
    games::RondeRegels regels;
    regels.kansen = kKansen;
    regels.hoofdletters = true;
    regels.verborgen = QStringLiteral("_");
    regels.open = QStringLiteral(" ");
    return regels;
}

const QStringList& Juichen() {
    static const QStringList zinnen{
        QStringLiteral("Dank je wel !"),        QStringLiteral("Joepie ! Je haalde het."),
        QStringLiteral("Je deed het prima !"),  QStringLiteral("Je hebt het gehaald !"),
        QStringLiteral("Een echte kampioen !"),
    };
    return zinnen;
}

const QStringList& Zuchten() {
    static const QStringList zinnen{
        QStringLiteral("Oei ! Dit is niet fijn !"), QStringLiteral("Help me a.u.b. !"),
        QStringLiteral("Arghhh ! Ik stik bijna !"), QStringLiteral("Denk eerst goed na !"),
        QStringLiteral("Oeps ! Dat was fout !"),
    };
    return zinnen;
}

}  // namespace game3
