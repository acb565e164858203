/*
 * Runs game 6's screen. A level picked in the menu reads that length's word list, and each word is
 * then a round in `ronde_`, played by clicking or typing letter pictures, with each wrong letter
 * showing the next gallows stage. A found word is scored with puntenVoorWoord and the player is
 * asked whether to go on; going on rereads the list and draws another word with the total carried
 * in lblScoreTotaal, and otherwise the series ends, possibly with a top-5 check. The ghosts and
 * the flashing result lines run on their own timers. The lbl-named ints and strings are plain
 * members holding series state, while shown numbers are read back from label captions with getal.
 */
#include "games/game6/frmRaadwoord6.h"

#include <QMenu>
#include <cmath>

#include "games/common/BestandMelding.h"
#include "games/common/Blink.h"
#include "games/common/SoundEffect.h"
#include "games/common/TopFiveCheck.h"
#include "games/common/TypedLetter.h"
#include "games/game6/Punten.h"
#include "games/game6/Scorebord.h"
#include "games/game6/Serie.h"
#include "games/game6/Woordenlijst.h"
#include "games/game6/frmScore1.h"
#include "media/AnimGif.h"
#include "media/LaadGeluid.h"
#include "media/Paths.h"
#include "media/TextFile.h"
#include "ui/Palette.h"

namespace game6 {
namespace {

using namespace ui::palet;

const QString kKiesInMenu =
    QStringLiteral("Kies in het menu voor 'Nieuw woord' of voor 'Afsluiten'");
const QString kCrLf = QStringLiteral("\r\n");
const QString kTitel = QStringLiteral("RAADWOORD 6");
constexpr int kFlitsStappen = 6;

int getal(const ui::Label* label) {
    // A caption that is empty or not a number gives 0.
    return label->caption().trimmed().toInt();
}

}  // namespace

frmRaadwoord6::frmRaadwoord6(const games::Services& services)
    : ui::Screen(QStringLiteral("   RAADWOORD 6"), QColor(0xFF, 0xE0, 0xC0)), services_(services) {
    // The widgets must exist before Form_Load sets their captions and loads their pictures.
    setDesignSize(12015, 8415);
    maakMenu();
    maakSpeelveld();
    maakLetters();
    maakGeesten();
    maakOpening();
    Form_Load();
}

void frmRaadwoord6::Form_Load() {
    lblMenu->setCaption(QStringLiteral("Maak je keuze bij 'Nieuw woord' in het menu."));
    lblMenu->show();
    imgGalgje->show();

    LaadPrent(imgGalgje, QStringLiteral("Galgje5.jpg"));
    LaadPrent(imgGalgje2, QStringLiteral("Galgje1.gif"));
    LaadPrent(imgGalg1, QStringLiteral("Galgje4.gif"));
    // The five stages galg3d01 to galg3d05 go into imgGalg[0] to imgGalg[4].
    for (int i = 0; i < 5; ++i) LaadPrent(imgGalg[i], QStringLiteral("galg3d0%1.gif").arg(i + 1));

    VerbergGalg();
    for (ui::Image* letter : imgLetter) letter->hide();
    // So the first NieuwWoord starts a fresh series at word 1 with score 0.
    Doorgaan = false;

    // Taken once here; every score record of this visit uses it.
    lblNaam = services_.menu.playerName();
    lblWoord->setCaption(QString());
    lblWoorden->setCaption(QString());

    GeluidFanfare = media::LaadGeluid(services_.paths, QStringLiteral("fanfare.wav"));
    GeluidManwah = media::LaadGeluid(services_.paths, QStringLiteral("manwah.wav"));
    fraGeesten->hide();
}

// A picture that cannot be read is named once, when the first series starts.
void frmRaadwoord6::LaadPrent(ui::Image* image, const QString& naam) {
    const QString pad = media::beeldPath(services_.paths, naam);
    // Only remembered here; mnuNiveau_Click reports it.
    if (!image->loadPicture(pad)) prentMelding_.ontbreekt(pad);
}

QList<QWidget*> frmRaadwoord6::speelLabels() const {
    return {lblWoord, lblNiveau, lblNiveau2, lblNiveau3,  lblKansen,    lblKansen2,   lblKansen3,
            lblScore, lblScore2, lblWoorden, lblWoorden2, lblResultaat, lblResultaat2};
}

void frmRaadwoord6::mnuNiveau_Click(int niveau) {
    // Guards the niveaus()[niveau - 1] lookups below.
    if (niveau < 1 || niveau > kNiveaus) return;
    prentMelding_.meld(services_.dialogs);
    // Without a full list no series starts, and the screen stays as it was.
    const int vorigNiveau = txtNiveau;
    // LeesWoorden reads the level from txtNiveau, so it is set first and put back if the read
    // fails.
    txtNiveau = niveau;
    if (!LeesWoorden()) {
        txtNiveau = vorigNiveau;
        return;
    }
    // Hides 'Nieuw woord' for the length of the series.
    ToonNieuwWoord(false);
    lblNiveau->setCaption(QString::number(niveaus()[niveau - 1].letters));
    BeginReeks();
}

void frmRaadwoord6::BeginReeks() {
    ZetNieuwWoordAan(false);
    imgGalgje->hide();
    lblMenu->hide();
    tmrMenu->setEnabled(false);
    lblKansen->setCaption(QString::number(kKansen));
    lblResultaat->setCaption(QString());
    VerbergGalg();
    ToonSpel();
    PlaatsNiveau3();
    NieuwWoord();
}

// A text 40 pixels wide at scale 1 becomes 40 × kTwipsPerPixel twips, and lblNiveau3 then starts
// that far plus 200 twips right of lblNiveau's left edge.
void frmRaadwoord6::PlaatsNiveau3() {
    // lblNiveau sizes itself to its text: its width is known in pixels only.
    const double breedte =
        lblNiveau->sizeHint().width() * ui::kTwipsPerPixel / ui::scaleOf(lblNiveau);
    ui::moveTwips(lblNiveau3, ui::twips(lblNiveau).left() + int(std::lround(breedte)) + 200,
                  ui::twips(lblNiveau3).top());
}

void frmRaadwoord6::VerbergGalg() {
    imgGalg1->hide();
    for (ui::Image* stap : imgGalg) stap->hide();
    // The result lines are hidden here as well, so a new word starts without the last word's
    // outcome.
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblResultaat, lblResultaat2, Line1, Line2, Line3})
        w->hide();
}

