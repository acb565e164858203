// Word lists and proverb lists: read as items, as lines, and drawn from; in memory, and from a
// file through the path the games take, size limit included.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzFile.h"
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

void readAll(const QByteArray& bytes, double draw) {
    media::ItemReader items(bytes);
    for (int i = 0; !items.atEnd() && i < 100000; ++i) {
        if (i % 3 == 0)
            items.readNumber();
        else
            items.readItem();
    }
    media::LineReader lines(bytes);
    while (!lines.atEnd()) lines.readLine();
    FixedRandom random(draw);
    games::drawWord(bytes, random);
}

// A file is read whole up to the limit and refused beyond it, by every way of opening it.
void readFromFile(const QByteArray& input) {
    const QString path = fuzzfile::write(input, media::kLargestTextFile, true);
    const bool fits = fuzzfile::size(path) <= media::kLargestTextFile;
    const auto bytes = media::readFileBytes(path);
    if (bytes.has_value() != fits) std::abort();
    if (bytes && bytes->size() != fuzzfile::size(path)) std::abort();
    auto items = media::ItemReader::open(path);
    auto lines = media::LineReader::open(path);
    if (items.has_value() != fits || lines.has_value() != fits) std::abort();
    if (!fits) return;
    // A file padded to the limit is only sampled: parsing 16 MB at every run would stall the
    // fuzzer, and the parsing of its bytes is fuzzed in memory.
    for (int i = 0; i < 50 && !items->atEnd(); ++i) items->readItem();
    for (int i = 0; i < 50 && !lines->atEnd(); ++i) lines->readLine();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    readAll(bytes, size ? data[size - 1] / 256.0 : 0.0);
    readFromFile(bytes);
    return 0;
}
