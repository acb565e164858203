/*
 * Builds the game-7 top-five table from a fixed layout and fills its rows from the visit's saved
 * scores. Its Sluiten button leads on to a level screen or the chooser, according to txtSluiten.
 */
#include "games/game7/frmScore2.h"

#include "games/game7/TopVijf.h"
#include "games/game7/frmRaadwoord7.h"
#include "games/game7/frmRaadwoord7Niveau.h"
#include "media/Paths.h"

namespace game7 {

namespace {

games::TopVijfVorm vorm() {
    const ui::FontSpec kop{QStringLiteral("Arial"), 15.75, true};
    const ui::FontSpec kleineKop{QStringLiteral("Arial"), 14.25, true};
    games::TopVijfVorm v;
    v.titel = QStringLiteral("   DE BESTE RESULTATEN BIJ RAADWOORD 7");
    v.ontwerp = {12000, 8400};
    v.eersteRij = 1440;
    v.rangLinks = 2400;
    v.naamLinks = 2820;
    v.koppen = {{QStringLiteral("Naam :"), {3480, 720, 2400, 360}, kop},
                {QStringLiteral("Score"), {6480, 720, 840, 360}, kleineKop},
                {QStringLiteral("Niveau"), {7920, 720, 1200, 360}, kleineKop}};
    // Two number columns, placed under the "Score" and "Niveau" headings.
    v.getallen = {{6480, 975, Qt::AlignHCenter}, {8160, 735, Qt::AlignHCenter}};
    v.lijnen = {{2760, 840, 2760, 5280}, {6000, 840, 6000, 4920},  {7800, 840, 7800, 4920},
                {9120, 840, 9120, 5280}, {2400, 1200, 9480, 1200}, {2400, 4920, 9480, 4920}};
    v.proficiat = {3600, 5040, 4695, 495};
    v.sluiten = {5160, 5520};
    v.omslaan = false;
    return v;
}

}  // namespace

frmScore2::frmScore2(const games::Services& services, std::shared_ptr<Bezoek> bezoek)
    : games::TopVijfScherm(vorm()),
      services_(services),
      bezoek_(bezoek ? std::move(bezoek) : std::make_shared<Bezoek>()) {
    setObjectName(QStringLiteral("frmScore2"));
    // Aliases for the base screen's arrays: getallen[0] holds the scores and getallen[1] the
    // levels.
    lblNaam = namen;
    lblScore = getallen[0];
    lblWoorden = getallen[1];
    Form_Load();
}

void frmScore2::Form_Load() {
    imgHelp->loadPicture(media::beeldPath(services_.paths, QStringLiteral("scores.gif")));
    vulRijen(tabelRijen(services_, bezoek_->bewaar));
}

void frmScore2::cmdSluiten_Click() {
    if (txtSluiten >= kEersteNiveau && txtSluiten <= kLaatsteNiveau)
        toonNiveau(services_, txtSluiten, bezoek_);
    else
        toonKiezer(services_, bezoek_);
    // The table unloads only after the next screen has been shown.
    unload();
}

}  // namespace game7
