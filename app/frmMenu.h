#pragma once

#include <array>

#include "ui/Controls.h"
#include "ui/Image.h"
#include "ui/Screen.h"

namespace games {
struct Services;
}

namespace app {

class Shell;

// The one main menu: opens the games, holds the player's name, the tune number and the help
// box, and drives the background music.
class frmMenu : public ui::Screen {
    Q_OBJECT
public:
    static inline const QString kBeginNaam = QStringLiteral("ikke");
    static constexpr int kGames = 7;
    static constexpr int kTunes = 7;

    explicit frmMenu(Shell& shell);

    ui::Label* Label2;
    ui::Image* imgMenu;
    std::array<ui::CommandButton*, kGames + 1> Command{};  // 1 .. 7
    std::array<ui::Label*, kGames + 1> lblGalgje{};        // 1 .. 7
    ui::CheckBox* chkHelp;
    ui::CheckBox* chkVoorlezen;  // reading aloud, where there is a voice
    ui::CommandButton* cmdVelmo;
    ui::CommandButton* cmdMuziek;
    ui::CommandButton* cmdMuziek2;
    ui::CommandButton* cmdEinde;
    ui::Frame* fraMuziek;
    std::array<ui::OptionButton*, kTunes + 1> Option{};  // 1 .. 7
    ui::CommandButton* cmdMuziekKeuze;
    ui::TextBox* txtMuziek;
    ui::Label* lblNaam;

protected:
    void Form_MouseMoveAt(QPoint twips) override;

private:
    void MaakKoppen();
    void MaakSpelknoppen();
    void MaakKleineKnoppen();
    void MaakMuziekkeuze();
    void Form_Load();

    void Command_Click(int n);
    void Command_MouseMove(int n);
    void imgMenu_MouseMove();
    void VerbergUitleg();
    void VraagNaam(int n);
    void OpenSpel(int n);
    void cmdMuziek_Click();
    void cmdMuziek2_Click();
    void Option_Click(int n);
    void cmdMuziekKeuze_Click();
    void chkVoorlezen_Click();
    void cmdVelmo_Click();
    void cmdEinde_Click();

    Shell& shell_;
    const games::Services& services_;
};

}  // namespace app
