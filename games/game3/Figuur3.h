#pragma once

#include <QString>
#include <optional>

// How game 3's figure grows with the wrong letters.
namespace game3 {

// The parts in the order they appear: head, body, left arm, right arm, left leg, right leg,
// left foot, right foot.
inline constexpr int kFiguurDelen = 8;

struct FiguurStand {
    int delen = 0;       // the first this many parts stand
    QString gezicht;     // the face picture in the head
    bool zucht = false;  // the speech bubble sighs; at the last wrong letter it goes
};

// The figure after a wrong letter that leaves `kansen` chances (6 down to 0); nothing for any
// other count. The last wrong letter adds both feet at once.
std::optional<FiguurStand> figuurNaFout(int kansen);

}  // namespace game3
