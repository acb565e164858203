#include "games/game4/Woorden4.h"

#include "media/TextFile.h"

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
    media::LineReader reader(list);
    while (!reader.atEnd()) {
        const QString woord = reader.readLine().value_or(QString()).trimmed().toUpper();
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
