#pragma once

#include <cstdint>
#include <vector>

namespace sounds {

// Scales a part so that its loudness (RMS) is the target.
void normalise(std::vector<double>& samples, double targetRms);
// Drops the quiet lead-in and tail that a speech engine leaves around its words.
std::vector<double> trimSilence(const std::vector<double>& samples, double threshold);
// Fades a part in over `inSamples` and out over `outSamples`, so that it starts and stops without
// a click wherever it ends up in the mix.
void fadeEdges(std::vector<double>& samples, std::size_t inSamples, std::size_t outSamples);
// The loudness of a buffer: the root of its mean square.
double rms(const std::vector<double>& samples);
// A look-ahead peak limiter: turns the gain down smoothly just before each peak above the
// ceiling and lets it recover over `releaseSamples`, so that a few sharp peaks (the consonants of
// speech, a bell's strike) do not hold the whole effect down.
void limit(std::vector<double>& samples, double ceiling, std::size_t lookAhead,
           std::size_t releaseSamples);
// Adds `part` into `mix` from sample `at` on, growing the mix when needed.
void mixIn(std::vector<double>& mix, const std::vector<double>& part, std::size_t at);
// Limits the peak, fades both ends and ends on an exact zero, so that the file's last byte is
// never a blank (a loader that trims blanks would otherwise cut into the sound).
std::vector<std::int16_t> toPcm(std::vector<double> samples, double peak, int fadeSamples);

}  // namespace sounds
