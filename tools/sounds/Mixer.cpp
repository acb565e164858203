/*
 * Processes mono sample buffers held as doubles: it measures and sets loudness, fades and trims
 * the ends, limits peaks, mixes one part into another at an offset and converts the result to
 * 16-bit PCM. The functions share no state; normalise measures with rms, and toPcm is meant as the
 * last step before a buffer leaves as integers.
 */
#include "Mixer.h"

#include <algorithm>
#include <cmath>

namespace sounds {

double rms(const std::vector<double>& samples) {
    // An empty buffer reports 0, so normalise leaves it unchanged instead of dividing by its size.
    if (samples.empty()) return 0;
    double sum = 0;
    for (double s : samples) sum += s * s;
    return std::sqrt(sum / double(samples.size()));
}

void normalise(std::vector<double>& samples, double targetRms) {
    const double level = rms(samples);
    // A silent or empty buffer has level 0 and is left as it is, avoiding a division by zero.
    if (level <= 0) return;
    for (double& s : samples) s *= targetRms / level;
}

void fadeEdges(std::vector<double>& samples, std::size_t inSamples, std::size_t outSamples) {
    const std::size_t n = samples.size();
    // Each fade is capped at half the buffer so that the two ramps never overlap.
    inSamples = std::min(inSamples, n / 2);
    outSamples = std::min(outSamples, n / 2);
    // The ramp starts at an exact zero: with inSamples 4 the gains are 0, 0.25, 0.5 and 0.75.
    for (std::size_t i = 0; i < inSamples; ++i) samples[i] *= double(i) / double(inSamples);
    for (std::size_t i = 0; i < outSamples; ++i) {
        samples[n - 1 - i] *= double(i) / double(outSamples);
    }
}

// Returns an empty buffer when no sample reaches the threshold, because the first loud sample is
// then the end and the last is the beginning.
std::vector<double> trimSilence(const std::vector<double>& samples, double threshold) {
    auto loud = [threshold](double s) { return std::abs(s) >= threshold; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    return first < last ? std::vector<double>(first, last) : std::vector<double>{};
}

void limit(std::vector<double>& samples, double ceiling, std::size_t lookAhead,
           std::size_t releaseSamples) {
    const std::size_t n = samples.size();
    if (n == 0 || lookAhead == 0) return;
    std::vector<double> needed(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double size = std::abs(samples[i]);
        // The gain that would bring this sample down to the ceiling: a sample of 1.78 under a
        // ceiling of 0.89 needs 0.5.
        needed[i] = size > ceiling ? ceiling / size : 1.0;
    }
    // The lowest gain needed within the look-ahead, recovering slowly after it.
    const double recovery = 1.0 / double(std::max<std::size_t>(releaseSamples, 1));
    std::vector<double> held(n);
    double gain = 1.0;
    for (std::size_t i = 0; i < n; ++i) {
        double lowest = 1.0;
        for (std::size_t k = i; k < std::min(n, i + lookAhead + 1); ++k)
            lowest = std::min(lowest, needed[k]);
        // The gain drops at once to the lowest need ahead, but rises only by a share of its
        // distance to 1: releaseSamples 4 takes a gain of 0.5 to 0.625.
        gain = std::min(lowest, gain + (1.0 - gain) * recovery);
        held[i] = gain;
    }
    // Averaging over the look-ahead smooths the steps; every gain averaged for a sample was
    // already as low as that sample needs, so the average is too.
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sum += held[i];
        if (i > lookAhead) sum -= held[i - lookAhead - 1];
        // The divisor is smaller for the first samples, while fewer than lookAhead + 1 gains have
        // been summed.
        samples[i] *= sum / double(std::min(i + 1, lookAhead + 1));
    }
}

void mixIn(std::vector<double>& mix, const std::vector<double>& part, std::size_t at) {
    // The mix grows with zeros, so a part reaching past its end lengthens the effect.
    if (mix.size() < at + part.size()) mix.resize(at + part.size(), 0.0);
    for (std::size_t i = 0; i < part.size(); ++i) mix[at + i] += part[i];
}

std::vector<std::int16_t> toPcm(std::vector<double> samples, double peak, int fadeSamples) {
    double highest = 0;
    for (double s : samples) highest = std::max(highest, std::abs(s));
    // The factor only ever turns the buffer down, bringing its highest peak to exactly `peak`.
    const double factor = highest > peak ? peak / highest : 1.0;
    const auto n = samples.size();
    const auto fade = std::min<std::size_t>(std::size_t(fadeSamples), n / 2);
    std::vector<std::int16_t> pcm(n);
    for (std::size_t i = 0; i < n; ++i) {
        double gain = factor;
        if (i < fade) gain *= double(i) / double(fade);
        if (n - 1 - i < fade) gain *= double(n - 1 - i) / double(fade);
        // Clamping before scaling by 32767 keeps every value within the 16-bit range.
        pcm[i] = std::int16_t(std::lround(std::clamp(samples[i] * gain, -1.0, 1.0) * 32767));
    }
    // When the fade is zero, as with fadeSamples 0 or fewer than two samples, the ramp never
    // reaches the last sample, so it is set to zero here.
    if (!pcm.empty()) pcm.back() = 0;
    return pcm;
}

}  // namespace sounds
