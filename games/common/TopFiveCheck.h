#pragma once

#include <QString>

#include "games/common/BewaarMelding.h"
#include "games/common/ScoreTable.h"

namespace ui {
class Dialogs;
}

namespace games {

// Reads a table for a screen or a check; a table that cannot be read, or that was damaged and
// kept aside, is told through `melding` under `title`.
ScoreFile loadScoreFileAndTell(ui::Dialogs& dialogs, BewaarMelding& melding, const QString& title,
                               const QString& path, const ScoreLayout& layout);

enum class TopFiveOutcome {
    TooLow,      // beats no row: the "SORRY" box was shown, the file is untouched
    Declined,    // qualified, but the player answered Nee
    Added,       // qualified, Ja, and the file was replaced
    NotSaved,    // qualified, Ja, but the file could not be written (the player was told)
    Unreadable,  // the file is there but cannot be read: no score is added, it stays as it is
};

// The end-of-series check of a top-5 table: reads the file, offers a qualifying score with
// the "PRIMA" box and on Ja writes the candidate into the table, or explains with the "SORRY"
// box that the score (as the screen shows it, `scoreCaption`) was not high enough. A failed save
// and an unreadable file are told through `melding`, once per visit, under `title`; a damaged
// table is kept aside, told, and the score checked against a new, empty table.
// `placedRow`, when given, receives the row the score was written into (0 for the best), or -1.
TopFiveOutcome checkTopFive(ui::Dialogs& dialogs, BewaarMelding& melding, const QString& title,
                            const QString& path, const ScoreLayout& layout,
                            const ScoreRecord& candidate, const QString& scoreCaption,
                            int* placedRow = nullptr);

}  // namespace games
