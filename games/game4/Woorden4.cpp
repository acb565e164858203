/*
 * Reads game 4's word list and gives the round rules that its words are played by.
 */
#include "games/game4/Woorden4.h"

#include <algorithm>

#include "games/common/WordDraw.h"

namespace game4 {

QStringList leesWoorden(const QByteArray& list) {
    QStringList woorden;
    for (const QString& regel : games::readLines(list)) {
        const QString woord = regel.toUpper();
        // A line is kept only if some character of it, in capitals, is a letter A to Z.
        if (std::any_of(woord.begin(), woord.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; }))
            woorden << woord;
    }
    return woorden;
}

games::RondeRegels rondeRegels() {
    return games::hoofdlettersMetStreepjes(kKansen, games::RondeRegels::Overig::Getoond);
}

}  // namespace game4
