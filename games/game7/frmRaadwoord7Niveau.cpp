/*
 * Runs one level screen of the word-guessing game. The constructor builds the controls, puts the
 * screen in the visit's slot for its level and loads pictures and sounds. "Starten" draws a word
 * and starts a round. Each letter, from a button or a key, goes through Controleren, which updates
 * the mask or the figure and may end the round through Gewonnen or Verloren; the one-second clock
 * can also end it. EindeRonde brings back the start button and recounts the points. The free
 * functions at the end find, show and close the screens that a shared Bezoek holds.
 */
#include "games/game7/frmRaadwoord7Niveau.h"

#include <QPointer>

#include "games/common/BestandMelding.h"
#include "games/common/Blink.h"
#include "games/common/SoundEffect.h"
#include "games/game7/TopVijf.h"
#include "games/game7/frmRaadwoord7.h"
#include "games/game7/frmScore2.h"
#include "lists/ListCheck.h"
#include "media/LaadGeluid.h"
#include "media/Paths.h"
#include "ui/Palette.h"

namespace game7 {

namespace {

using namespace ui::palet;

}  // namespace

// A null `bezoek` gets a fresh visit. ronde_ is built from niveau_ in its default member
// initialiser, so niveau_ must stay declared before ronde_.
frmRaadwoord7Niveau::frmRaadwoord7Niveau(const games::Services& services, int niveauNummer,
                                         std::shared_ptr<Bezoek> bezoek)
    : ui::Screen(QStringLiteral("   RAADWOORD 7"), QColor(0xFF, 0xE0, 0xC0)),
      services_(services),
      bezoek_(bezoek ? std::move(bezoek) : std::make_shared<Bezoek>()),
      niveau_(game7::niveau(niveauNummer)) {
    setObjectName(niveau_.scherm);
    setDesignSize(12030, 8800);
    maakMenu();
    maakDecor();
    maakFiguur();
    maakLabels();
    maakKnoppen();
    // Once the screen is unloaded, geladenNiveau stops returning it, so toonNiveau builds a fresh
    // screen instead.
    connect(this, &ui::Screen::unloaded, this, [this] { afgesloten_ = true; });
    // Level numbers 1 to 3 map to slots 0 to 2; any earlier screen of the same level in this visit
    // is replaced in its slot.
    bezoek_->niveaus[size_t(niveau_.nummer - 1)] = this;
    // Runs last because it works on the controls that the maak* calls above create.
    Form_Load();
}

void frmRaadwoord7Niveau::Form_Load() {
    services_.random.seedFromClock();
    // Stopped so that bezig() is false before the first start; the clock tick and cmdLetter_Click
    // both test bezig().
    ronde_.stop();
    lblWoord->setCaption(QString());
    VerbergRondeLabels();
    BlokkeerLetters();
    // BlokkeerLetters has just shown the buttons black and disabled; hiding them here keeps the
    // board empty until the first start.
    for (ui::CommandButton* knop : cmdLetter) knop->hide();
    LaadPrenten();
    GeluidYipee = media::LaadGeluid(services_.paths, QStringLiteral("yipee.wav"));
    GeluidLach = media::LaadGeluid(services_.paths, QStringLiteral("lach3.wav"));
    lblNaam->setCaption(services_.menu.playerName());
    Timer1->setEnabled(true);
}

// The figure stages are only loaded, not shown; ToonMannetje shows them one by one. The scenery is
// shown at once. Missing pictures are collected in the visit and reported later by
// cmdStarten_Click.
void frmRaadwoord7Niveau::LaadPrenten() {
    // A picture that cannot be read is named once per visit, at the first start of a round.
    const auto lees = [this](ui::Image* image, const QString& naam) {
        const QString pad = media::beeldPath(services_.paths, naam);
        if (!image->loadPicture(pad)) bezoek_->prenten.ontbreekt(pad);
    };
    const auto laad = [&lees](ui::Image* image, const char* naam) {
        lees(image, QString::fromLatin1(naam));
        image->show();
    };
    for (size_t i = 0; i < imgMan.size(); ++i) lees(imgMan[i], niveau_.figuur.at(int(i)));
    laad(imgGalgje2, "hout4.gif");
    laad(imgGalgje3, "hout2.gif");
    laad(imgGalgje4, "hout3.gif");
    laad(imgGalgje5, "strop2.gif");
    laad(imgGalgje6, "Galgje12.jpg");
    laad(imgBodem1, "planten2.gif");
    laad(imgBodem2, "schedel3.gif");
    laad(imgBodem3, "planten2.gif");
    // The noose picture is read once and set on every noose image.
    const QString stropPad = media::beeldPath(services_.paths, "strop.gif");
    const QImage strop = ui::readPicture(stropPad);
    if (strop.isNull()) bezoek_->prenten.ontbreekt(stropPad);
    for (ui::Image* image : imgStrop) image->setPicture(strop);
}

// Every widget a round shows. maakLabels hides the same set before the first start.
QList<QWidget*> frmRaadwoord7Niveau::rondeLabels() const {
    return {lblHelp,    lblScore1, lblScore2,  lblScore3,  lblAantalGewonnen, lblAantalVerloren,
            lblWoord,   lblWoord2, lblKansen,  lblKansen2, lblKansen3,        lblNiveau,
            lblNiveau2, lblPunten, lblPunten2, txtTijd};
}

void frmRaadwoord7Niveau::VerbergRondeLabels() {
    VerbergMannetje();
    for (ui::Label* label :
         {lblAntwoord, lblWoord2, lblKansen, lblKansen2, lblKansen3, lblWoordTonen, lblWoordTonen2,
          lblHelp, lblTijd, lblNiveau, lblNiveau2, lblPunten, lblPunten2})
        label->hide();
    txtTijd->hide();
}

void frmRaadwoord7Niveau::ToonRondeLabels() {
    for (QWidget* w : rondeLabels()) w->show();
}

// Hides every stage of the figure, so a new round starts with an empty gallows.
void frmRaadwoord7Niveau::VerbergMannetje() {
    for (ui::Image* image : imgMan) image->hide();
}

void frmRaadwoord7Niveau::VerbergStroppen() {
    for (ui::Image* image : imgStrop) image->hide();
}

// Used at the end of a round: the whole board stands black and cannot be clicked.
void frmRaadwoord7Niveau::BlokkeerLetters() {
    for (ui::CommandButton* knop : cmdLetter) knop->setEnabled(false);
    for (ui::CommandButton* knop : cmdLetter) {
        knop->setBackColor(kZwart);
        knop->show();
    }
}

void frmRaadwoord7Niveau::KleurLettersGeel() {
    games::restLetterColours(cmdLetter, kGeel);
}

// Every 500 ms the start button switches between green and yellow, until a round starts.
void frmRaadwoord7Niveau::Timer1_Timer() {
    cmdStarten->setBackColor(games::blinkColor(cmdStarten->backColor(), kGroen, kGeel));
}

void frmRaadwoord7Niveau::cmdStarten_Click() {
    bezoek_->prenten.meld(services_.dialogs);
    // When no word can be drawn, nothing changes: the button keeps blinking and can be pressed
    // again.
    if (!KiesWoord()) return;

    Timer1->setEnabled(false);
    imgGalgje6->hide();
    imgBodem3->hide();
    cmdKiezen->show();
    cmdStarten->setEnabled(false);
    cmdStarten->hide();
    // The button moves to the right-hand side at 8640, 5640 and widens to 1935 twips for
    // "Volgende", keeping its height.
    ui::setTwips(cmdStarten, 8640, 5640, 1935, ui::twips(cmdStarten).height());
    cmdStarten->setBackColor(kGroen);
    cmdStarten->setText(QStringLiteral("Volgende"));
    // Hiding first clears the end-of-round labels of the previous round (lblAntwoord, lblTijd,
    // lblWoordTonen), which rondeLabels does not cover.
    VerbergRondeLabels();
    ToonRondeLabels();

    // The word was drawn above; what follows shows it.
    lblWoordTonen->setCaption(ronde_.woord());
    // lblWoordTonen gets the word now but stays hidden until EindeRonde shows it.
    lblKansen->setCaption(QString::number(ronde_.kansen()));
    lblWoord->setCaption(ronde_.masker());
    for (ui::CommandButton* knop : cmdLetter) {
        knop->setBackColor(kGeel);
        knop->show();
    }
    for (ui::CommandButton* knop : cmdLetter) knop->setEnabled(true);
    lblKansen2->setCaption(QStringLiteral("Je hebt nog"));
    lblKansen3->setCaption(QStringLiteral("kansen over !"));
    cmdKiezen->setFocus();
    lblNiveau->setCaption(QString::number(niveau_.nummer));

    // The clock is reset and its text shown before the timer runs, so the first tick counts from
    // zero.
    klok_.reset();
    txtTijd->setText(klok_.tekst());
    tmrTijd->setEnabled(true);
    // BerekenPunten reads these flags at the end of the round.
    WoordGewonnen = false;
    WoordVerloren = false;
}

// The draw is among the lines the level's list rules allow: a line of binary bytes or a word of
// 40 letters is passed over, since no child could win it.
bool frmRaadwoord7Niveau::KiesWoord() {
    services_.random.seedFromClock();
    const QString pad = lijsten_.pad(niveau_.woordenlijst);
    const games::GelezenBestand gelezen = games::leesLijstBestand(pad);
    const QStringList woorden =
        gelezen.bytes
            ? lists::playableEntries(*gelezen.bytes, *lists::listRulesFor(niveau_.woordenlijst))
            : QStringList();
    // A list that cannot be read, or has no playable entry, is reported only once per visit; later
    // starts fail silently.
    if (woorden.isEmpty()) {
        if (bezoek_->lijsten.contains(pad)) return false;
        bezoek_->lijsten.insert(pad);
        // If the file was read but nothing in it is playable, the report is Leeg; otherwise it is
        // the read error.
        games::meldLijst(services_.dialogs, gelezen.bytes ? games::LijstFout::Leeg : gelezen.fout,
                         pad);
        return false;
    }
    games::newRound(services_);
    // Takes the entry at the index that pick returns for the list's size, in upper case.
    ronde_.begin(woorden.at(services_.random.pick(int(woorden.size()))).toUpper());
    return true;
}

bool frmRaadwoord7Niveau::Form_KeyPress(int keyAscii) {
    // A letter is handed on even between rounds; Controleren does nothing when the round answers
    // Genegeerd.
    if (games::Ronde::letterIndex(keyAscii) >= 0) {
        Controleren(keyAscii);
        return true;
    }
    // Enter presses the default button while it can be pressed.
    if (keyAscii == '\r' && cmdStarten->isEnabled() && cmdStarten->isVisible()) {
        cmdStarten->click();
        return true;
    }
    return false;
}

void frmRaadwoord7Niveau::cmdLetter_Click(int index) {
    // Maps the button index back to a lower-case key, so buttons and keys share one path.
    Controleren('a' + index);
    // After the last letter of a round the buttons stand black and "Volgende" has the focus.
    if (!ronde_.bezig()) return;
    cmdLetter.at(index)->hide();
    // Focus goes back to cmdKiezen so that the next key reaches the screen.
    cmdKiezen->setFocus();
}

void frmRaadwoord7Niveau::Form_MouseMove() {
    KleurLettersGeel();
}

void frmRaadwoord7Niveau::cmdLetter_MouseMove(int index) {
    games::lightLetter(cmdLetter, index, kGeel, kRoze);
}

void frmRaadwoord7Niveau::Controleren(int keyAscii) {
    const int letter = games::Ronde::letterIndex(keyAscii);
    const games::Ronde::Uitkomst uitkomst = ronde_.controleer(letter);
    using Uitkomst = games::Ronde::Uitkomst;
    if (uitkomst == Uitkomst::Genegeerd) return;
    // Hidden even on a win; Gewonnen's BlokkeerLetters then shows every button black again.
    cmdLetter.at(letter)->hide();
    switch (uitkomst) {
        case Uitkomst::Fout:
        // A losing letter only updates the count here; ToonMannetje decides that the round is lost
        // when no chances remain.
        case Uitkomst::Verloren:
            lblKansen->setCaption(QString::number(ronde_.kansen()));
            ToonMannetje(ronde_.kansen());
            break;
        case Uitkomst::Juist:
            lblWoord->setCaption(ronde_.masker());
            break;
        case Uitkomst::Gewonnen:
            lblWoord->setCaption(ronde_.masker());
            Gewonnen();
            break;
        case Uitkomst::Genegeerd:
            break;
    }
}

void frmRaadwoord7Niveau::ToonMannetje(int kansen) {
    // stap counts the chances used. For example, with 8 chances in the level and 5 left, stap is
    // 3, so imgMan[2] and imgStrop[2] appear.
    const int stap = niveau_.kansen - kansen;
    if (kansen >= 1) {
        imgMan.at(stap - 1)->show();
        imgStrop.at(stap - 1)->show();
        if (kansen == 1) lblKansen3->setCaption(QStringLiteral("kans over !"));
        return;
    }
    lblKansen->hide();
    lblKansen3->hide();
    lblKansen2->setCaption(QStringLiteral("je kansen zijn op !"));
    // The last stage is the whole figure; the lost count goes up here, not in Verloren.
    imgMan.back()->show();
    verhoog(lblAantalVerloren);
    Verloren();
}

// Plays the win sound, hides the nooses, turns the board black, counts the win and sets the flag
// that EindeRonde's points step reads.
void frmRaadwoord7Niveau::Gewonnen() {
    games::playRoundEnd(services_, this, GeluidYipee, ronde_.woord());
    VerbergStroppen();
    BlokkeerLetters();
    lblWoord->setCaption(QString());
    verhoog(lblAantalGewonnen);
    lblAntwoord->setCaption(QStringLiteral("je hebt het woord gevonden !"));
    lblAntwoord->show();
    lblKansen->hide();
    lblKansen2->hide();
    lblKansen3->hide();
    WoordGewonnen = true;
    EindeRonde();
}

// Both ToonMannetje and the clock call this after they have already raised the lost count.
void frmRaadwoord7Niveau::Verloren() {
    games::playRoundEnd(services_, this, GeluidLach, ronde_.woord());
    VerbergStroppen();
    BlokkeerLetters();
    // Stopping the round makes later clock ticks and letter clicks find nothing to do.
    ronde_.stop();
    lblWoord->setCaption(QString());
    lblAntwoord->hide();
    WoordVerloren = true;
    EindeRonde();
}

void frmRaadwoord7Niveau::tmrTijd_Timer() {
    // A tick queued before the round ended finds nothing left to time.
    if (!ronde_.bezig()) return;
    // tik returns true once the time is up.
    const bool voorbij = klok_.tik();
    txtTijd->setText(klok_.tekst());
    if (!voorbij) return;
    lblTijd->show();
    // "je tijd is voorbij !" ends the round whatever chances were left: no line beside it may
    // still offer them.
    for (ui::Label* kansen : {lblKansen, lblKansen2, lblKansen3}) kansen->hide();
    tmrTijd->setEnabled(false);
    imgMan.back()->show();
    verhoog(lblAantalVerloren);
    Verloren();
}

// BerekenPunten comes last because it needs the counts and flags that Gewonnen or Verloren have
// just set.
void frmRaadwoord7Niveau::EindeRonde() {
    lblWoord->hide();
    lblWoord2->hide();
    lblWoordTonen2->show();
    lblWoordTonen->show();
    lblHelp->hide();
    cmdStarten->setEnabled(true);
    cmdStarten->show();
    cmdStarten->setFocus();
    tmrTijd->setEnabled(false);
    BerekenPunten();
}

void frmRaadwoord7Niveau::BerekenPunten() {
    // The current points caption is passed in as the running total, and the new total is written
    // back into it; TopVijf later reads that caption.
    laatstePunten_ =
        berekenPunten(niveau_, WoordGewonnen, WoordVerloren, ronde_.kansen(),
                      lblAantalGewonnen->caption().toInt(), lblPunten->caption().toInt());
    lblPunten->setCaption(QString::number(laatstePunten_.punten));
}

void frmRaadwoord7Niveau::verhoog(ui::Label* teller) {
    // Counts live only in captions: text that is not a number reads as 0, so it becomes 1.
    teller->setCaption(QString::number(teller->caption().toInt() + 1));
}

void frmRaadwoord7Niveau::mnuPunten_Click() {
    services_.dialogs.msgBox(puntenverdeling(), ui::MsgButtons::Ok, ui::MsgIcon::None,
                             kPuntenTitel);
}

void frmRaadwoord7Niveau::mnuMuziek_Click() {
    services_.menu.muziekAanUit();
}

void frmRaadwoord7Niveau::mnuScores_Click() {
    ToonTabel(-1);
}

void frmRaadwoord7Niveau::ToonTabel(int nieuweRij) {
    auto* tabel = new frmScore2(services_, bezoek_);
    tabel->markeerRij(nieuweRij);
    // Only exit code 1 gives the table this level's number; any other code gives 0, which the
    // table's Sluiten takes as the chooser.
    tabel->txtSluiten = txtSluiten == 1 ? niveau_.nummer : 0;
    tabel->showScreen();
    // The screen is only hidden, so it keeps its state behind the table.
    hideScreen();
}

void frmRaadwoord7Niveau::mnuOpnieuw_Click() {
    Verlaten(1, false);
}

void frmRaadwoord7Niveau::mnuSluiten_Click() {
    Verlaten(0, true);
}

void frmRaadwoord7Niveau::Verlaten(int sluitCode, bool naarMenu) {
    // A round in progress ends here without sound, count or points: no tick may end it while
    // the questions below are open.
    tmrTijd->setEnabled(false);
    Timer1->setEnabled(false);
    ronde_.stop();
    txtSluiten = sluitCode;
    // Runs before the question, so the table can mark the row that was just written; unlike
    // SluitAf, it runs even at 0 points.
    const int nieuweRij = TopVijf();
    const int antwoord = services_.dialogs.msgBox(QStringLiteral("Wil je het scorebord zien ?"),
                                                  ui::MsgButtons::YesNo, ui::MsgIcon::None,
                                                  QStringLiteral("  JE RESULTAAT ZIEN ?"));
    if (antwoord == ui::vbYes) {
        ToonTabel(nieuweRij);
    } else if (naarMenu) {
        // Game 7 ends here: no other level screen may tick on behind the main menu.
        sluitNiveaus(*bezoek_, this);
        services_.menu.showMenu();
    } else {
        toonKiezer(services_, bezoek_);
    }
    // Unloading sets afgesloten_, so a later toonNiveau for this level builds a fresh screen.
    unload();
}

int frmRaadwoord7Niveau::TopVijf() {
    return controleerTopVijf(services_, bezoek_->bewaar, lblPunten->caption(), lblNaam->caption(),
                             niveau_.nummer);
}

void frmRaadwoord7Niveau::SluitAf() {
    // A second call does nothing.
    if (afgesloten_) return;
    tmrTijd->setEnabled(false);
    Timer1->setEnabled(false);
    ronde_.stop();
    // Marked at once, so the boxes below cannot bring this screen back.
    afgesloten_ = true;
    // Nothing to offer: points of 0 beat no row of any table.
    if (lblPunten->caption().toInt() > 0) TopVijf();
    unload();
}

frmRaadwoord7Niveau* geladenNiveau(const Bezoek& bezoek, int niveauNummer) {
    // The range check comes before the slot index.
    if (niveauNummer < kEersteNiveau || niveauNummer > kLaatsteNiveau) return nullptr;
    frmRaadwoord7Niveau* scherm = bezoek.niveaus[size_t(niveauNummer - 1)];
    // A deleted screen (null pointer) or a closed one counts as not loaded.
    return scherm && !scherm->afgesloten() ? scherm : nullptr;
}

void sluitNiveaus(Bezoek& bezoek, const frmRaadwoord7Niveau* behalve) {
    // A copy: closing a screen may open boxes that let other events run.
    const auto schermen = bezoek.niveaus;
    for (const QPointer<frmRaadwoord7Niveau>& scherm : schermen)
        if (scherm && scherm != behalve) scherm->SluitAf();
}

frmRaadwoord7Niveau* toonNiveau(const games::Services& services, int niveauNummer,
                                std::shared_ptr<Bezoek> bezoek) {
    if (!bezoek) bezoek = std::make_shared<Bezoek>();
    frmRaadwoord7Niveau* scherm = geladenNiveau(*bezoek, niveauNummer);
    // A loaded screen is shown as it stands, round and counts included; only a missing or closed
    // one is rebuilt.
    if (!scherm) scherm = new frmRaadwoord7Niveau(services, niveauNummer, bezoek);
    scherm->showScreen();
    return scherm;
}

std::shared_ptr<Bezoek> nieuwBezoek() {
    // A weak pointer remembers the last visit without keeping it alive; if something still holds
    // it, its screens are closed before the new visit starts.
    static std::weak_ptr<Bezoek> vorige;
    if (const std::shared_ptr<Bezoek> oud = vorige.lock()) sluitNiveaus(*oud);
    auto bezoek = std::make_shared<Bezoek>();
    vorige = bezoek;
    return bezoek;
}

}  // namespace game7
