// Word lists and proverb lists: read as items, as lines, and drawn from.
#include <cstddef>
#include <cstdint>

#include "games/common/WordDraw.h"
#include "media/TextFile.h"
#include "ui/Random.h"

namespace {

// Draws from the input's own last byte, so every item can be reached.
class FixedRandom : public ui::Random {
public:
    explicit FixedRandom(double value) : value_(value) {}
    void seedFromClock() override {}
    double draw() override { return value_; }

private:
    double value_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    media::ItemReader items(bytes);
    for (int i = 0; !items.atEnd() && i < 100000; ++i) {
        if (i % 3 == 0)
            items.readNumber();
        else
            items.readItem();
    }
    media::LineReader lines(bytes);
    while (!lines.atEnd()) lines.readLine();
    FixedRandom random(size ? data[size - 1] / 256.0 : 0.0);
    games::drawWord(bytes, random);
    return 0;
}
