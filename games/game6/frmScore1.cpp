/*
 * Builds game 6's top-five screen from a fixed layout handed to TopVijfScherm, then copies the
 * base's generic heading, row, line and caption controls into this screen's own named fields.
 * Form_Load reads the score file and fills the rows, and a read problem is told through the
 * visit's melding or, without one, through a local one. Closing returns to the game screen while
 * it still exists, otherwise to the main menu, and then unloads this screen.
 */
#include "games/game6/frmScore1.h"

#include "games/common/TopFiveCheck.h"
#include "games/game6/Scorebord.h"
#include "media/Paths.h"

namespace game6 {
namespace {

games::TopVijfVorm vorm() {
    const ui::FontSpec kop{QStringLiteral("Arial"), 14.25, true};
    games::TopVijfVorm v;
    v.titel = QStringLiteral("   DE BESTE RESULTATEN BIJ RAADWOORD 6");
    // All places below are in twips on this 12090 x 8400 design.
    v.ontwerp = {12090, 8400};
    v.eersteRij = 1320;
    v.rangLinks = 2280;
    v.naamLinks = 2700;
    // The two-line headings stand between their column's lines, clear of them.
    v.koppen = {
        {QStringLiteral("Naam :"), {3360, 600, 2400, 360}, {QStringLiteral("Arial"), 15.75, true}},
        {QStringLiteral("Aantal woorden"), {6000, 360, 1200, 720}, kop},
        {QStringLiteral("Aantal letters"), {7320, 360, 1200, 720}, kop},
        {QStringLiteral("Score"), {8640, 600, 840, 360}, kop}};
    // The score is wide enough for five digits, clear of the line on its left.
    v.getallen = {
        {6240, 735, Qt::AlignHCenter}, {7560, 735, Qt::AlignHCenter}, {8580, 960, Qt::AlignRight}};
    // Six lines, one for each slot of Line, which noemControls copies by index in this order.
    v.lijnen = {{5880, 480, 5880, 4800},  {7320, 480, 7320, 4800}, {9600, 1080, 2280, 1080},
                {9720, 4800, 2280, 4800}, {2640, 720, 2640, 5160}, {8520, 480, 8520, 4800}};
    v.proficiat = {3480, 4920, 4695, 495};
    v.sluiten = {5040, 5400};
    return v;
}

}  // namespace

frmScore1::frmScore1(const games::Services& services, ui::Screen* spel,
                     games::BewaarMelding* melding)
    : games::TopVijfScherm(vorm()), services_(services), spel_(spel), melding_(melding) {
    noemControls();
    Form_Load();
}

void frmScore1::noemControls() {
    // The name heading (koppen[0]) goes to slot 5, and the other three headings fill slots 0 to 2.
    // Slots 3 and 4 stay null.
    lblNaam2[5] = koppen[0];
    lblNaam2[0] = koppen[1];
    lblNaam2[1] = koppen[2];
    lblNaam2[2] = koppen[3];
    lblRang = rangen;
    lblNaam = namen;
    lblWoorden = getallen[0];
    lblLetters = getallen[1];
    lblScore = getallen[2];
    // Copies Line.size() entries, six, so lijnen must hold at least six lines.
    for (size_t i = 0; i < Line.size(); ++i) Line[i] = lijnen[i];
    Label1 = proficiat;
}

void frmScore1::Form_Load() {
    imgHelp->loadPicture(media::beeldPath(services_.paths, QStringLiteral("scores.gif")));
    const QString pad = media::scorePath(services_.paths, kScorebestand);
    // Used only when no melding was passed, so the report then lasts for this one call.
    games::BewaarMelding eigen;
    const games::ScoreFile bestand =
        games::loadScoreFileAndTell(services_.dialogs, melding_ ? *melding_ : eigen,
                                    QStringLiteral("RAADWOORD 6"), pad, kScoreIndeling);
    QList<QStringList> rijen;
    for (const games::ScoreRecord& record : bestand.records)
        rijen.append(games::rowCaptions(record));
    vulRijen(rijen);
}

void frmScore1::cmdSluiten_Click() {
    // spel_ is a QPointer and reads null once the game screen is deleted; in that case the main
    // menu is shown instead.
    if (spel_)
        spel_->showScreen();
    else
        services_.menu.showMenu();
    unload();
}

}  // namespace game6
