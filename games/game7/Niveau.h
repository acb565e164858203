#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include "games/common/Ronde.h"

// The three levels of game 7 differ only in these values; one screen class plays them all.
namespace game7 {

struct Niveau {
    int nummer;            // 1 to 3: shown as "je niveau :" and handed to the score table
    QString scherm;        // the screen's name
    QString woordenlijst;  // in the "Data" folder
    int kansen;            // wrong letters allowed per word
    QStringList figuur;    // pictures of the figure, first stage to last (one per chance)
    QRect figuurVlak;      // all stages share this rectangle, in twips
    bool naamZichtbaar;
    int naamLinks;  // twips
    int puntenGewonnen;
    int puntenVerloren;

    // One noose fewer than chances: the last wrong letter ends the word instead.
    int stroppen() const { return kansen - 1; }
    // The word in capitals, every character " - " until found; only A to Z are waited for.
    games::RondeRegels rondeRegels() const;
};

inline constexpr int kEersteNiveau = 1;
inline constexpr int kLaatsteNiveau = 3;

// Level 1, 2 or 3; any other number gives level 1.
const Niveau& niveau(int nummer);

}  // namespace game7