void frmRaadwoord6::ToonSpel() {
    for (QWidget* w : speelLabels())
        if (w != lblResultaat && w != lblResultaat2) w->show();
    imgGalg1->show();
    for (QWidget* w : std::initializer_list<QWidget*>{Line1, Line2, Line3}) w->show();
}

void frmRaadwoord6::NieuwWoord() {
    // The first wrong letter swaps this picture for Galgje4b.gif, so each word restores it.
    imgGalg1->loadPicture(media::beeldPath(services_.paths, QStringLiteral("Galgje4.gif")));
    imgGalgje2->hide();
    for (ui::Image* letter : imgLetter) {
        letter->setEnabled(true);
        letter->show();
    }

    // Caption "3" with Doorgaan gives "4"; a new series gives "1" whatever the caption held.
    lblWoorden->setCaption(QString::number(volgendWoordNummer(Doorgaan, getal(lblWoorden))));
    if (!Doorgaan) {
        lblScoreNu = lblScoreVorig = lblScoreTotaal = 0;
        lblScore->setCaption(QStringLiteral("0"));
    }

    // The clock seeds the generator again before each draw.
    services_.random.seedFromClock();
    games::newRound(services_);
    // woorden_ has at least one word here, because LeesWoorden succeeds only with a non-empty
    // list.
    ronde_.begin(woorden_.at(services_.random.pick(int(woorden_.size()))));
    lblWoord->setCaption(ronde_.masker());
    lblWoord->setForeColor(kRood);
    // Copied so that scoring and the score record use the length the word was played at.
    lblLetters = lblNiveau->caption();

    StartGeesten();
    // A loss later in this word flashes from its first colour and runs its full count.
    FlitsTeller = 0;
    FlitsKleur = false;
}

