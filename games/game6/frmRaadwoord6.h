#pragma once

#include <QAction>
#include <QByteArray>
#include <QPointer>
#include <array>

#include "games/common/BestandMelding.h"
#include "games/common/BewaarMelding.h"
#include "games/common/EigenLijst.h"
#include "games/common/LetterButtons.h"
#include "games/common/Ronde.h"
#include "games/common/Services.h"
#include "games/game6/Woordenlijst.h"
#include "games/game6/frmScore1.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Image.h"
#include "ui/Line.h"
#include "ui/Screen.h"
#include "ui/Timer.h"

class QMenu;

namespace game6 {

// Game 6: words of a chosen length, guessed with letter pictures, five chances shown as a
// three-dimensional gallows, series of words with points and bonuses, and a top-5 table.
class frmRaadwoord6 : public ui::Screen {
    Q_OBJECT
public:
    explicit frmRaadwoord6(const games::Services& services);

    // Handlers, public so a series can be played without waiting for timers.
    void mnuNiveau_Click(int niveau);  // 1 to 7
    void imgLetter_Click(int index);
    void mnuScores_Click();
    void mnuPunten_Click();
    void mnuMuziek_Click();
    void mnuSluiten_Click();
    void tmrMenu_Timer();
    void tmrFlash_Timer();
    void tmrAnimGif_Timer();

    // Menu.
    QMenu* mnuNieuw = nullptr;
    std::array<QAction*, 7> mnuNiveau{};
    QAction* mnuScores = nullptr;
    QAction* mnuPunten = nullptr;
    QAction* mnuMuziek = nullptr;
    QAction* mnuSluiten = nullptr;

    // Opening view.
    ui::Image* imgGalgje = nullptr;
    ui::Label* lblMenu = nullptr;

    // The gallows: background and five stages.
    ui::Image* imgGalg1 = nullptr;
    std::array<ui::Image*, 5> imgGalg{};  // imgGalg2 .. imgGalg6
    ui::Image* imgGalgje2 = nullptr;
    std::array<ui::Image*, games::kLetterCount> imgLetter{};

    ui::Label* lblNiveau2 = nullptr;
    ui::Label* lblNiveau = nullptr;
    ui::Label* lblNiveau3 = nullptr;
    ui::Label* lblWoord = nullptr;
    ui::Label* lblKansen2 = nullptr;
    ui::Label* lblKansen = nullptr;
    ui::Label* lblKansen3 = nullptr;
    ui::Label* lblResultaat = nullptr;
    ui::Label* lblResultaat2 = nullptr;
    ui::Label* lblScore2 = nullptr;
    ui::Label* lblScore = nullptr;
    ui::Label* lblWoorden2 = nullptr;
    ui::Label* lblWoorden = nullptr;
    ui::Line* Line1 = nullptr;
    ui::Line* Line2 = nullptr;
    ui::Line* Line3 = nullptr;

    // The ghosts.
    ui::Frame* fraGeesten = nullptr;
    ui::ControlArray<ui::Image> imgAnimGif;
    ui::Timer* tmrAnimGif = nullptr;
    int FrameNr = 0;

    ui::Timer* tmrMenu = nullptr;
    ui::Timer* tmrFlash = nullptr;

    // What a running check and the table screen read.
    const QString& woord() const { return ronde_.woord(); }
    const QString& naam() const { return lblNaam; }
    int scoreNu() const { return lblScoreNu; }
    int scoreVorig() const { return lblScoreVorig; }
    int scoreTotaal() const { return lblScoreTotaal; }
    bool doorgaan() const { return Doorgaan; }
    // The table screen opened last, while it is open.
    frmScore1* scorebord() const { return scorebord_; }

protected:
    // A typed letter plays as a click on it.
    bool Form_KeyPress(int keyAscii) override;

private:
    void maakMenu();
    void maakSpeelveld();
    void maakLetters();
    void maakGeesten();
    void maakOpening();

    void Form_Load();
    void BeginReeks();
    void NieuwWoord();
    bool LeesWoorden();
    void VerbergGalg();
    void ToonSpel();
    void PlaatsNiveau3();
    void ControleerLetter();
    void ToonGalg();
    void ToonEinde();
    void WoordGevonden();
    void VerbergScore();
    void ControleerTopVijf();
    void StartGeesten();
    // With the row a score was just written into marked, or none (-1).
    void ToonScorebord(int nieuweRij = -1);
    void LaadPrent(ui::Image* image, const QString& naam);
    void ToonNieuwWoord(bool zichtbaar);
    void ZetNieuwWoordAan(bool aan);
    QList<QWidget*> speelLabels() const;

    games::Services services_;
    games::Woordenlijsten lijsten_{services_.paths, services_.dialogs};

    games::Ronde ronde_{rondeRegels()};
    QString Letter;
    bool Doorgaan = false;
    int FlitsTeller = 0;
    bool FlitsKleur = false;
    QByteArray GeluidFanfare;
    QByteArray GeluidManwah;

    // The series' hidden holders.
    int lblScoreNu = 0;
    int lblScoreVorig = 0;
    int lblScoreTotaal = 0;
    QString lblLetters = QStringLiteral("0");
    QString lblNaam;
    int txtNiveau = 0;
    QStringList woorden_;  // the list of the level, read afresh for every word

    QPointer<frmScore1> scorebord_;
    games::BewaarMelding bewaarMelding_;
    games::PrentMelding prentMelding_;
    bool geestenOntbreken_ = false;
};

}  // namespace game6
