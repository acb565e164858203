#pragma once

// The skeleton of game 4 grows by one stage for every wrong letter: five stages while chances
// are left, the last of them with a warning, and at none the round is lost.
namespace game4 {

inline constexpr int kSkeletStadia = 5;

struct SkeletStap {
    int toon = -1;             // the stage 0 .. 4 that now shows; -1: none
    int verberg = -1;          // the stage it replaces; -1: none
    bool laatsteKans = false;  // one chance left: the warning shows
    bool verloren = false;     // no chance left
    bool operator==(const SkeletStap&) const = default;
};

// What a wrong letter shows, by the chances left after it. Any other number shows nothing.
SkeletStap skeletStap(int kansen);

}  // namespace game4
