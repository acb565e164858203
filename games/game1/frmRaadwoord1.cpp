/*
 * Runs game 1's screen. The constructor builds the controls, then Form_Load loads the record,
 * shows the opening picture and draws a first word behind it. mnuStart_Click starts the play
 * clock, shows the playing field and draws the word to guess. Each letter goes through ronde_,
 * which judges it right, wrong, won or lost, and this screen updates the mask, the letter lists
 * and the figure to match. A won or lost round calls mnuStart_Click again, so rounds follow on
 * without the menu, and every judged letter hands the words guessed and the clock time to
 * bewaarAlsRecord.
 */
#include "games/game1/frmRaadwoord1.h"

#include "games/common/Blink.h"
#include "games/common/SoundEffect.h"
#include "games/common/TypedLetter.h"
#include "games/common/WordDraw.h"
#include "media/LaadGeluid.h"
#include "media/Paths.h"
#include "media/TextFile.h"

namespace game1 {
namespace {

const QString kWoordenlijst = QStringLiteral("G1woord1.dat");

}  // namespace

// Built afresh on each call; ronde_ takes one copy when it is constructed, with six chances from
// kKansen.
games::RondeRegels frmRaadwoord1::rondeRegels() {
    games::RondeRegels regels;
    regels.kansen = kKansen;
    regels.verborgen = QStringLiteral("?");
    regels.open = QStringLiteral("-'");
    return regels;
}

frmRaadwoord1::frmRaadwoord1(const games::Services& services)
    : ui::Screen(QStringLiteral("   RAADWOORD 1"), QColor(0xFF, 0xE0, 0xC0)), services_(services) {
    // Matches the twip canvas that the control builders lay out on; the opening picture fills all
    // 12015 x 8415 of it.
    setDesignSize(12015, 8415);
    // Creation order sets the stacking: the field first and the opening last, so it covers the
    // rest. Form_Load must come after all of them because it touches every control.
    maakMenu();
    maakSpeelveld();
    maakFiguur();
    maakKlok();
    maakOpening();
    Form_Load();
}

void frmRaadwoord1::Form_Load() {
    LaadStatistiek();
    Timer1->setEnabled(true);
    mnuStart->setVisible(true);
    imgGalgje->loadPicture(media::beeldPath(services_.paths, QStringLiteral("Galgje3.jpg")));
    imgGalgje->show();
    lblMenu->setCaption(QStringLiteral("Klik in het menu op 'Starten'."));
    lblMenu->show();
    // The record counts words per visit, so each new screen starts again from 0.
    Geraden = 0;
    lblScore->setCaption(QStringLiteral("0"));
    VerbergSpel();
    // Fills lblWoord, so mnuStart_Click's empty-caption check can tell a failed list apart before
    // the field is ever shown.
    KiesWoord();  // behind the opening picture
    GeluidGoed = media::LaadGeluid(services_.paths, QStringLiteral("goed.wav"));
    GeluidFout = media::LaadGeluid(services_.paths, QStringLiteral("fout.wav"));
    GeluidAlarm = media::LaadGeluid(services_.paths, QStringLiteral("alarm.wav"));
}

QList<QWidget*> frmRaadwoord1::woordEnLetters() const {
    return {lblWoord, lblWoord2, lblJuist, lblJuist2, lblFout, lblFout2, fraLetters};
}

QList<QWidget*> frmRaadwoord1::klokLabels() const {
    return {lblTijd, lblTijd1, lblTijd2, lblTijd3, lblTijd4, lblTijd5};
}

// lblScore and its two text labels lie inside fraLetters, so hiding the frame hides them too.
void frmRaadwoord1::VerbergSpel() {
    for (QWidget* w : woordEnLetters()) w->hide();
    for (ui::Image* image : {imgGalgje2, imgGalgje3, imgGalgje4}) image->hide();
    for (QWidget* w : klokLabels()) w->hide();
    for (const auto& stage : figuur)
        for (QWidget* part : stage) part->hide();
}

void frmRaadwoord1::ToonSpel() {
    lblMenu->hide();
    imgGalgje->hide();
    for (QWidget* w : woordEnLetters()) w->show();
    // The field's pictures are loaded each time the field is shown, not when the controls are
    // built.
    imgGalgje2->loadPicture(media::beeldPath(services_.paths, QStringLiteral("Galgje4.jpg")));
    imgGalgje3->loadPicture(media::beeldPath(services_.paths, QStringLiteral("Galgje5.gif")));
    imgGalgje4->loadPicture(media::beeldPath(services_.paths, QStringLiteral("radio.gif")));
    for (ui::Image* image : {imgGalgje2, imgGalgje3, imgGalgje4}) image->show();
    for (const auto& stage : figuur)
        for (QWidget* part : stage) part->hide();
    // A placeholder comes back only while its own hours or minutes are not counted yet, or it
    // would stand over them.
    const Speelklok::Display klok = klok_.display();
    for (QWidget* w : {lblTijd, lblTijd1, lblTijd2, lblTijd3}) w->show();
    lblTijd5->setVisible(klok.hourPlaceholder);
    lblTijd4->setVisible(klok.minutePlaceholder);
}

// Also called straight after each won or lost round. Enabling tmrTijd again does nothing more if
// it is already running.
void frmRaadwoord1::mnuStart_Click() {
    mnuStart->setVisible(false);
    tmrTijd->setEnabled(true);
    // An empty word from Form_Load's draw means the list gave nothing. The error is reported and
    // the opening view stays in place.
    if (lblWoord->caption().isEmpty()) {
        MeldGeenWoord();
        return;
    }

    lblWoord->setCaption(QString());
    AantalWoorden = 0;
    lblJuist->setCaption(QString());
    lblFout->setCaption(QString());
    ToonSpel();
    // The field is already shown here, so a list that fails only now leaves an empty mask and no
    // letter buttons.
    KiesWoord();
    if (ronde_.woord().isEmpty()) MeldGeenWoord();
}

void frmRaadwoord1::KiesWoord() {
    // The generator is reseeded from the clock before every draw, not once per screen.
    services_.random.seedFromClock();
    const QString pad = lijsten_.pad(kWoordenlijst);
    const auto drawn = games::drawWordFromFile(pad, services_.random);
    // This value is only reported when the word comes out empty. So a draw that read items but
    // still gave no word is classed LegeRegel, and one that read no items is classed Leeg.
    lijstFout_ = !drawn                  ? games::leesFout(pad, media::kLargestTextFile)
                 : drawn->itemCount == 0 ? games::LijstFout::Leeg
                                         : games::LijstFout::LegeRegel;
    if (drawn) AantalWoorden = drawn->itemCount;
    // Hyphens and apostrophes stand in the mask from the start.
    games::newRound(services_);
    ronde_.begin(drawn ? drawn->word : QString());
    lblWoord->setCaption(ronde_.masker());
    if (ronde_.woord().isEmpty()) {
        // Nothing to guess: no letter can be chosen until the list is mended.
        for (ui::CommandButton* button : cmdLetter) button->hide();
    } else {
        // Brings back the buttons that the previous round hid.
        games::showAllLetters(cmdLetter);
    }
}

void frmRaadwoord1::MeldGeenWoord() {
    // Reports once per screen; any later empty draws on the same screen stay silent.
    if (geenWoordGemeld_) return;
    geenWoordGemeld_ = true;
    games::meldLijst(services_.dialogs, lijstFout_,
                     media::dataPath(services_.paths, kWoordenlijst));
}

void frmRaadwoord1::cmdLetter_Click(int index) {
    ui::CommandButton* knop = cmdLetter.at(index);
    const QString letter = knop->text();
    // A Genegeerd letter returns here, so neither the screen nor the record file changes.
    const games::Ronde::Uitkomst uitkomst = ronde_.controleer(index);
    if (uitkomst == games::Ronde::Uitkomst::Genegeerd) return;
    lblWoord->setCaption(ronde_.masker());

    // On a win the last button stays visible: the next KiesWoord shows or hides every button
    // anyway.
    if (uitkomst == games::Ronde::Uitkomst::Juist || uitkomst == games::Ronde::Uitkomst::Gewonnen) {
        lblJuist->setCaption(lblJuist->caption() + QLatin1Char(' ') + letter);
        if (ronde_.gewonnen()) {
            games::playRoundEnd(services_, this, GeluidGoed, ronde_.woord());
            services_.dialogs.msgBox(QStringLiteral("Proficiat ! Je hebt het woord geraden !"));
            // Counted before BewaarStatistiek at the end of this click, so the winning word is
            // part of the record written now.
            ++Geraden;
            lblScore->setCaption(QString::number(Geraden));
            // Exactly 1 gives the singular "juist woord."; 0, 2 or more give "juiste woorden.".
            lblScore3->setCaption(Geraden == 1 ? QStringLiteral("juist woord.")
                                               : QStringLiteral("juiste woorden."));
            mnuStart_Click();
        } else {
            knop->setEnabled(false);
            knop->hide();
        }
    } else {
        lblFout->setCaption(lblFout->caption() + QLatin1Char(' ') + letter);
        knop->setEnabled(false);
        knop->hide();
        TekenFiguur();
    }
    // Runs after every judged letter, right or wrong. On a win or a loss it runs after the next
    // round has already been drawn.
    BewaarStatistiek();
}

bool frmRaadwoord1::Form_KeyPress(int keyAscii) {
    return games::playTypedLetter(cmdLetter, keyAscii, keyIsAutoRepeat());
}

void frmRaadwoord1::TekenFiguur() {
    // A stage from 1 to 6 shows figuur[stadium - 1]; stage 3, for example, shows Galg9 and Galg9b,
    // the first leg. A stage outside this range draws nothing and skips the loss check.
    const int stadium = ronde_.stadium();
    if (stadium < 1 || stadium > kKansen) return;
    for (QWidget* part : figuur[stadium - 1]) part->show();
    if (!ronde_.verloren()) return;

    games::playRoundEnd(services_, this, GeluidFout, ronde_.woord());
    services_.dialogs.msgBox(
        QStringLiteral("Helaas ! Je hebt het juiste woord niet gevonden ! Het woord was ' ") +
        ronde_.woord() + QStringLiteral(" '."));
    // A lost round goes straight on to a new word, just as a won one does.
    mnuStart_Click();
}

void frmRaadwoord1::Timer1_Timer() {
    games::blink(lblMenu);
}

void frmRaadwoord1::tmrTijd_Timer() {
    // Ticks that come while the warning is open are let go: one warning at a time.
    if (waarschuwingOpen_) return;
    const Speelklok::Tick tick = klok_.tick();
    // msgBox waits for the player, and waarschuwingOpen_ stays set the whole time.
    if (tick.warning) {
        waarschuwingOpen_ = true;
        games::repaintAndPlay(services_.sound, GeluidAlarm);
        services_.dialogs.msgBox(
            QStringLiteral("Je bent al meerdere uren bezig ! Zou je niet beter afsluiten ?"));
        // This tick's display is dropped, so the labels catch up on the next tick.
        klok_.warningClosed();
        waarschuwingOpen_ = false;
        return;
    }
    // Placeholders are only hidden here. Whether they show again is decided by ToonSpel from the
    // clock's own display.
    if (!tick.display.minutePlaceholder) lblTijd4->hide();
    if (!tick.display.hourPlaceholder) lblTijd5->hide();
    lblTijd1->setCaption(tick.display.tijd1);
    lblTijd2->setCaption(tick.display.tijd2);
    lblTijd3->setCaption(tick.display.tijd3);
}

void frmRaadwoord1::LaadStatistiek() {
    const QString path = media::scorePath(services_.paths, kStatistiekBestand);
    const RecordBestand bestand = loadRecord(path);
    // Per Statistiek.h, this is 0 words at 00:00:00 when the file holds no record.
    statistiek_ = bestand.record;
    if (!bestand.keptAs.isEmpty())
        bewaarMelding_.meldApartGezet(services_.dialogs, path, bestand.keptAs,
                                      QStringLiteral("RAADWOORD 1"));
}

void frmRaadwoord1::BewaarStatistiek() {
    // statistiek_ is overwritten with this visit even when it is no record. From the first judged
    // letter on, "Enkele gegevens" therefore shows the current visit, not the stored best.
    statistiek_ = Record{Geraden, klok_.hours(), klok_.minutes(), klok_.seconds()};
    const QString path = media::scorePath(services_.paths, kStatistiekBestand);
    const BewaarUitkomst uitkomst = bewaarAlsRecord(path, statistiek_);
    if (!uitkomst.keptAs.isEmpty())
        bewaarMelding_.meldApartGezet(services_.dialogs, path, uitkomst.keptAs,
                                      QStringLiteral("RAADWOORD 1"));
    // Only a failed write is reported; NietNodig and Bewaard pass silently.
    if (uitkomst.bewaren == Bewaren::Mislukt)
        bewaarMelding_.meld(services_.dialogs, path, QStringLiteral("RAADWOORD 1"));
}

void frmRaadwoord1::mnuStatistiek_Click() {
    services_.dialogs.msgBox(gegevensTekst(statistiek_), ui::MsgButtons::Ok,
                             ui::MsgIcon::Information, QStringLiteral("RAADWOORD 1"));
}

void frmRaadwoord1::mnuMuziek_Click() {
    services_.menu.muziekAanUit();
}

void frmRaadwoord1::mnuSluiten_Click() {
    // The main menu is shown before this screen unloads.
    services_.menu.showMenu();
    unload();
}

}  // namespace game1
