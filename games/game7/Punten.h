#pragma once

#include <QString>

// The points of game 7: earned or lost at the end of every round, with bonuses at milestones.
namespace game7 {

struct Niveau;

struct PuntenStap {
    int gewonnen = 0;  // points for the word found
    int verloren = 0;  // penalty for the word lost
    int extra = 0;     // for a word found with all its chances left
    int totaal = 0;    // the change, bonus included
    int punten = 0;    // the points after the round, never below 0
};

// The bonus for standing at this count of words found: 50 at 10, 100 at 20 and 30, 500 at 50
// and 70, 1000 at every hundred; nothing at any other count.
int mijlpaalBonus(int aantalGewonnen);

inline constexpr int kFoutloosExtra = 5;

// `kansenOver` is the chances left at the end of the round; `aantalGewonnen` the count of words
// found with this round's word already counted. What "Puntenverdeling" promises is paid: the
// level's points, 5 extra for a word found without a wrong letter, the penalty for a word lost
// and the milestone bonus.
PuntenStap berekenPunten(const Niveau& niveau, bool woordGewonnen, bool woordVerloren,
                         int kansenOver, int aantalGewonnen, int punten);

inline const QString kPuntenTitel = QStringLiteral("  DE PUNTENVERDELING OP HET SCOREBORD.");
// The scoring explained to the player, the same at every level.
QString puntenverdeling();

}  // namespace game7
