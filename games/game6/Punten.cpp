/*
 * Computes game 6's points for a found word and the text that explains them. puntenVoorWoord adds
 * the word's own points to the carried series score, then the chances, long-word and word-number
 * bonuses; woordNummerBonus supplies that last bonus and is also callable on its own.
 * puntenverdelingTekst gives the player the same rules in words.
 */
#include "games/game6/Punten.h"

#include <QStringList>

namespace game6 {
namespace {

constexpr int kLangWoord = 10;  // more letters than this earn the long-word bonus
constexpr int kLangWoordBonus = 5;

}  // namespace

int woordNummerBonus(int woordNummer, int letters) {
    // From 10 letters on, unlike the long-word bonus below, which needs more than 10.
    const bool lang = letters >= 10;
    // Only these five word numbers earn a bonus; every other number, including 0 and negatives,
    // gives 0.
    switch (woordNummer) {
        case 10:
            return lang ? 100 : 50;
        case 20:
        case 30:
            return lang ? 200 : 100;
        case 50:
        case 70:
            return lang ? 1000 : 500;
        default:
            return 0;
    }
}

// Example: 11 letters, word 10, 5 chances left, 40 points so far gives nu 21 and vorig 40. The
// total is 21 + 40 + 5 (chances) + 5 (long word) + 100 (10th word, 10 letters or more) = 171.
WoordPunten puntenVoorWoord(int letters, int woordNummer, int kansen, int vorigTotaal) {
    WoordPunten p;
    p.nu = letters + 10;
    // Word 1 starts a series, so any earlier total is dropped.
    p.vorig = woordNummer != 1 ? vorigTotaal : 0;
    p.totaal = p.nu + p.vorig;
    // With kKansen at 5, 5 left means no wrong letter and 4 left means one; fewer earn nothing.
    if (kansen == 5) p.totaal += 5;
    if (kansen == 4) p.totaal += 4;
    // The points table promises it, so the score gives it.
    if (letters > kLangWoord) p.totaal += kLangWoordBonus;
    p.totaal += woordNummerBonus(woordNummer, letters);
    return p;
}

QString puntenverdelingTekst() {
    return QStringList{
        QStringLiteral("Voor elk juist woord krijg je als punten : het aantal letters + 10."),
        QStringLiteral("Voor juiste woorden met meer dan 10 letters 5 punten extra."),
        QString(),
        QStringLiteral("Indien de 5 kansen nog niet gebruikt zijn : 5 punten extra."),
        QStringLiteral("Indien je nog 4 kansen over hebt : 4 punten extra."),
        QString(),
        QStringLiteral("Indien je reeds 10 woorden juist : 50 punten extra."),
        QStringLiteral("Voor 10 juiste woorden met minstens 10 letters : 100 punten extra."),
        QStringLiteral("Indien je 20 of 30 woorden juist hebt : 100 punten extra."),
        QStringLiteral("Indien je 50 of 70 woorden juist hebt : 500 punten extra."),
        QStringLiteral(
            "Voor 50 of 70 juiste woorden met minstens 10 letters : 1.000 punten extra."),
        QString(),
        QStringLiteral("Doe je best. Veel succes."),
    }
        .join(QStringLiteral("\r\n"));
}

}  // namespace game6
