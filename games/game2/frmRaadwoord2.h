#pragma once

#include <QAction>
#include <QByteArray>
#include <QMenu>
#include <array>

#include "games/common/EigenLijst.h"
#include "games/common/LetterLabels.h"
#include "games/common/Ronde.h"
#include "games/common/Services.h"
#include "games/game2/Niveaus.h"
#include "ui/Controls.h"
#include "ui/Image.h"
#include "ui/Line.h"
#include "ui/Screen.h"
#include "ui/Shape.h"
#include "ui/Timer.h"

namespace game2 {

// Game 2: a word from a category drawn at one of four levels, letters to click, a gallows that
// grows with every wrong letter and a small train running to and fro below it. One screen plays
// one word; "Opnieuw beginnen" opens a fresh screen for the next.
class frmRaadwoord2 : public ui::Screen {
    Q_OBJECT
public:
    static constexpr int kStadia = 12;  // the parts of the gallows, in stages
    static constexpr int kTreinRechtsGrens = 6500;
    static constexpr int kTreinStap = 15;      // twips per tick
    static constexpr int kTreinInterval = 35;  // ms, after the first tick

    explicit frmRaadwoord2(const games::Services& services);

    // Handlers, public so rounds and timers can be driven without waiting.
    void mnuNiveau_Click(int niveau);  // 1 to 4
    void mnuNieuw_Click();
    void mnuMuziek_Click();
    void mnuSluiten_Click();
    // a_Click .. z_Click: the clicked label hides itself and its letter is checked.
    void Letter_Click(int index);
    void Timer1_Timer();
    void Timer3_Timer();

    // Menu.
    QMenu* mnuNiveau = nullptr;
    std::array<QAction*, 4> mnuNiveaus{};  // mnuNiveau1 .. mnuNiveau4
    QAction* mnuNieuw = nullptr;
    QAction* mnuMuziek = nullptr;
    QAction* mnuSluiten = nullptr;

    // Opening view.
    ui::Image* imgGalgje = nullptr;
    ui::Label* lblMenu = nullptr;
    ui::Timer* Timer1 = nullptr;

    // Playing field.
    ui::Image* imgGalgje2 = nullptr;
    ui::Frame* fraSpel = nullptr;
    ui::Frame* fraWoord = nullptr;
    ui::Label* lblWoord = nullptr;
    ui::Frame* fraInfo = nullptr;
    ui::Label* Label2 = nullptr;
    ui::Label* lblAantalBeurten = nullptr;
    ui::Label* Label3 = nullptr;
    ui::Label* lblVerkeerd = nullptr;
    ui::Frame* fraGebruikt = nullptr;
    ui::Label* lblGekozen = nullptr;
    ui::Frame* fraLetters = nullptr;
    games::LetterLabels Letters{};  // a .. z; x and y are named x1 and y1
    ui::Label* lblCategorie1 = nullptr;
    ui::Label* lblCategorie2 = nullptr;
    std::array<ui::Image*, 7> imgPlant{};  // imgPlant1 .. imgPlant7

    // Hidden holders.
    ui::TextBox* txtNiveau = nullptr;
    ui::TextBox* txtWoordKiezen = nullptr;
    ui::TextBox* txtTest = nullptr;

    // The gallows: stage N's parts at index N - 1.
    ui::Line* Galg1 = nullptr;
    ui::Line* Galg2 = nullptr;
    ui::Line* Galg3 = nullptr;
    ui::Line* Galg4 = nullptr;
    ui::Line* Galg5 = nullptr;
    ui::Line* Galg6 = nullptr;
    ui::Shape* Galg6b = nullptr;
    ui::Shape* Galg7 = nullptr;
    ui::Shape* Galg7b = nullptr;
    ui::Shape* Galg7c = nullptr;
    ui::Line* Galg7d = nullptr;
    ui::Line* Galg8 = nullptr;
    ui::Line* Galg9 = nullptr;
    ui::Line* Galg9b = nullptr;
    ui::Line* Galg10 = nullptr;
    ui::Line* Galg10b = nullptr;
    ui::Line* Galg11 = nullptr;
    ui::Line* Galg11b = nullptr;
    ui::Line* Galg12 = nullptr;
    ui::Line* Galg12b = nullptr;
    std::array<QList<QWidget*>, kStadia> galgStadia;

    // The train.
    QWidget* picTrein = nullptr;
    std::array<ui::Image*, 4> Image2{};  // 0 is shown; 1 to 3 hold the frames
    ui::Timer* Timer3 = nullptr;

    const QString& woord() const { return ronde_.woord(); }
    QString masker() const { return ronde_.masker(); }
    int fouten() const { return ronde_.fouten(); }
    int kansen() const;
    bool naarRechts() const { return NaarRechts; }

protected:
    void Form_MouseMove() override;
    // A typed letter plays as a click on it.
    bool Form_KeyPress(int keyAscii) override;

private:
    void maakMenu();
    void maakSpeelveld();
    void maakLetters();
    void maakGalg();
    void maakTrein();
    void maakOpening();
    void maakHouders();

    void Form_Load();
    void ToonBeginScherm();
    void StartRonde();
    bool KiesWoord(const Niveau& niveau, const QString& pad);
    void ToonTip(const Categorie& categorie, const QString& pad);
    void ControleerLetter();
    void ToonStadium(int stadium);
    void ToonEinde();
    void VerbergLetters();
    void HerstelLetterKleur();
    void LaadTreinBeelden(int eerste);

    games::Services services_;
    games::Woordenlijsten lijsten_{services_.paths, services_.dialogs};

    games::Ronde ronde_;
    QString Letter;
    int AantalWoorden = 0;
    bool NaarRechts = true;
    QByteArray GeluidToon;
    QByteArray GeluidUhoh;
};

}  // namespace game2
