#pragma once

#include <QString>

#include "games/common/ScoreTable.h"

namespace ui {
class Dialogs;
}

namespace games {

enum class TopFiveOutcome {
    TooLow,    // beats no row: the "SORRY" box was shown, the file is untouched
    Declined,  // qualified, but the player answered Nee
    Added,     // qualified, Ja, and the file was replaced
    NotSaved,  // qualified, Ja, but the file could not be written (the player was told)
};

// The end-of-series check of a top-5 table: reads the file, offers a qualifying score with
// the "PRIMA" box and on Ja writes the candidate into the table, or explains with the "SORRY"
// box that the score (as the screen shows it, `scoreCaption`) was not high enough.
TopFiveOutcome checkTopFive(ui::Dialogs& dialogs, const QString& path, const ScoreLayout& layout,
                            const ScoreRecord& candidate, const QString& scoreCaption);

}  // namespace games
