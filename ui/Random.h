#pragma once

#include <random>

namespace ui {

// Draws in [0, 1); seeded from the clock where a game asks for it.
class Random {
public:
    virtual ~Random() = default;
    virtual void seedFromClock() = 0;
    virtual double draw() = 0;
    // The whole part of draw() x n, so 0 <= k < n.
    int pick(int n);
};

class StdRandom : public Random {
public:
    StdRandom();
    void seedFromClock() override;
    double draw() override;

private:
    std::mt19937_64 engine_;
};

}  // namespace ui
