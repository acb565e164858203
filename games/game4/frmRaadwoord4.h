#pragma once

#include <QAction>
#include <QByteArray>
#include <array>

#include "games/common/BestandMelding.h"
#include "games/common/EigenLijst.h"
#include "games/common/KeyQueue.h"
#include "games/common/LetterButtons.h"
#include "games/common/Ronde.h"
#include "games/common/Services.h"
#include "games/game4/Woorden4.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Image.h"
#include "ui/Line.h"
#include "ui/Screen.h"
#include "ui/Shape.h"
#include "ui/Timer.h"

namespace game4 {

// Game 4: the skeleton game on a black screen. Letters come from 26 buttons or the real
// keyboard; six wrong letters and the skeleton is complete. A pair of eyes jumps about above,
// and the screen counts the words won and lost while it is open.
class frmRaadwoord4 : public ui::Screen {
    Q_OBJECT
public:
    static constexpr int kKansen = game4::kKansen;
    static constexpr int kFeestTikken = 100;  // the animations stop after one tick more
    static constexpr int kFeestTikMs = 20;
    // The animations change colour, picture or flame only this often: at most three changes
    // a second, as faster flashing can set off seizures in photosensitive children.
    static constexpr int kWisselMs = 400;
    static constexpr int kTikkenPerWissel = kWisselMs / kFeestTikMs;
    static constexpr int kVuurLinks = 960;  // the middle flame jumps between these lefts
    static constexpr int kVuurRechts = 2040;

    explicit frmRaadwoord4(const games::Services& services);

    // Handlers, public so rounds and timers can be driven without waiting.
    void mnuStart_Click();
    void mnuMuziek_Click();
    void mnuSluiten_Click();
    void cmdLetter_Click(int index);
    void cmdLetter_MouseMove(int index);
    void tmrMenu_Timer();
    void tmrGewonnen_Timer();
    void tmrVerloren_Timer();
    void tmrVuur_Timer();
    void tmrAnimGif_Timer();
    void tmrAnimGif2_Timer();

    // Menu.
    QAction* mnuStart = nullptr;
    QAction* mnuMuziek = nullptr;
    QAction* mnuSluiten = nullptr;

    // Opening view.
    ui::Image* imgGalgje = nullptr;
    ui::Label* lblMenu = nullptr;
    ui::Timer* tmrMenu = nullptr;

    // The gallows box with the skeleton, the fire and the word.
    QWidget* picToonGalg = nullptr;
    ui::Line* Line1 = nullptr;
    ui::Line* Line2 = nullptr;
    ui::Line* Line3 = nullptr;
    ui::Line* Line4 = nullptr;
    ui::Image* imgHung3 = nullptr;
    ui::Image* imgHung5 = nullptr;
    ui::Image* imgHung7 = nullptr;
    ui::Image* imgHung8 = nullptr;
    ui::Image* imgHung9 = nullptr;
    ui::Label* lblVerloren = nullptr;
    ui::Image* picVerloren = nullptr;
    ui::Image* picVuur1 = nullptr;
    ui::Image* picVuur2 = nullptr;
    ui::Image* picVuur3 = nullptr;
    ui::Label* lblWoord2 = nullptr;
    ui::Label* lblWoord = nullptr;
    ui::Shape* shp4 = nullptr;
    ui::Shape* shp5 = nullptr;

    // The right side: eyes, letters, counts, answer and hint.
    ui::Shape* shp1 = nullptr;
    ui::Shape* shp2 = nullptr;
    ui::Shape* shp3 = nullptr;
    ui::Shape* shp6 = nullptr;
    ui::Shape* shp7 = nullptr;
    QWidget* fraSchedel = nullptr;
    ui::ControlArray<ui::Image> imgAnimGif;
    games::LetterButtons cmdLetter{};
    ui::CommandButton* cmdKiezen = nullptr;
    ui::Label* lblLetters2 = nullptr;
    ui::Label* lblScore1 = nullptr;
    ui::Label* lblScore2 = nullptr;
    ui::Label* lblAantalGewonnen = nullptr;
    ui::Label* lblScore3 = nullptr;
    ui::Label* lblAantalVerloren = nullptr;
    ui::Label* lblAntwoord2 = nullptr;
    ui::Label* lblAntwoord = nullptr;
    ui::Label* lblNieuw = nullptr;
    ui::Image* imgSchedel = nullptr;
    std::array<ui::Image*, 5> pic{};  // pic2 .. pic6, the lost-round pictures

    ui::Timer* tmrGewonnen = nullptr;
    ui::Timer* tmrVerloren = nullptr;
    ui::Timer* tmrVuur = nullptr;
    ui::Timer* tmrAnimGif = nullptr;
    ui::Timer* tmrAnimGif2 = nullptr;

    // The places the eyes jump between, n = 1 .. 9.
    static const std::array<QPoint, 9> kOgenPlaatsen;

    const QString& woord() const { return ronde_.woord(); }
    int kansen() const { return ronde_.kansen(); }
    bool spelen() const { return ronde_.bezig(); }
    int frameNr() const { return FrameNr; }
    const QString& txtAnimGif() const { return txtAnimGif_; }

protected:
    bool Form_KeyPress(int keyAscii) override;
    void Form_MouseMove() override;

private:
    void maakMenu();
    void maakOpening();
    void maakGalgVak();
    void maakRechterKant();
    void maakTimers();

    void Form_Load();
    void ToonSpeelveld();
    void LaadOgen();
    void NieuwWoord();
    void VerbergSkelet();
    void StopEinde();
    void Verwerk(int code);
    void Controleren(int keyAscii);
    void ToonSkelet();
    void HerstelKnopKleur();
    static bool Wisseltik(int teller);
    void KleurWoord();
    void KleurVerloren();
    void ZwarteKnoppen();
    void SpeelGeluid(const QByteArray& geluid);
    void MeldGeenWoord(games::LijstFout fout, const QString& pad);
    QList<ui::Image*> stadia() const;

    games::Services services_;
    games::Woordenlijsten lijsten_{services_.paths, services_.dialogs};
    games::KeyQueue keys_;

    games::Ronde ronde_{rondeRegels()};
    int TellerGewonnen = 0;
    int TellerVerloren = 0;
    int FrameNr = 0;
    QString txtAnimGif_;
    bool ogenMislukt_ = false;
    bool geenWoordGemeld_ = false;

    QByteArray GeluidApplaus;
    QByteArray GeluidLach;
    QByteArray GeluidKlik;
    QByteArray GeluidAuw;
};

}  // namespace game4
