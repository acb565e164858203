#pragma once

#include <QAction>
#include <QByteArray>
#include <QStringList>
#include <array>

#include "games/common/EigenLijst.h"
#include "games/common/KeyQueue.h"
#include "games/common/LetterLabels.h"
#include "games/common/Ronde.h"
#include "games/common/Services.h"
#include "games/game3/Woorden3.h"
#include "ui/Controls.h"
#include "ui/Image.h"
#include "ui/Line.h"
#include "ui/Screen.h"
#include "ui/Shape.h"
#include "ui/Timer.h"

namespace game3 {

// Game 3: the word is found on a picture of a keyboard or with the real keyboard; seven
// chances, a figure whose face grows sadder and a speech bubble that sighs and cheers.
class frmRaadwoord3 : public ui::Screen {
    Q_OBJECT
public:
    static constexpr int kKansen = game3::kKansen;
    static constexpr int kVakjes = 12;

    explicit frmRaadwoord3(const games::Services& services);

    // Handlers, public so that tests can drive them.
    void mnuStart_Click();
    void mnuNieuw_Click();
    void mnuMuziek_Click();
    void mnuSluiten_Click();
    void lblLetter_Click(int index);
    void Timer1_Timer();
    void Timer2_Timer();

    // Menu.
    QAction* mnuStart = nullptr;
    QAction* mnuNieuw = nullptr;
    QAction* mnuMuziek = nullptr;
    QAction* mnuSluiten = nullptr;

    // Opening view.
    ui::Image* imgGalgje = nullptr;
    ui::Image* imgGalgje3 = nullptr;
    ui::Label* lblMenu = nullptr;
    ui::Timer* Timer1 = nullptr;
    ui::Timer* Timer2 = nullptr;

    // The keyboard.
    ui::Image* imgToetsenbord = nullptr;
    games::LetterLabels lblLetter{};      // "A" .. "Z"; the one under the pointer turns purple
    std::array<ui::Label*, 8> lblLeeg{};  // lblLeeg1 .. lblLeeg8
    ui::Label* lblHelp = nullptr;

    // The word area.
    ui::Shape* Shape1 = nullptr;
    ui::Line* Lijn5 = nullptr;
    ui::Line* Lijn6 = nullptr;
    ui::Line* Lijn7 = nullptr;
    ui::Label* lblWoord2 = nullptr;
    ui::Frame* fraWoord = nullptr;
    std::array<ui::Label*, kVakjes> lblLetterWoord{};
    ui::Label* lblKansen2 = nullptr;
    ui::Label* lblKansen = nullptr;
    ui::Label* lblKansen3 = nullptr;
    ui::Image* imgGalgje2 = nullptr;
    ui::Label* lblWoordTonen2 = nullptr;
    ui::Label* lblWoordTonen = nullptr;
    ui::Label* lblResultaat = nullptr;

    // Gallows and figure.
    ui::Line* Lijn1 = nullptr;
    ui::Line* Lijn2 = nullptr;
    ui::Line* Lijn3 = nullptr;
    ui::Line* Lijn4 = nullptr;
    ui::Shape* Shape2 = nullptr;
    ui::Image* imgHoofd = nullptr;
    ui::Line* lineLichaam = nullptr;
    ui::Line* lineLArm = nullptr;
    ui::Line* lineRArm = nullptr;
    ui::Line* lineLBeen = nullptr;
    ui::Line* lineRBeen = nullptr;
    ui::Line* lineLVoet = nullptr;
    ui::Line* lineRVoet = nullptr;

    // The speech bubble.
    ui::Image* imgTekst = nullptr;
    ui::Label* lblTekst = nullptr;

    const QString& woord() const { return ronde_.woord(); }
    int kansen() const { return ronde_.kansen(); }
    // The word is won or lost: "N" asks for the next.
    bool gedaan() const { return ronde_.gewonnen() || ronde_.verloren(); }
    bool gestart() const { return txtStart == QLatin1String("1"); }
    const QStringList& woorden() const { return Woorden; }
    QString hoofd() const { return hoofd_; }  // the face picture last put in imgHoofd

protected:
    bool Form_KeyPress(int keyAscii) override;

private:
    void maakMenu();
    void maakOpening();
    void maakToetsenbord();
    void maakWoordvak();
    void maakFiguur();
    void maakBallon();

    void Form_Load();
    void LeesWoorden();
    void VerbergVeld();
    void ToonVeld();
    void ToonToetsen();
    void NieuwWoord();
    void TrekWoord();
    void ToonWoord();
    void TekenDeel();
    void WoordGevonden();
    void WoordNietGevonden();
    void EindeRonde();
    void ToetsGetypt(int keyAscii);
    void ZetHoofd(const QString& picture);
    void ToonBallon(const QString& tekst);
    void VerbergBallon();
    void SpeelEinde(const QByteArray& geluid);
    QList<QWidget*> veld() const;
    QList<QWidget*> lichaam() const;

    games::Services services_;
    games::Woordenlijsten lijsten_{services_.paths, services_.dialogs};
    games::KeyQueue toetsen_;

    QStringList Woorden;
    games::Ronde ronde_{rondeRegels()};
    QString txtStart = QStringLiteral("0");
    QString txtTimer = QStringLiteral("1");
    QByteArray GeluidYahoo;
    QByteArray GeluidKreet;
    QString hoofd_;
};

}  // namespace game3
