#pragma once

#include <array>
#include <memory>

#include "games/common/Services.h"
#include "games/common/TopVijfScherm.h"
#include "games/game7/Bezoek.h"

namespace game7 {

// The five best results of game 7; "Sluiten" leads back into the game as the return code says.
class frmScore2 : public games::TopVijfScherm {
    Q_OBJECT
public:
    static constexpr int kRijen = games::kTopRows;

    // `bezoek` is what the visit of game 7 has already told the player.
    explicit frmScore2(const games::Services& services, std::shared_ptr<Bezoek> bezoek = {});

    void cmdSluiten_Click() override;

    std::array<ui::Label*, kRijen> lblNaam{};
    std::array<ui::Label*, kRijen> lblScore{};
    std::array<ui::Label*, kRijen> lblWoorden{};  // the levels
    // 1, 2 or 3: a fresh screen of that level follows; anything else: the chooser.
    int txtSluiten = 0;

private:
    void Form_Load();

    games::Services services_;
    std::shared_ptr<Bezoek> bezoek_;
};

}  // namespace game7
