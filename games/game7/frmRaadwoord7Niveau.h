#pragma once

#include <QAction>
#include <QByteArray>
#include <memory>
#include <vector>

#include "games/common/EigenLijst.h"
#include "games/common/LetterButtons.h"
#include "games/common/Ronde.h"
#include "games/common/Services.h"
#include "games/game7/Bezoek.h"
#include "games/game7/Niveau.h"
#include "games/game7/Punten.h"
#include "games/game7/RondeKlok.h"
#include "ui/Controls.h"
#include "ui/Image.h"
#include "ui/Screen.h"
#include "ui/Timer.h"

namespace game7 {

// A level screen of game 7 (frmRaadwoord7a, 7b or 7c): timed rounds of one word each, letters
// by button or keyboard, the hanged figure and its nooses, counts, points and the top-5 check.
// The three levels differ only in their row of the level table.
class frmRaadwoord7Niveau : public ui::Screen {
    Q_OBJECT
public:
    // Without `bezoek` the screen is a visit of its own. The visit holds it until it is deleted.
    frmRaadwoord7Niveau(const games::Services& services, int niveauNummer,
                        std::shared_ptr<Bezoek> bezoek = {});

    const Niveau& niveau() const { return niveau_; }
    const std::shared_ptr<Bezoek>& bezoek() const { return bezoek_; }
    // Closed by the program; a screen in this state is never shown again.
    bool afgesloten() const { return afgesloten_; }
    // Closes the screen because game 7 is left elsewhere: its clock stops at once, and points
    // it still holds are offered to the table under its own player's name first.
    void SluitAf();

    // Handlers, public so rounds and the clock can be driven without waiting.
    void Timer1_Timer();
    void tmrTijd_Timer();
    void cmdStarten_Click();
    void cmdLetter_Click(int index);
    void cmdLetter_MouseMove(int index);
    void mnuOpnieuw_Click();
    void mnuScores_Click();
    void mnuPunten_Click();
    void mnuMuziek_Click();
    void mnuSluiten_Click();

    // Menu.
    QAction* mnuOpnieuw = nullptr;
    QAction* mnuScores = nullptr;
    QAction* mnuPunten = nullptr;
    QAction* mnuMuziek = nullptr;
    QAction* mnuSluiten = nullptr;

    ui::Timer* Timer1 = nullptr;
    ui::Timer* tmrTijd = nullptr;

    // Scenery: the gallows, the ground and, until the first start, the big picture.
    ui::Image* imgGalgje2 = nullptr;
    ui::Image* imgGalgje3 = nullptr;
    ui::Image* imgGalgje4 = nullptr;
    ui::Image* imgGalgje5 = nullptr;
    ui::Image* imgGalgje6 = nullptr;
    ui::Image* imgBodem1 = nullptr;
    ui::Image* imgBodem2 = nullptr;
    ui::Image* imgBodem3 = nullptr;

    std::vector<ui::Image*> imgMan;    // the figure, first stage to last
    std::vector<ui::Image*> imgStrop;  // the nooses, imgStrop1 first

    // Round labels.
    ui::Label* lblWoord2 = nullptr;
    ui::Label* lblWoord = nullptr;
    ui::Label* lblKansen2 = nullptr;
    ui::Label* lblKansen = nullptr;
    ui::Label* lblKansen3 = nullptr;
    ui::Label* lblHelp = nullptr;
    ui::TextBox* txtTijd = nullptr;
    ui::Label* lblScore1 = nullptr;
    ui::Label* lblScore2 = nullptr;
    ui::Label* lblAantalGewonnen = nullptr;
    ui::Label* lblScore3 = nullptr;
    ui::Label* lblAantalVerloren = nullptr;
    ui::Label* lblNiveau2 = nullptr;
    ui::Label* lblNiveau = nullptr;
    ui::Label* lblPunten2 = nullptr;
    ui::Label* lblPunten = nullptr;

    // End-of-round labels.
    ui::Label* lblAntwoord = nullptr;
    ui::Label* lblWoordTonen2 = nullptr;
    ui::Label* lblWoordTonen = nullptr;
    ui::Label* lblTijd = nullptr;

    ui::CommandButton* cmdStarten = nullptr;
    games::LetterButtons cmdLetter{};
    ui::CommandButton* cmdKiezen = nullptr;  // holds the focus during a round, out of sight
    ui::Frame* fraKiezen = nullptr;
    ui::Label* lblNaam = nullptr;

    // How the screen was left, read by "Hoogste scores": 1 after "Opnieuw beginnen".
    int txtSluiten = 0;
    // The last points step, kept for a look in tests.
    const PuntenStap& laatstePunten() const { return laatstePunten_; }
    const games::Ronde& ronde() const { return ronde_; }
    const RondeKlok& klok() const { return klok_; }

protected:
    bool Form_KeyPress(int keyAscii) override;
    void Form_MouseMove() override;

private:
    void maakMenu();
    void maakDecor();
    void maakFiguur();
    void maakLabels();
    void maakKnoppen();

    void Form_Load();
    void LaadPrenten();
    bool KiesWoord();
    void ToonRondeLabels();
    void VerbergRondeLabels();
    void VerbergMannetje();
    void VerbergStroppen();
    void BlokkeerLetters();
    void KleurLettersGeel();
    void Controleren(int keyAscii);
    void ToonMannetje(int kansen);
    void Gewonnen();
    void Verloren();
    void EindeRonde();
    void BerekenPunten();
    // Returns the row the points were written into, or -1.
    int TopVijf();
    // Opens the table, with the row of a score just written marked (-1: none).
    void ToonTabel(int nieuweRij);
    void Verlaten(int sluitCode, bool naarMenu);

    QList<QWidget*> rondeLabels() const;
    void verhoog(ui::Label* teller);

    games::Services services_;
    std::shared_ptr<Bezoek> bezoek_;
    games::Woordenlijsten lijsten_{services_.paths, services_.dialogs};
    const Niveau& niveau_;
    games::Ronde ronde_{niveau_.rondeRegels()};
    RondeKlok klok_;
    bool WoordGewonnen = false;
    bool WoordVerloren = false;
    QByteArray GeluidYipee;
    QByteArray GeluidLach;
    PuntenStap laatstePunten_;
    bool afgesloten_ = false;
};

// Shows the level screen of that level: the one the visit still holds behind the score table, as
// it stands, or a fresh one. Without `bezoek` the screen is a visit of its own.
frmRaadwoord7Niveau* toonNiveau(const games::Services& services, int niveauNummer,
                                std::shared_ptr<Bezoek> bezoek = {});
// The visit's loaded screen of that level, if there is one.
frmRaadwoord7Niveau* geladenNiveau(const Bezoek& bezoek, int niveauNummer);
// Closes every level screen of the visit but `behalve` (SluitAf): game 7 is being left.
void sluitNiveaus(Bezoek& bezoek, const frmRaadwoord7Niveau* behalve = nullptr);
// A new visit from the main menu. Level screens an earlier visit may still hold are closed:
// nothing of an earlier player may come back.
std::shared_ptr<Bezoek> nieuwBezoek();

}  // namespace game7
