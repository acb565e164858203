/*
 * Runs game 4's screen. The constructor builds the controls, and Form_Load leaves only the
 * blinking opening view until mnuStart_Click shows the playing field, loads the eyes and draws a
 * word. Typed keys and letter-button clicks both enter keys_, which hands each code to Verwerk in
 * arrival order; Controleren then asks ronde_ about the letter. A wrong letter grows the skeleton
 * through ToonSkelet, and with no chances left it starts tmrVerloren; a found word starts
 * tmrGewonnen. Those timers animate for about kFeestTikken ticks, change colour and picture only
 * every kTikkenPerWissel-th tick, and enable the menu again for the next word.
 */
#include "games/game4/frmRaadwoord4.h"

#include "games/common/Blink.h"
#include "games/common/SoundEffect.h"
#include "games/game4/Skelet.h"
#include "media/AnimGif.h"
#include "media/LaadGeluid.h"
#include "media/Paths.h"
#include "media/TextFile.h"
#include "ui/Palette.h"

namespace game4 {
namespace {

using namespace ui::palet;

// The list's file name, turned into a path by lijsten_ at every new word.
const QString kWoordenlijst = QStringLiteral("G1woord1.dat");
const QColor kFelroze(0xFF, 0x80, 0xFF);
const QColor kOnderWijzer(0xFF, 0xC0, 0xFF);  // the letter button under the pointer

// A click on letter button N reaches the key queue as this code plus N, so it keeps its turn
// among the keys typed before it.
constexpr int kKnopCode = 1000;

// The flicker colours of "proficiat !" and "je hebt verloren !", n = 1 .. 6. The blue is a
// light one: pure blue on black is too dark to read.
const std::array<QColor, 6> kFlikkerKleuren{{
    {0xFF, 0x00, 0xFF},
    {0x70, 0x70, 0xFF},
    {0xFF, 0x00, 0x00},
    {0x00, 0xFF, 0x00},
    {0x00, 0xFF, 0xFF},
    {0xFF, 0xFF, 0x00},
}};

}  // namespace

// keys_ calls Verwerk for each queued code; Form_Load runs last, once every control it hides or
// fills exists.
frmRaadwoord4::frmRaadwoord4(const games::Services& services)
    : ui::Screen(QStringLiteral("   RAADWOORD 4"), kZwart),
      services_(services),
      keys_([this](int code) { Verwerk(code); }) {
    setDesignSize(12015, 8415);
    maakMenu();
    maakGalgVak();
    maakRechterKant();
    maakTimers();
    maakOpening();
    Form_Load();
}

// Seeds the random source, loads the four sounds once for the screen's lifetime, and shows the
// opening picture with its prompt.
void frmRaadwoord4::Form_Load() {
    services_.random.seedFromClock();
    lblWoord->setCaption(QString());
    lblWoord->setForeColor(kGroen);
    lblAntwoord->hide();
    lblAntwoord2->hide();
    VerbergSkelet();
    ZwarteKnoppen();
    // ZwarteKnoppen has just shown every button, so they are hidden again here until a word is
    // drawn.
    for (ui::CommandButton* knop : cmdLetter) knop->hide();
    GeluidApplaus = media::LaadGeluid(services_.paths, QStringLiteral("applaus2.wav"));
    GeluidLach = media::LaadGeluid(services_.paths, QStringLiteral("lach.wav"));
    GeluidKlik = media::LaadGeluid(services_.paths, QStringLiteral("cameraclick.wav"));
    GeluidAuw = media::LaadGeluid(services_.paths, QStringLiteral("auw.wav"));
    for (QWidget* w : QList<QWidget*>{picVerloren, picVuur1, picVuur2, picVuur3, lblVerloren,
                                      lblWoord, lblWoord2, picToonGalg})
        w->hide();
    imgGalgje->loadPicture(media::beeldPath(services_.paths, QStringLiteral("Galgje7.jpg")));
    imgGalgje->show();
    lblMenu->setCaption(QStringLiteral("Klik in het menu op 'Starten'."));
    lblMenu->show();
    FrameNr = 0;
    // Only frame 0 of the eyes stays visible at the start.
    imgAnimGif.forEach([](int index, ui::Image* beeld) {
        if (index > 0) beeld->hide();
    });
    fraSchedel->hide();
    // tmrMenu blinks lblMenu between yellow and red until Starten.
    tmrMenu->setEnabled(true);
}

void frmRaadwoord4::mnuStart_Click() {
    // Keys typed while the eyes load wait for the new word.
    const games::KeyQueue::Hold hold(keys_);
    // Before the eyes load: the load lets timers tick, and the last round's must not.
    StopEinde();
    // The menu item becomes "Nieuw woord" and stays disabled until an end timer, or an empty list,
    // enables it again.
    cmdKiezen->show();
    mnuStart->setText(QStringLiteral("Nieuw woord"));
    mnuStart->setEnabled(false);
    imgGalgje->hide();
    lblMenu->hide();
    tmrMenu->setEnabled(false);
    ToonSpeelveld();
    NieuwWoord();
}

void frmRaadwoord4::ToonSpeelveld() {
    for (QWidget* w : QList<QWidget*>{shp1, shp2, shp3, shp6, shp7, Line1, Line2, Line3, Line4})
        w->show();
    // tmrAnimGif2 moves the eyes' frame to a random place on each tick.
    tmrAnimGif2->setEnabled(true);
    picToonGalg->show();
    LaadOgen();
    for (QWidget* w : QList<QWidget*>{lblLetters2, lblScore1, lblScore2, lblScore3,
                                      lblAantalGewonnen, lblAantalVerloren})
        w->show();
    // The eyes start at their first frame; the frame timer shows the others in turn.
    FrameNr = 0;
    imgAnimGif.forEach([](int index, ui::Image* beeld) { beeld->setVisible(index == 0); });
    fraSchedel->show();
}

void frmRaadwoord4::LaadOgen() {
    // After one failed load the stored eyes stay; the player is told once, not at every word.
    if (ogenMislukt_) return;
    txtAnimGif_ = media::beeld2Path(services_.paths, QStringLiteral("ogen.gif"));
    // The frame timer is off during the load and stays off if the load fails.
    tmrAnimGif->setEnabled(false);
    if (media::LaadAnimGif(txtAnimGif_, imgAnimGif, services_.dialogs)) {
        FrameNr = 0;
        // Frames advance at the delay stored in the first frame.
        tmrAnimGif->setInterval(media::frameDelayMs(imgAnimGif[0]));
        tmrAnimGif->setEnabled(true);
    } else {
        ogenMislukt_ = true;
    }
}

void frmRaadwoord4::NieuwWoord() {
    services_.random.seedFromClock();
    const QString pad = lijsten_.pad(kWoordenlijst);
    // The list is read anew for each word, so changes to the file made while the screen is open
    // are used; a failed read gives no words.
    const games::GelezenBestand lijst = games::leesLijstBestand(pad);
    const QStringList woorden = lijst.bytes ? leesWoorden(*lijst.bytes) : QStringList();

    // The end counters restart so each end animation runs its full length and begins on a change
    // tick, since 0 % kTikkenPerWissel is 0.
    TellerGewonnen = 0;
    TellerVerloren = 0;
    VerbergSkelet();
    lblAntwoord->hide();
    lblAntwoord2->hide();
    lblWoord->setForeColor(kGroen);

    if (woorden.isEmpty()) {
        ronde_ = games::Ronde(rondeRegels());  // no word in play
        lblWoord->setCaption(QString());
        for (ui::CommandButton* knop : cmdLetter) knop->hide();
        // Nothing to guess; "Nieuw woord" stays at hand for when the list is back.
        mnuStart->setEnabled(true);
        // A file that was read but held no word is reported as empty; otherwise the read error in
        // lijst.fout is passed on.
        MeldGeenWoord(lijst.bytes ? games::LijstFout::Leeg : lijst.fout, pad);
        return;
    }

    games::newRound(services_);
    // pick(n) serves as an index into woorden: with 40 words it gives 0 .. 39.
    ronde_.begin(woorden.at(services_.random.pick(int(woorden.size()))));
    // lblAntwoord holds the answer, hidden until the round is lost.
    lblAntwoord->setCaption(ronde_.woord());
    lblWoord->setCaption(ronde_.masker());
    lblWoord->show();
    lblWoord2->show();
    HerstelKnopKleur();
    games::showAllLetters(cmdLetter);
    cmdKiezen->setFocus();
}

// Reports a missing or empty list once per screen; later empty draws stay silent.
void frmRaadwoord4::MeldGeenWoord(games::LijstFout fout, const QString& pad) {
    if (geenWoordGemeld_) return;
    geenWoordGemeld_ = true;
    games::meldLijst(services_.dialogs, fout, pad);
}

void frmRaadwoord4::VerbergSkelet() {
    for (ui::Image* stadium : stadia()) stadium->hide();
    lblNieuw->hide();
    imgSchedel->hide();
}

// The skeleton's five stages in order; SkeletStap's toon and verberg index this list.
QList<ui::Image*> frmRaadwoord4::stadia() const {
    return {imgHung3, imgHung5, imgHung7, imgHung8, imgHung9};
}

// Ends the animations of a round that is over, so nothing of them runs into the next word.
void frmRaadwoord4::StopEinde() {
    tmrGewonnen->setEnabled(false);
    tmrVerloren->setEnabled(false);
    tmrVuur->setEnabled(false);
    for (QWidget* w : QList<QWidget*>{picVerloren, picVuur1, picVuur2, picVuur3, lblVerloren})
        w->hide();
}

// Every key is queued and reported as handled, so it reaches Verwerk in turn with the button
// clicks.
bool frmRaadwoord4::Form_KeyPress(int keyAscii) {
    keys_.press(keyAscii);
    return true;
}

void frmRaadwoord4::cmdLetter_Click(int index) {
    keys_.press(kKnopCode + index);
}

// Codes below kKnopCode are typed keys. Higher codes are button N, checked as the lower-case
// letter 'a' + N, so 1002 checks 'c'.
void frmRaadwoord4::Verwerk(int code) {
    if (code < kKnopCode) {
        Controleren(code);
        return;
    }
    const int index = code - kKnopCode;
    Controleren('a' + index);
    // Hidden here too in case Controleren returned early, for instance when no round is in play.
    cmdLetter[index]->hide();
    cmdKiezen->setFocus();
}

void frmRaadwoord4::SpeelGeluid(const QByteArray& geluid) {
    games::repaintAndPlay(services_.sound, geluid, keys_);
}

void frmRaadwoord4::Controleren(int keyAscii) {
    // The click sounds for every key, even outside a round or for a key that is no letter.
    SpeelGeluid(GeluidKlik);
    if (!ronde_.bezig()) return;

    const int index = games::Ronde::letterIndex(keyAscii);
    // A negative index means the key is no letter, and it is ignored.
    if (index < 0) return;

    ui::CommandButton* knop = cmdLetter[index];
    if (knop->isHidden()) return;  // used before
    knop->hide();

    using Uitkomst = games::Ronde::Uitkomst;
    // Both a wrong letter and the last wrong letter go to ToonSkelet, which also handles the lost
    // round.
    const Uitkomst uitkomst = ronde_.controleer(index);
    if (uitkomst == Uitkomst::Fout || uitkomst == Uitkomst::Verloren) {
        ToonSkelet();
        return;
    }

    // The mask changes only on a right letter.
    lblWoord->setCaption(ronde_.masker());
    if (uitkomst == Uitkomst::Gewonnen) {
        // The finished word stays through the applause; the celebration's first tick turns it
        // into "proficiat !".
        lblAantalGewonnen->setCaption(QString::number(lblAantalGewonnen->caption().toInt() + 1));
        games::playRoundEnd(services_, this, GeluidApplaus, ronde_.woord(), keys_);
        tmrGewonnen->setEnabled(true);
    }
}

void frmRaadwoord4::ToonSkelet() {
    // Moves the new stage into the gallows box before showing it and hides the one it replaces:
    // with 4 chances left it shows imgHung5 and hides imgHung3.
    const SkeletStap stap = skeletStap(ronde_.kansen());
    const QList<ui::Image*> stadium = stadia();
    if (stap.toon >= 0) {
        ui::moveTwips(stadium[stap.toon], 2040, 600);
        stadium[stap.toon]->show();
        if (stap.verberg >= 0) stadium[stap.verberg]->hide();
    }
    // With one chance left, stage 4 appears with the ouch sound and a pink warning.
    if (stap.laatsteKans) {
        SpeelGeluid(GeluidAuw);
        lblVerloren->setCaption(QStringLiteral("   NOG 1 KANS !"));
        lblVerloren->setForeColor(kFelroze);
        lblVerloren->show();
    }
    if (!stap.verloren) return;
    lblVerloren->setCaption(QStringLiteral("je kansen zijn op !"));
    lblVerloren->setForeColor(kGeel);
    lblVerloren->show();
    tmrVerloren->setEnabled(true);
    // The lost count grows by one, read back from its own caption.
    lblAantalVerloren->setCaption(QString::number(lblAantalVerloren->caption().toInt() + 1));
    // Every stage hides, and imgHung9 moves to a left of 10000, away from 2040 where the stages
    // stand.
    for (ui::Image* s : stadium) s->hide();
    ui::moveTwips(imgHung9, 10000, 600);
    games::playRoundEnd(services_, this, GeluidLach, ronde_.woord(), keys_);
    ui::moveTwips(picVerloren, 2040, 718);
    for (QWidget* w : QList<QWidget*>{picVerloren, picVuur1, picVuur2, picVuur3}) w->show();
    // The answer shows in place of the masked word.
    lblAntwoord2->show();
    lblAntwoord->show();
    lblWoord->hide();
    lblWoord2->hide();
}

// Shows every button, disabled and black, so no letter can be clicked while the end animation
// runs.
void frmRaadwoord4::ZwarteKnoppen() {
    for (ui::CommandButton* knop : cmdLetter) {
        knop->setEnabled(false);
        knop->show();
        knop->setBackColor(kZwart);
    }
}

// The first tick of an animation and every so many after it change what is shown.
bool frmRaadwoord4::Wisseltik(int teller) {
    // With kWisselMs 400 and kFeestTikMs 20, kTikkenPerWissel is 20, so ticks 0, 20, 40 and so on
    // change what is shown.
    return teller % kTikkenPerWissel == 0;
}

void frmRaadwoord4::tmrGewonnen_Timer() {
    // The change tick is judged before the count goes up, so the first tick always changes the
    // colour.
    const bool wissel = Wisseltik(TellerGewonnen);
    ++TellerGewonnen;
    lblWoord->setCaption(QStringLiteral("proficiat !"));
    lblWoord->show();
    lblWoord2->hide();
    if (wissel) KleurWoord();
    ZwarteKnoppen();
    // The counter passes kFeestTikken on the 101st tick, which stops the timer; what that tick
    // showed stays on screen.
    if (TellerGewonnen > kFeestTikken) tmrGewonnen->setEnabled(false);
    lblNieuw->show();
    imgSchedel->show();
    mnuStart->setEnabled(true);
}

void frmRaadwoord4::tmrVerloren_Timer() {
    // The change tick is judged before the count goes up, so the first tick always changes the
    // colour and the picture.
    const bool wissel = Wisseltik(TellerVerloren);
    lblVerloren->setCaption(QStringLiteral("je hebt verloren !"));
    if (wissel) KleurVerloren();
    // The fire starts with a step at once; then its own timer moves it.
    if (!tmrVuur->isEnabled()) {
        tmrVuur->setEnabled(true);
        tmrVuur_Timer();
    }
    ++TellerVerloren;
    if (wissel) {
        // n from 1 to 6 picks a picture: 2 .. 5 give pic[0] .. pic[3], and both 1 and 6 give
        // pic[4].
        const int n = services_.random.pick(6) + 1;
        picVerloren->setPicture(pic[n == 6 || n == 1 ? 4 : n - 2]->picture());
    }
    lblNieuw->show();
    imgSchedel->show();
    // After the 101st tick the pictures, the fire and the captions clear and the buttons turn
    // black.
    if (TellerVerloren > kFeestTikken) {
        tmrVerloren->setEnabled(false);
        for (QWidget* w : QList<QWidget*>{picVerloren, picVuur1, picVuur2, picVuur3, lblVerloren})
            w->hide();
        lblWoord->setCaption(QString());
        ZwarteKnoppen();
        lblNieuw->show();
    }
    mnuStart->setEnabled(true);
}

void frmRaadwoord4::tmrVuur_Timer() {
    // Flips picVuur2 between kVuurLinks 960 and kVuurRechts 2040; any other left goes to 960.
    ui::moveTwips(picVuur2, ui::twips(picVuur2).left() == kVuurLinks ? kVuurRechts : kVuurLinks,
                  ui::twips(picVuur2).top());
}

void frmRaadwoord4::tmrAnimGif_Timer() {
    media::tmrAnimGif_Timer(imgAnimGif, FrameNr, *tmrAnimGif);
}

void frmRaadwoord4::tmrAnimGif2_Timer() {
    // Each tick moves the eyes' frame to one of the nine kOgenPlaatsen at random.
    const QPoint plaats = kOgenPlaatsen.at(services_.random.pick(9));
    ui::moveTwips(fraSchedel, plaats.x(), plaats.y());
}

void frmRaadwoord4::tmrMenu_Timer() {
    games::blink(lblMenu, kGeel, kRood);
}

void frmRaadwoord4::KleurWoord() {
    // One of the six flicker colours at random, so the same colour may come twice.
    lblWoord->setForeColor(kFlikkerKleuren.at(services_.random.pick(6)));
}

void frmRaadwoord4::KleurVerloren() {
    lblVerloren->setForeColor(kFlikkerKleuren.at(services_.random.pick(6)));
}

void frmRaadwoord4::HerstelKnopKleur() {
    games::restLetterColours(cmdLetter, kGeel);
}

void frmRaadwoord4::cmdLetter_MouseMove(int index) {
    // The button under the pointer turns light pink and the others return to yellow.
    games::lightLetter(cmdLetter, index, kGeel, kOnderWijzer);
}

void frmRaadwoord4::Form_MouseMove() {
    // Moving over the form itself resets every button to yellow, undoing the pink from
    // cmdLetter_MouseMove.
    HerstelKnopKleur();
}

void frmRaadwoord4::mnuMuziek_Click() {
    services_.menu.muziekAanUit();
}

void frmRaadwoord4::mnuSluiten_Click() {
    // Shows the main menu before this screen unloads.
    services_.menu.showMenu();
    unload();
}

}  // namespace game4
