/*
 * Cuts pasted or imported text to whole lines so the box stays within kMeesteRegels lines and
 * kMeesteBytes characters, and words the message shown when text was cut.
 */
#include "editor/Grenzen.h"

#include <QLocale>
#include <algorithm>

namespace editor {

Ingekort binnenGrenzen(const QString& tekst, qsizetype regels, qsizetype tekens) {
    // Characters stand for bytes here: a Dutch word list is nearly all one-byte letters.
    const qsizetype ruimte = std::max<qsizetype>(0, kMeesteBytes - tekens);
    qsizetype regelsOver = std::max<qsizetype>(0, kMeesteRegels - regels);
    qsizetype einde = 0;
    // Takes whole lines while each line's end, its newline not counted, lies within the room left
    // and lines remain; with room 10, "abc\ndefghijkl\n" keeps "abc\n", since the second line ends
    // at 13.
    while (einde < tekst.size() && einde <= ruimte) {
        const qsizetype nieuw = tekst.indexOf(u'\n', einde);
        const qsizetype regelEinde = nieuw < 0 ? tekst.size() : nieuw;
        if (regelEinde > ruimte || regelsOver == 0) break;
        --regelsOver;
        einde = nieuw < 0 ? tekst.size() : nieuw + 1;
    }
    // Nothing was cut: the text comes back unchanged, including a last line without a newline.
    if (einde >= tekst.size()) return {tekst, false};
    return {tekst.left(einde), true};
}

QString ingekortMelding() {
    const QLocale nl(QLocale::Dutch, QLocale::Netherlands);
    return QStringLiteral(
               "Er was te veel tekst: alleen de eerste regels zijn overgenomen (hoogstens %1 "
               "regels of 1 MB). Geen spel gebruikt zoveel woorden.")
        .arg(nl.toString(kMeesteRegels));
}

}  // namespace editor
