#include "games/game3/Toetsenbord.h"

#include <array>

#include "games/common/LetterButtons.h"

namespace game3 {
namespace {

// Letters, and digits for the numbers of the blank keys.
constexpr std::array<games::KeyRow, 3> kRijen{{
    {1440, 5400, "AZERTYUIOP8"},
    {1560, 6000, "QSDFGHJKLM67"},
    {1800, 6600, "WXCVBN12345"},
}};

}  // namespace

QPoint letterToets(int index) {
    return games::keyPlace(kRijen, static_cast<char>('A' + index), kToetsAfstand);
}

QPoint legeToets(int number) {
    return games::keyPlace(kRijen, static_cast<char>('0' + number), kToetsAfstand);
}

}  // namespace game3
