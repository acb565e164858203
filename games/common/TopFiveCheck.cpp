/*
 * Runs the end-of-series top-5 check. It reads the table and reports any read problem through the
 * BewaarMelding, compares the candidate with the five rows, asks the player, then places and saves
 * the candidate. Each exit returns its own TopFiveOutcome. placedRow gets a real row only after a
 * successful save.
 */
#include "games/common/TopFiveCheck.h"

#include "ui/Dialogs.h"

namespace games {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

}  // namespace

ScoreFile loadScoreFileAndTell(ui::Dialogs& dialogs, BewaarMelding& melding, const QString& title,
                               const QString& path, const ScoreLayout& layout) {
    ScoreFile file = loadScoreFile(path, layout);
    melding.meldGelezen(dialogs, path, file.state, file.keptAs, title);
    return file;
}

TopFiveOutcome checkTopFive(ui::Dialogs& dialogs, BewaarMelding& melding, const QString& title,
                            const QString& path, const ScoreLayout& layout,
                            const ScoreRecord& candidate, const QString& scoreCaption,
                            int* placedRow) {
    // This is reset first, so every early return leaves -1 behind.
    if (placedRow) *placedRow = -1;
    // The file is read and closed before any box opens.
    const ScoreFile file = loadScoreFileAndTell(dialogs, melding, title, path, layout);
    // Five empty rows would let any score in, and the save would wipe the records.
    if (file.unreadable()) return TopFiveOutcome::Unreadable;
    // A damaged table that was kept aside arrives here with no records, so topRows gives five
    // empty rows and any positive score qualifies.
    const QList<ScoreRecord> rows = topRows(file.records, layout);
    if (!beatsAnyRow(rows, candidate.score(layout), layout)) {
        dialogs.msgBox(QStringLiteral("Je score van ") + scoreCaption +
                           QStringLiteral(" punten was helaas") + kCrLf + kCrLf +
                           QStringLiteral("NIET HOOG GENOEG") + kCrLf + kCrLf +
                           QStringLiteral("om toe te voegen aan het scorebord."),
                       ui::MsgButtons::Ok, ui::MsgIcon::None,
                       QStringLiteral("SORRY. JE SCORE WAS ONVOLDOENDE."));
        return TopFiveOutcome::TooLow;
    }

    const int answer = dialogs.msgBox(
        QStringLiteral("Proficiat !") + kCrLf +
            QStringLiteral("Je punten behoren tot de TOP-5 van Raadwoord.") + kCrLf + kCrLf +
            QStringLiteral("Wil je deze punten toevoegen aan het scorebord ?"),
        ui::MsgButtons::YesNo, ui::MsgIcon::None,
        QStringLiteral("  PRIMA.  JE HAALDE EEN HOGE SCORE."));
    // Any answer other than Ja returns here and leaves the file untouched.
    if (answer != ui::vbYes) return TopFiveOutcome::Declined;

    const PlacedScore placed = placeByScore(rows, candidate, layout);
    // The row is reported only when the save succeeded, so a screen marks a row only when the file
    // really holds it.
    if (saveScoreRecords(path, placed.rows, layout)) {
        if (placedRow) *placedRow = placed.row;
        return TopFiveOutcome::Added;
    }
    // A table that was not written must not look as if it was.
    melding.meld(dialogs, path, title);
    return TopFiveOutcome::NotSaved;
}

}  // namespace games
