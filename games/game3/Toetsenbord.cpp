#include "games/game3/Toetsenbord.h"

#include <array>
#include <string_view>

namespace game3 {
namespace {

struct Rij {
    int top;
    int left;
    std::string_view toetsen;  // letters, and digits for the numbers of the blank keys
};

constexpr std::array<Rij, 3> kRijen{{
    {5400, 1440, "AZERTYUIOP8"},
    {6000, 1560, "QSDFGHJKLM67"},
    {6600, 1800, "WXCVBN12345"},
}};

QPoint plaatsVan(char toets) {
    for (const Rij& rij : kRijen) {
        const auto kolom = rij.toetsen.find(toets);
        if (kolom != std::string_view::npos)
            return {rij.left + kToetsAfstand * static_cast<int>(kolom), rij.top};
    }
    return {};
}

}  // namespace

QPoint letterToets(int index) {
    return plaatsVan(static_cast<char>('A' + index));
}

QPoint legeToets(int number) {
    return plaatsVan(static_cast<char>('0' + number));
}

}  // namespace game3
