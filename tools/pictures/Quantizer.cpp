/*
 * Reduces an image to at most 256 palette colours with one index per pixel. Opaque pixels are
 * counted into a histogram of distinct RGB colours. Median cut then keeps splitting the box with
 * the largest summed squared error at the weighted median of its widest channel. Each box's
 * weighted mean becomes a palette entry. Every pixel is then mapped to the nearest entry by a
 * weighted distance, memoised per colour, optionally with serpentine error diffusion. With
 * transparency on, index 0 is reserved and never chosen by the nearest search.
 */
#include "Quantizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>

namespace pictures {
namespace {

constexpr int kMaxColours = 256;

// One distinct colour and the number of pixels that use it.
struct ColourCount {
    std::array<int, 3> rgb;
    std::uint64_t count;
};

struct Box {
    std::size_t begin;
    std::size_t end;
    double error;  // summed squared distance of its pixels to their mean
    int axis;      // the channel with the widest spread
};

// For each channel the spread is sum(c·x²) − (sum c·x)²/n, which is n times the weighted variance.
// For example, reds 0 and 10 with count 1 each give 100 − 100/2 = 50.
Box measure(const std::vector<ColourCount>& colours, std::size_t begin, std::size_t end) {
    std::array<double, 3> sum{}, squares{};
    double n = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const double c = double(colours[i].count);
        n += c;
        for (int a = 0; a < 3; ++a) {
            sum[a] += c * colours[i].rgb[a];
            squares[a] += c * colours[i].rgb[a] * colours[i].rgb[a];
        }
    }
    Box box{begin, end, 0.0, 0};
    double widest = -1;
    for (int a = 0; a < 3; ++a) {
        const double spread = squares[a] - sum[a] * sum[a] / n;
        box.error += spread;
        if (spread > widest) {
            widest = spread;
            box.axis = a;
        }
    }
    // A box of one distinct colour cannot be split, so its error is forced to 0 rather than left
    // as rounding residue; medianCut then never picks it.
    if (end - begin < 2) box.error = 0;
    return box;
}

// Sorts only this box's range along its widest channel, so the other boxes' ranges stay valid. It
// cuts where the running pixel count first reaches half the total. For example, counts 5,1,1,1
// (total 8) cut after the first entry, since 5·2 ≥ 8.
std::pair<Box, Box> split(std::vector<ColourCount>& colours, const Box& box) {
    const auto first = colours.begin() + std::ptrdiff_t(box.begin);
    const auto last = colours.begin() + std::ptrdiff_t(box.end);
    std::sort(first, last, [axis = box.axis](const ColourCount& a, const ColourCount& b) {
        return a.rgb[axis] < b.rgb[axis];
    });
    std::uint64_t total = 0;
    for (auto it = first; it != last; ++it) total += it->count;
    std::uint64_t running = 0;
    // The cut stays within begin+1 .. end−1, so both halves are non-empty; a box with error above
    // 0 always has at least two entries.
    std::size_t middle = box.begin + 1;
    for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
        running += colours[i].count;
        middle = i + 1;
        if (running * 2 >= total) break;
    }
    return {measure(colours, box.begin, middle), measure(colours, middle, box.end)};
}

QRgb meanColour(const std::vector<ColourCount>& colours, const Box& box) {
    std::array<double, 3> sum{};
    double n = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) {
        n += double(colours[i].count);
        for (int a = 0; a < 3; ++a) sum[a] += double(colours[i].count) * colours[i].rgb[a];
    }
    auto channel = [&](int a) { return std::clamp(int(std::lround(sum[a] / n)), 0, 255); };
    return qRgb(channel(0), channel(1), channel(2));
}

// Takes the colours by value because split reorders them. The boxes always partition the vector
// into contiguous ranges.
QList<QRgb> medianCut(std::vector<ColourCount> colours, int maxColours) {
    std::vector<Box> boxes{measure(colours, 0, colours.size())};
    while (int(boxes.size()) < maxColours) {
        auto worst = std::max_element(boxes.begin(), boxes.end(),
                                      [](const Box& a, const Box& b) { return a.error < b.error; });
        // Stops early when every box is a single colour, so fewer than maxColours entries may
        // result.
        if (worst->error <= 0) break;
        const auto [low, high] = split(colours, *worst);
        *worst = low;
        boxes.push_back(high);
    }
    QList<QRgb> palette;
    for (const Box& box : boxes) palette.append(meanColour(colours, box));
    return palette;
}

// Holds the palette by reference, so the palette must outlive this object and stay unchanged while
// the cache is in use.
class NearestColour {
public:
    NearestColour(const QList<QRgb>& palette, int firstIndex)
        : palette_(palette), firstIndex_(firstIndex) {}

