/*
 * Computes how a finished round of game 7 changes the player's points, including the milestone
 * bonus, and builds the text that explains the scoring.
 */
#include "games/game7/Punten.h"

#include <QStringList>
#include <algorithm>
#include <utility>

#include "games/game7/Niveau.h"

namespace game7 {

int mijlpaalBonus(int aantalGewonnen) {
    static constexpr std::pair<int, int> kMijlpalen[] = {
        {10, 50}, {20, 100}, {30, 100}, {50, 500}, {70, 500}};
    int bonus = 0;
    // A count earns an entry's extra only when it equals that entry exactly: 20 gives 100, while
    // 21 gives nothing.
    for (const auto& [aantal, extra] : kMijlpalen)
        if (aantalGewonnen == aantal) bonus += extra;
    // Every multiple of 100 adds 1000. For example, 100 gives 1000 and 70 gives 500, because the
    // table holds no entry at 100.
    if (aantalGewonnen >= 100 && aantalGewonnen % 100 == 0) bonus += 1000;
    return bonus;
}

PuntenStap berekenPunten(const Niveau& niveau, bool woordGewonnen, bool woordVerloren,
                         int kansenOver, int aantalGewonnen, int punten) {
    PuntenStap stap;
    stap.gewonnen = woordGewonnen ? niveau.puntenGewonnen : 0;
    stap.verloren = woordVerloren ? niveau.puntenVerloren : 0;
    // The extra is paid only when all the level's chances remain. On level 2 with 5 chances,
    // kansenOver = 5 adds 5, while 4 adds nothing.
    stap.extra = woordGewonnen && kansenOver >= niveau.kansen ? kFoutloosExtra : 0;
    // A lost round with the count still at a milestone earns that bonus again.
    stap.totaal = stap.gewonnen + stap.extra - stap.verloren + mijlpaalBonus(aantalGewonnen);
    // The result is clamped at 0. For example, on level 3 a lost word with 4 points gives 4 - 10 =
    // -6, which is stored as 0.
    stap.punten = std::max(0, punten + stap.totaal);
    return stap;
}

QString puntenverdeling() {
    const QStringList regels{
        QStringLiteral("Voor elk juist woord krijg je (naargelang je niveau) :"),
        QStringLiteral("     - op niveau 1 ( = 7 of 8 letters ) : 10 punten"),
        QStringLiteral("     - op niveau 2 ( = 9 of 10 letters ) : 15 punten"),
        QStringLiteral("     - op niveau 3 ( = 11 of 12 letters ) : 20 punten"),
        QString(),
        QStringLiteral("Indien ALLE kansen nog niet gebruikt zijn : 5 punten extra."),
        QString(),
        QStringLiteral("Voor elk fout woord worden je punten  met 5 verminderd."),
        QStringLiteral("     ( met 10 op niveau 3 )"),
        QString(),
        QStringLiteral("Indien je reeds 10 woorden juist : 50 punten extra."),
        QStringLiteral("Indien je 20 of 30 woorden juist hebt : 100 punten extra."),
        QStringLiteral("Indien je 50 of 70 woorden juist hebt : 500 punten extra."),
        QStringLiteral("Voor 100 - 200 - 300 - \u2026 juiste woorden : 1.000 punten extra."),
        QString(),
        QStringLiteral("Doe je best. Veel succes."),
    };
    // The lines are joined with CR LF.
    return regels.join(QStringLiteral("\r\n"));
}

}  // namespace game7