bool frmRaadwoord6::LeesWoorden() {
    // txtNiveau must already be 1 to 7.
    const Niveau& niveau = niveaus()[txtNiveau - 1];
    const QString pad = lijsten_.pad(niveau.bestand);
    const Woordenlijst lijst = leesWoordenBestand(pad, niveau);
    // woorden_ is replaced only on success; after a failure it keeps the previous list.
    if (const auto* woorden = std::get_if<QStringList>(&lijst)) {
        woorden_ = *woorden;
        return true;
    }
    games::meldLijst(services_.dialogs,
                     std::holds_alternative<LijstZonderWoorden>(lijst)
                         ? games::LijstFout::Leeg
                         : games::leesFout(pad, media::kLargestTextFile),
                     pad);
    return false;
}

// Each letter picture plays once per word: hidden or disabled pictures, out-of-range indexes and
// clicks with no round running are ignored.
void frmRaadwoord6::imgLetter_Click(int index) {
    if (index < 0 || index >= games::kLetterCount || !ronde_.bezig()) return;
    ui::Image* plaatje = imgLetter[index];
    if (!plaatje->isVisible() || !plaatje->isEnabled()) return;
    plaatje->setEnabled(false);
    plaatje->hide();
    // The word turns dark blue after the first guess; NieuwWoord sets it back to red.
    lblWoord->setForeColor(kDonkerblauw);
    Letter = games::letterOf(index);
    ControleerLetter();
}

bool frmRaadwoord6::Form_KeyPress(int keyAscii) {
    return games::playTypedLetter(imgLetter, keyAscii, keyIsAutoRepeat());
}

void frmRaadwoord6::ControleerLetter() {
    using Uitkomst = games::Ronde::Uitkomst;
    // Only the first character of Letter is checked.
    const Uitkomst uitkomst = ronde_.controleer(games::Ronde::letterIndex(Letter.at(0).unicode()));
    lblWoord->setCaption(ronde_.masker());

    if (uitkomst != Uitkomst::Gewonnen) {
        // Any other outcome only updates the mask.
        if (uitkomst == Uitkomst::Fout || uitkomst == Uitkomst::Verloren) ToonGalg();
        return;
    }
    for (ui::Image* letter : imgLetter) {
        letter->setEnabled(false);
        letter->hide();
    }
    // The end sound plays before the screen changes and before the points dialog opens.
    games::playRoundEnd(services_, this, GeluidFanfare, ronde_.woord());
    ToonEinde();
    WoordGevonden();
}

void frmRaadwoord6::ToonGalg() {
    for (ui::Image* stap : imgGalg) stap->hide();
    const int fouten = ronde_.fouten();
    // The five stages cover 1 to kKansen mistakes; 3 mistakes shows imgGalg[2].
    if (fouten < 1 || fouten > kKansen) return;
    if (fouten == 1)
        imgGalg1->loadPicture(media::beeldPath(services_.paths, QStringLiteral("Galgje4b.gif")));
    imgGalg[fouten - 1]->show();
    lblKansen->setCaption(QString::number(ronde_.kansen()));
    // Each earlier mistake stops here; only the lost word goes on to end the series.
    if (!ronde_.verloren()) return;

    games::playRoundEnd(services_, this, GeluidManwah, ronde_.woord());
    ToonEinde();
    VerbergScore();
    lblResultaat->setCaption(QStringLiteral("Sorry ! Je hebt het woord NIET gevonden !"));
    lblResultaat2->setCaption(QStringLiteral("Het woord dat we zochten, was : ") + ronde_.woord());
    lblResultaat->show();
    lblResultaat2->show();
    tmrFlash->setEnabled(true);
    // Called at once so the first colour change does not wait a full interval.
    tmrFlash_Timer();
    // The series ends on a loss, and the top-5 check below scores it as it stood before this word.
    Doorgaan = false;
    ControleerTopVijf();
}

