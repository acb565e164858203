#include "games/game4/Woorden4.h"

#include <algorithm>

#include "games/common/WordDraw.h"

namespace game4 {

int letterIndex(QChar c) {
    return c >= u'A' && c <= u'Z' ? c.unicode() - u'A' : -1;
}

LetterFlags lettersIn(const QString& woord) {
    LetterFlags inWoord{};
    for (QChar c : woord)
        if (const int index = letterIndex(c); index >= 0) inWoord[index] = true;
    return inWoord;
}

QStringList leesWoorden(const QByteArray& list) {
    QStringList woorden;
    for (const QString& regel : games::readLines(list)) {
        const QString woord = regel.toUpper();
        const LetterFlags letters = lettersIn(woord);
        if (std::find(letters.begin(), letters.end(), true) != letters.end()) woorden << woord;
    }
    return woorden;
}

QString toonWoord(const QString& woord, const LetterFlags& gevonden) {
    QString shown;
    for (QChar c : woord) {
        const int index = letterIndex(c);
        if (index < 0 || gevonden[index])
            shown += c;
        else
            shown += QStringLiteral(" - ");
    }
    return shown;
}

}  // namespace game4
