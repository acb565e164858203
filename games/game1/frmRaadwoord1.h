#pragma once

#include <QAction>
#include <QByteArray>
#include <array>

#include "games/common/BestandMelding.h"
#include "games/common/BewaarMelding.h"
#include "games/common/EigenLijst.h"
#include "games/common/LetterButtons.h"
#include "games/common/Ronde.h"
#include "games/common/Services.h"
#include "games/game1/Speelklok.h"
#include "games/game1/Statistiek.h"
#include "ui/Controls.h"
#include "ui/Image.h"
#include "ui/Line.h"
#include "ui/Screen.h"
#include "ui/Shape.h"
#include "ui/Timer.h"

namespace game1 {

// Game 1: one word list, letter buttons a to z, a figure of six stages, a play clock and the
// record of the most words guessed in one visit.
class frmRaadwoord1 : public ui::Screen {
    Q_OBJECT
public:
    static constexpr int kKansen = 6;
    // Lower-case letters compared exactly, "?" for a letter to find, hyphens and apostrophes
    // shown from the start.
    static games::RondeRegels rondeRegels();

    explicit frmRaadwoord1(const games::Services& services);

    // Handlers, public so the clock and the rounds can be driven without waiting.
    void mnuStart_Click();
    void mnuStatistiek_Click();
    void mnuMuziek_Click();
    void mnuSluiten_Click();
    void cmdLetter_Click(int index);
    void Timer1_Timer();
    void tmrTijd_Timer();

    // Menu.
    QAction* mnuStart = nullptr;
    QAction* mnuStatistiek = nullptr;
    QAction* mnuMuziek = nullptr;
    QAction* mnuSluiten = nullptr;

    // Opening view.
    ui::Image* imgGalgje = nullptr;
    ui::Label* lblMenu = nullptr;
    ui::Timer* Timer1 = nullptr;

    // Playing field.
    ui::Label* lblWoord2 = nullptr;
    ui::Label* lblWoord = nullptr;
    ui::Label* lblJuist2 = nullptr;
    ui::Label* lblJuist = nullptr;
    ui::Label* lblFout2 = nullptr;
    ui::Label* lblFout = nullptr;
    ui::Frame* fraLetters = nullptr;
    games::LetterButtons cmdLetter{};
    ui::Label* lblScore2 = nullptr;
    ui::Label* lblScore = nullptr;
    ui::Label* lblScore3 = nullptr;
    ui::Image* imgGalgje2 = nullptr;
    ui::Image* imgGalgje3 = nullptr;
    ui::Image* imgGalgje4 = nullptr;

    // The figure, stage 1 (head) to stage 6 (right arm).
    ui::Shape* Galg7 = nullptr;
    ui::Shape* Galg7b = nullptr;
    ui::Shape* Galg7c = nullptr;
    ui::Line* Galg7d = nullptr;
    ui::Shape* Galg8 = nullptr;
    ui::Line* Galg9 = nullptr;
    ui::Line* Galg9b = nullptr;
    ui::Line* Galg10 = nullptr;
    ui::Line* Galg10b = nullptr;
    ui::Line* Galg11 = nullptr;
    ui::Line* Galg11b = nullptr;
    ui::Shape* Galg11c = nullptr;
    ui::Line* Galg12 = nullptr;
    ui::Line* Galg12b = nullptr;
    ui::Shape* Galg12c = nullptr;
    std::array<QList<QWidget*>, kKansen> figuur;  // the parts of each stage

    // Play clock.
    ui::Label* lblTijd = nullptr;
    ui::Label* lblTijd1 = nullptr;
    ui::Label* lblTijd2 = nullptr;
    ui::Label* lblTijd3 = nullptr;
    ui::Label* lblTijd4 = nullptr;
    ui::Label* lblTijd5 = nullptr;
    ui::Timer* tmrTijd = nullptr;

    const Speelklok& klok() const { return klok_; }
    const Record& statistiek() const { return statistiek_; }
    const QString& woord() const { return ronde_.woord(); }

protected:
    // A typed letter plays as a click on it.
    bool Form_KeyPress(int keyAscii) override;

private:
    void maakMenu();
    void maakOpening();
    void maakSpeelveld();
    void maakLetters();
    void maakFiguur();
    void maakKlok();

    void Form_Load();
    void LaadStatistiek();
    void BewaarStatistiek();
    void VerbergSpel();
    void ToonSpel();
    void KiesWoord();
    void TekenFiguur();
    void MeldGeenWoord();
    QList<QWidget*> woordEnLetters() const;
    QList<QWidget*> klokLabels() const;

    games::Services services_;
    games::Woordenlijsten lijsten_{services_.paths, services_.dialogs};

    games::Ronde ronde_{rondeRegels()};
    int AantalWoorden = 0;
    int Geraden = 0;
    QByteArray GeluidGoed;
    QByteArray GeluidFout;
    QByteArray GeluidAlarm;

    Speelklok klok_;
    bool waarschuwingOpen_ = false;
    Record statistiek_;  // what "Enkele gegevens" shows
    games::BewaarMelding bewaarMelding_;
    games::LijstFout lijstFout_ = games::LijstFout::Geen;  // why the last draw gave no word
    bool geenWoordGemeld_ = false;
};

}  // namespace game1