void frmRaadwoord6::ToonEinde() {
    for (QWidget* w : std::initializer_list<QWidget*>{lblWoord, lblNiveau, lblNiveau2, lblNiveau3,
                                                      lblKansen, lblKansen2, lblKansen3})
        w->hide();
    for (ui::Image* letter : imgLetter) {
        letter->setEnabled(false);
        letter->hide();
    }
    imgGalgje2->show();
}

void frmRaadwoord6::VerbergScore() {
    for (QWidget* w : std::initializer_list<QWidget*>{lblScore, lblScore2, lblWoorden, lblWoorden2})
        w->hide();
}

void frmRaadwoord6::WoordGevonden() {
    lblResultaat->setCaption(QStringLiteral("Proficiat !"));
    lblResultaat2->setCaption(QStringLiteral("Het juiste woord was : ") + ronde_.woord());
    lblResultaat->show();
    lblResultaat2->show();

    // Chances left are read from lblKansen, which ToonGalg kept up to date.
    const WoordPunten punten =
        puntenVoorWoord(lblLetters.toInt(), getal(lblWoorden), getal(lblKansen), lblScoreTotaal);
    lblScoreNu = punten.nu;
    lblScoreVorig = punten.vorig;
    lblScoreTotaal = punten.totaal;
    lblScore->setCaption(QString::number(lblScoreTotaal));

    const bool verder = services_.dialogs.msgBox(
                            QStringLiteral("Wil je verder gaan met een nieuw woord") + kCrLf +
                                QStringLiteral("met HETZELFDE AANTAL letters ?"),
                            ui::MsgButtons::YesNo, ui::MsgIcon::None,
                            QStringLiteral("  PRIMA.  JE HEBT HET WOORD GEVONDEN.")) == ui::vbYes;
    // A list gone short or missing since the last word ends the series with its points.
    const NaWoord na = naGevondenWoord(verder, verder && LeesWoorden(), getal(lblScore));
    Doorgaan = na == NaWoord::VolgendWoord;
    // These resets repeat BeginReeks's, but the menu entry stays disabled and hidden and the
    // opening stays hidden.
    if (Doorgaan) {
        lblKansen->setCaption(QString::number(kKansen));
        lblResultaat->setCaption(QString());
        lblResultaat2->setCaption(QString());
        VerbergGalg();
        ToonSpel();
        PlaatsNiveau3();
        NieuwWoord();
        return;
    }

    // Every end below enables 'Nieuw woord', and each path then makes it visible.
    ZetNieuwWoordAan(true);
    VerbergScore();
    lblResultaat->setCaption(kKiesInMenu);
    lblResultaat2->setCaption(QString());
    // When the list is gone, the series is checked without asking first.
    if (na == NaWoord::EindeLijstWeg) {
        ControleerTopVijf();
        return;
    }
    if (na == NaWoord::Einde) {
        ToonNieuwWoord(true);
        return;
    }
    const int controleren = services_.dialogs.msgBox(
        QStringLiteral("Bravo ! Je behaalde ") + lblScore->caption() + QStringLiteral(" punten.") +
            kCrLf + kCrLf + QStringLiteral("Wil je deze score controleren op het scorebord ?"),
        ui::MsgButtons::YesNo, ui::MsgIcon::None,
        QStringLiteral("  JE HAALDE EEN PRIMA RESULTAAT."));
    if (controleren == ui::vbYes)
        ControleerTopVijf();
    else
        ToonNieuwWoord(true);
}

void frmRaadwoord6::ControleerTopVijf() {
    const games::ScoreRecord reeks{
        lblNaam, {double(getal(lblWoorden)), double(lblLetters.toInt()), double(getal(lblScore))}};
    int nieuweRij = -1;
    const auto uitkomst = games::checkTopFive(
        services_.dialogs, bewaarMelding_, kTitel, media::scorePath(services_.paths, kScorebestand),
        kScoreIndeling, reeks, lblScore->caption(), &nieuweRij);
    // The table opens only for a score that entered it or a file that could be read.
    if (uitkomst != games::TopFiveOutcome::TooLow && uitkomst != games::TopFiveOutcome::Unreadable)
        ToonScorebord(nieuweRij);
    ToonNieuwWoord(true);
}

