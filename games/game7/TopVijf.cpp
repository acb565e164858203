/*
 * Reads and updates game 7's score file through the common score helpers, using this game's title
 * and record layout. A file that cannot be read or saved is told through the visit's melding.
 */
#include "games/game7/TopVijf.h"

#include "games/common/ScoreTable.h"
#include "games/common/TopFiveCheck.h"
#include "media/Paths.h"
#include "media/TextFile.h"

namespace game7 {

namespace {

// A record is the name, then the score and the level.
constexpr games::ScoreLayout kIndeling{2, 0};

}  // namespace

QList<QStringList> tabelRijen(const games::Services& services, games::BewaarMelding& melding) {
    const QString pad = media::scorePath(services.paths, kScoreBestand);
    const games::ScoreFile bestand =
        games::loadScoreFileAndTell(services.dialogs, melding, kTitel, pad, kIndeling);
    QList<QStringList> rijen;
    for (const games::ScoreRecord& record : bestand.records) {
        // Even if the file holds more records, only the first kTopRows become rows.
        if (rijen.size() == games::kTopRows) break;
        rijen << games::rowCaptions(record);
    }
    return rijen;
}

int controleerTopVijf(const games::Services& services, games::BewaarMelding& melding,
                      const QString& punten, const QString& naam, int niveau) {
    // The candidate follows the record layout: the name, then the score parsed from its text and
    // the level as a number.
    const games::ScoreRecord kandidaat{naam, {media::numericValue(punten), double(niveau)}};
    // Stays -1 unless checkTopFive reports the row it wrote into.
    int rij = -1;
    games::checkTopFive(services.dialogs, melding, kTitel,
                        media::scorePath(services.paths, kScoreBestand), kIndeling, kandidaat,
                        punten, &rij);
    return rij;
}

}  // namespace game7
