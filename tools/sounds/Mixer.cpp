#include "Mixer.h"

#include <algorithm>
#include <cmath>

namespace sounds {

void normalise(std::vector<double>& samples, double targetRms) {
    double sum = 0;
    for (double s : samples) sum += s * s;
    if (samples.empty() || sum <= 0) return;
    const double factor = targetRms / std::sqrt(sum / double(samples.size()));
    for (double& s : samples) s *= factor;
}

std::vector<double> trimSilence(const std::vector<double>& samples, double threshold) {
    auto loud = [threshold](double s) { return std::abs(s) >= threshold; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    return first < last ? std::vector<double>(first, last) : std::vector<double>{};
}

void mixIn(std::vector<double>& mix, const std::vector<double>& part, std::size_t at) {
    if (mix.size() < at + part.size()) mix.resize(at + part.size(), 0.0);
    for (std::size_t i = 0; i < part.size(); ++i) mix[at + i] += part[i];
}

std::vector<std::int16_t> toPcm(std::vector<double> samples, double peak, int fadeSamples) {
    double highest = 0;
    for (double s : samples) highest = std::max(highest, std::abs(s));
    const double factor = highest > peak ? peak / highest : 1.0;
    const auto n = samples.size();
    const auto fade = std::min<std::size_t>(std::size_t(fadeSamples), n / 2);
    std::vector<std::int16_t> pcm(n);
    for (std::size_t i = 0; i < n; ++i) {
        double gain = factor;
        if (i < fade) gain *= double(i) / double(fade);
        if (n - 1 - i < fade) gain *= double(n - 1 - i) / double(fade);
        pcm[i] = std::int16_t(std::lround(std::clamp(samples[i] * gain, -1.0, 1.0) * 32767));
    }
    if (!pcm.empty()) pcm.back() = 0;
    return pcm;
}

}  // namespace sounds