void frmRaadwoord6::ToonScorebord(int nieuweRij) {
    // A new table screen opens each time; scorebord_ is a QPointer, so it clears when that screen
    // is deleted.
    scorebord_ = new frmScore1(services_, this, &bewaarMelding_);
    scorebord_->markeerRij(nieuweRij);
    scorebord_->showScreen();
    // This screen hides while the table is shown.
    hideScreen();
}

// The ghosts go on through the word, its end and the words after it, until the screen closes.
void frmRaadwoord6::StartGeesten() {
    const QString pad = media::beeld2Path(services_.paths, QStringLiteral("spoken.gif"));
    // The load lets events run, so no tick may come in between.
    tmrAnimGif->setEnabled(false);
    // Ghosts that failed once are not tried again, so their message comes once per visit.
    if (geestenOntbreken_) {
        fraGeesten->show();
        return;
    }
    geestenOntbreken_ = !media::LaadAnimGif(pad, imgAnimGif, services_.dialogs);
    if (!geestenOntbreken_) {
        FrameNr = 0;
        // The timer starts at the first frame's own delay.
        tmrAnimGif->setInterval(media::frameDelayMs(imgAnimGif[0]));
        tmrAnimGif->setEnabled(true);
        // The first ghost shows at once rather than after its own delay.
        imgAnimGif[0]->show();
    }
    fraGeesten->show();
}

void frmRaadwoord6::ToonNieuwWoord(bool zichtbaar) {
    // Visibility and enabling are separate switches: this one shows or hides the entry.
    mnuNieuw->menuAction()->setVisible(zichtbaar);
}

void frmRaadwoord6::ZetNieuwWoordAan(bool aan) {
    // Both the action and the submenu are switched, so the entry and its items agree.
    mnuNieuw->menuAction()->setEnabled(aan);
    mnuNieuw->setEnabled(aan);
}

void frmRaadwoord6::mnuPunten_Click() {
    services_.dialogs.msgBox(puntenverdelingTekst(), ui::MsgButtons::Ok, ui::MsgIcon::None,
                             QStringLiteral("  DE PUNTENVERDELING OP HET SCOREBORD."));
}

void frmRaadwoord6::mnuScores_Click() {
    ToonScorebord();
}

void frmRaadwoord6::mnuMuziek_Click() {
    services_.menu.muziekAanUit();
}

void frmRaadwoord6::mnuSluiten_Click() {
    // The main menu is shown before this screen unloads.
    services_.menu.showMenu();
    unload();
}

void frmRaadwoord6::tmrMenu_Timer() {
    games::blink(lblMenu);
}

void frmRaadwoord6::tmrFlash_Timer() {
    // Each tick swaps the colours of the two result lines.
    if (FlitsKleur) {
        lblResultaat->setForeColor(kRood);
        lblResultaat2->setForeColor(kBlauwgroen);
        FlitsKleur = false;
    } else {
        lblResultaat->setForeColor(kBlauwgroen);
        lblResultaat2->setForeColor(kRood);
        FlitsKleur = true;
    }
    ++FlitsTeller;
    // Six ticks, counting the direct call from ToonGalg, make three full colour swaps before the
    // flashing stops.
    if (FlitsTeller < kFlitsStappen) return;
    lblResultaat->setCaption(kKiesInMenu);
    lblResultaat->setForeColor(kRood);
    lblWoord->hide();
    lblResultaat2->hide();
    tmrFlash->setEnabled(false);
    // Only now, after the flashing, can a new word be chosen following a loss.
    ZetNieuwWoordAan(true);
}

void frmRaadwoord6::tmrAnimGif_Timer() {
    // The shared helper advances FrameNr through the ghost frames and drives tmrAnimGif.
    media::tmrAnimGif_Timer(imgAnimGif, FrameNr, *tmrAnimGif);
}

}  // namespace game6
