#pragma once

#include <cstdint>
#include <vector>

namespace sounds {

// Scales a part so that its loudness (RMS) is the target.
void normalise(std::vector<double>& samples, double targetRms);
// Drops the quiet lead-in and tail that a speech engine leaves around its words.
std::vector<double> trimSilence(const std::vector<double>& samples, double threshold);
// Adds `part` into `mix` from sample `at` on, growing the mix when needed.
void mixIn(std::vector<double>& mix, const std::vector<double>& part, std::size_t at);
// Limits the peak, fades both ends and ends on an exact zero, so that the file's last byte is
// never a blank (a loader that trims blanks would otherwise cut into the sound).
std::vector<std::int16_t> toPcm(std::vector<double> samples, double peak, int fadeSamples);

}  // namespace sounds
