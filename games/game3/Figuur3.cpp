/*
 * Looks up game 3's figure after a wrong letter in a table indexed by the chances left.
 */
#include "games/game3/Figuur3.h"

#include <array>

namespace game3 {

std::optional<FiguurStand> figuurNaFout(int kansen) {
    // Index: the chances left.
    static const std::array<FiguurStand, 7> kStanden{{
        {kFiguurDelen, QStringLiteral("smiley3f.gif"), false},
        {6, QStringLiteral("smiley3f.gif"), true},
        {5, QStringLiteral("smiley3e.gif"), true},
        {4, QStringLiteral("smiley3d.gif"), true},
        {3, QStringLiteral("smiley3c.gif"), true},
        {2, QStringLiteral("smiley3b.gif"), true},
        {1, QStringLiteral("smiley3.gif"), true},
    }};
    // For example, 6 chances left gives one part, the head, with smiley3.gif; 0 gives all eight
    // parts and no sigh; 7 gives nothing.
    if (kansen < 0 || kansen >= int(kStanden.size())) return std::nullopt;
    return kStanden[kansen];
}

}  // namespace game3
