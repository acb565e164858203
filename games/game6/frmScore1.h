#pragma once

#include <QPointer>
#include <array>

#include "games/common/BewaarMelding.h"
#include "games/common/Services.h"
#include "games/common/TopVijfScherm.h"

namespace game6 {

// The top-5 table of game 6. It leads back to the game screen that opened it, as it was left.
class frmScore1 : public games::TopVijfScherm {
    Q_OBJECT
public:
    // `melding` tells of an unreadable table, once per visit of the game screen.
    frmScore1(const games::Services& services, ui::Screen* spel,
              games::BewaarMelding* melding = nullptr);

    void cmdSluiten_Click() override;

    std::array<ui::Label*, 6> lblNaam2{};  // headings: 0 words, 1 letters, 2 score, 5 name
    std::array<ui::Label*, games::kTopRows> lblRang{};  // Label2, Label4 .. Label7
    std::array<ui::Label*, games::kTopRows> lblNaam{};
    std::array<ui::Label*, games::kTopRows> lblWoorden{};
    std::array<ui::Label*, games::kTopRows> lblLetters{};
    std::array<ui::Label*, games::kTopRows> lblScore{};
    std::array<ui::Line*, 6> Line{};  // Line1 .. Line6
    ui::Label* Label1 = nullptr;

private:
    void noemControls();
    void Form_Load();

    games::Services services_;
    QPointer<ui::Screen> spel_;
    games::BewaarMelding* melding_;
};

}  // namespace game6