    uchar operator()(int r, int g, int b) {
        const std::uint32_t key = std::uint32_t(r << 16 | g << 8 | b);
        if (auto hit = cache_.find(key); hit != cache_.end()) return hit->second;
        int best = firstIndex_;
        int bestDistance = std::numeric_limits<int>::max();
        for (int i = firstIndex_; i < palette_.size(); ++i) {
            const int dr = r - qRed(palette_[i]);
            const int dg = g - qGreen(palette_[i]);
            const int db = b - qBlue(palette_[i]);
            // Green weighs most. The maximum, 9·255², fits in an int, and on a tie the lower index
            // wins.
            const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = i;
            }
        }
        // The palette has at most 256 entries, so the index fits in a uchar.
        return cache_[key] = uchar(best);
    }

private:
    const QList<QRgb>& palette_;
    int firstIndex_;
    std::unordered_map<std::uint32_t, uchar> cache_;
};

// Alpha below 128 counts as transparent only when transparency is requested.
bool isOpaque(QRgb pixel, bool transparent) {
    return !transparent || qAlpha(pixel) >= 128;
}

}  // namespace

IndexedImage quantize(const QImage& source, const QuantizeOptions& options) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    IndexedImage result;
    result.width = image.width();
    result.height = image.height();
    result.pixels.assign(std::size_t(result.width) * std::size_t(result.height), 0);

    // Alpha is masked off, so colours differing only in alpha share one entry.
    std::unordered_map<QRgb, std::uint64_t> histogram;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (isOpaque(line[x], options.transparent)) ++histogram[line[x] & 0xFFFFFF];
    }
    std::vector<ColourCount> colours;
    colours.reserve(histogram.size());
    for (const auto& [rgb, count] : histogram)
        colours.push_back({{qRed(rgb), qGreen(rgb), qBlue(rgb)}, count});

    const int firstIndex = options.transparent ? 1 : 0;
    if (options.transparent) {
        // A placeholder entry for index 0; transparent pixels use it, and it is excluded from
        // matching.
        result.palette.append(qRgb(255, 255, 255));
        result.transparentIndex = 0;
    }
    // Leaves room for the reserved entry, so the palette never exceeds 256.
    if (!colours.empty()) result.palette.append(medianCut(colours, kMaxColours - firstIndex));
    // Without transparency an image with no pixels would otherwise end up with an empty palette.
    if (result.palette.isEmpty()) result.palette.append(qRgb(255, 255, 255));

    NearestColour nearest(result.palette, firstIndex);
    // Error diffusion carries the rounding error of each pixel to its unvisited neighbours. The
    // carried error is capped, so that in a smooth gradient it never builds up far enough to
    // pick a colour of some other part of the picture (a stray dot in the sky); rows run
    // alternately left and right, so that what is left of the error forms no lines.
    constexpr float kMaxError = 12;
    // Padded by one slot on each side: pixel x uses slot x+1, so the neighbours at x+1±1 never
    // fall outside the row.
    std::vector<std::array<float, 3>> errorHere(std::size_t(result.width) + 2),
        errorNext(std::size_t(result.width) + 2);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // The next row's buffer still holds the row before last after the swap, so it must be
        // cleared.
        std::fill(errorNext.begin(), errorNext.end(), std::array<float, 3>{});
        const bool rightwards = y % 2 == 0;
        const int step = rightwards ? 1 : -1;
        for (int i = 0; i < image.width(); ++i) {
            const int x = rightwards ? i : image.width() - 1 - i;
            uchar& out = result.pixels[std::size_t(y) * std::size_t(result.width) + std::size_t(x)];
            // Transparent pixels neither take nor pass on error.
            if (!isOpaque(line[x], options.transparent)) {
                out = uchar(result.transparentIndex);
                continue;
            }
            std::array<int, 3> wanted{qRed(line[x]), qGreen(line[x]), qBlue(line[x])};
            if (options.dither) {
                for (int a = 0; a < 3; ++a) {
                    // The error is clamped when it is read, not when it is added, so a slot may
                    // hold more than kMaxError.
                    const float carried = std::clamp(errorHere[x + 1][a], -kMaxError, kMaxError);
                    wanted[a] = std::clamp(int(std::lround(float(wanted[a]) + carried)), 0, 255);
                }
            }
            out = nearest(wanted[0], wanted[1], wanted[2]);
            if (!options.dither) continue;
            const QRgb got = result.palette[out];
            const std::array<int, 3> gotRgb{qRed(got), qGreen(got), qBlue(got)};
            // Neighbours by index in the padded rows: ahead, and below behind, below, below ahead.
            const int ahead = x + 1 + step;
            const int behind = x + 1 - step;
            for (int a = 0; a < 3; ++a) {
                // The error is measured from the already-adjusted colour, so the clamped carry-in
                // is part of what passes on.
                const float error = float(wanted[a] - gotRgb[a]);
                errorHere[ahead][a] += error * 7 / 16;
                errorNext[behind][a] += error * 3 / 16;
                errorNext[x + 1][a] += error * 5 / 16;
                errorNext[ahead][a] += error * 1 / 16;
            }
        }
        // The error gathered for the next row becomes the current row's input.
        std::swap(errorHere, errorNext);
    }
    return result;
}

}  // namespace pictures
