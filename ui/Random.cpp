#include "ui/Random.h"

#include <chrono>
#include <cmath>

namespace ui {

int Random::pick(int n) {
    if (n <= 0) return 0;
    const int k = static_cast<int>(draw() * n);
    return k < n ? k : n - 1;  // guards a draw that a fake scripts as 1.0
}

StdRandom::StdRandom() {
    seedFromClock();
}

void StdRandom::seedFromClock() {
    engine_.seed(static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

double StdRandom::draw() {
    const double d = std::generate_canonical<double, 53>(engine_);
    return d < 1.0 ? d : std::nextafter(1.0, 0.0);  // some library versions can return 1
}

}  // namespace ui
