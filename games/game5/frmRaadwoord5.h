#pragma once

#include <QAction>
#include <QByteArray>
#include <QStringList>
#include <array>

#include "games/common/EigenLijst.h"
#include "games/common/LetterButtons.h"
#include "games/common/Services.h"
#include "games/game5/Spreekwoord.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Image.h"
#include "ui/Screen.h"
#include "ui/Timer.h"

namespace game5 {

// Game 5: a proverb at one of two levels, letter buttons a to z, seven chances on a gallows,
// and a score of one point per letter found and one off per wrong letter, kept over the rounds.
class frmRaadwoord5 : public ui::Screen {
    Q_OBJECT
public:
    static constexpr int kKansen = game5::kKansen;
    static constexpr int kBordHoog = 8055;    // the board behind the buttons during a round
    static constexpr int kBordBoven = 6495;   // ends above a long proverb line
    static constexpr int kBordEinde = 6135;   // after the round
    static constexpr int kWoordBreed = 4215;  // a wider proverb line runs under the board
    static constexpr int kFlitsStappen = 8;

    explicit frmRaadwoord5(const games::Services& services);

    // Handlers, public so that rounds and timers can be driven without waiting.
    void mnuGemakkelijk_Click();
    void mnuMoeilijk_Click();
    void cmdLetter_Click(int index);
    void mnuMuziek_Click();
    void mnuSluiten_Click();
    void tmrMenu_Timer();
    void tmrFlash_Timer();
    void tmrAnimGif_Timer();

    // Menu.
    QAction* mnuNiveau = nullptr;
    QAction* mnuGemakkelijk = nullptr;
    QAction* mnuMoeilijk = nullptr;
    QAction* mnuMuziek = nullptr;
    QAction* mnuSluiten = nullptr;

    // Opening view.
    ui::Image* imgGalgje = nullptr;
    ui::Label* lblMenu = nullptr;

    // The board, the letters and the gallows: imgGalg[0] is imgGalg1, ..., imgGalg[8] imgGalg9.
    ui::Image* imgLetters = nullptr;
    games::LetterButtons cmdLetter{};
    std::array<ui::Image*, 9> imgGalg{};
    ui::Label* lblKansen = nullptr;
    std::array<ui::Label*, kKansen> lblX{};  // lblX1 .. lblX7

    // The proverb and the score.
    ui::Label* lblResultaat = nullptr;
    ui::Label* lblWoord = nullptr;
    ui::Label* lblScore2 = nullptr;
    ui::Label* lblScore = nullptr;
    ui::Label* lblScore3 = nullptr;

    // End of a round.
    ui::Image* imgGeest = nullptr;
    ui::Image* imgBloemen1 = nullptr;
    ui::Image* imgBloemen2 = nullptr;
    ui::Image* imgBloemen3 = nullptr;
    ui::Image* imgSchedel = nullptr;
    ui::Image* imgSchedel2 = nullptr;
    ui::Frame* fraVuur = nullptr;
    ui::ControlArray<ui::Image> imgAnimGif;

    ui::Timer* tmrMenu = nullptr;
    ui::Timer* tmrFlash = nullptr;
    ui::Timer* tmrAnimGif = nullptr;

    const QString& spreekwoord() const { return Spreekwoord; }
    const QString& niveau() const { return txtNiveau; }
    int fouten() const { return Fouten; }
    int frameNr() const { return FrameNr; }

protected:
    // A typed letter plays as a click on it.
    bool Form_KeyPress(int keyAscii) override;

private:
    void maakMenu();
    void maakSpeelveld();
    void maakLetters();
    void maakGalg();
    void maakEinde();
    void maakOpening();

    void Form_Load();
    void KiesNiveau(const QString& niveau);
    void StartSpel();
    bool NieuwSpreekwoord();
    bool LeesSpreekwoorden();
    void VerbergPrenten();
    void ToonSpel();
    void ToonOpening();
    void ControleerLetter();
    void ToonGalg();
    void ToonVersiering();
    void ToonScore();
    void PasBordAan();
    void VerbergLetters();
    void Gevonden();
    void Verloren();
    bool LaadVuur();
    void StartVuur();
    void ZetStadium(int index);
    void MeldOntbrekendePrenten();
    // The proverb line with its result line above and the score beside: shown and hidden together.
    QList<QWidget*> spreekwoordLabels() const;
    int score() const;

    games::Services services_;
    games::Woordenlijsten lijsten_{services_.paths, services_.dialogs};

    QString txtNiveau = QStringLiteral("1");
    QStringList Spreekwoorden;
    QString Spreekwoord;
    QString Letter;
    int Fouten = 0;
    int FlitsTeller = 0;
    bool FlitsKleur = false;
    int FrameNr = 0;
    QByteArray GeluidHallelujah;
    QByteArray GeluidSorry;

    QStringList ontbrekendePrenten_;  // pictures that could not be read at load
    bool vuurOntbreekt_ = false;      // the fire could not be loaded; said once
};

}  // namespace game5
