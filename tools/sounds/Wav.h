#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sounds {

using Bytes = std::vector<std::uint8_t>;

// 16-bit PCM mono at the given rate, with a plain RIFF header (fmt and data chunks only).
Bytes encodeWav(const std::vector<std::int16_t>& samples, int sampleRate);

struct DecodedWav {
    int sampleRate = 0;
    std::vector<double> samples;  // in [-1, 1]
};
// Reads 16-bit PCM mono, as espeak-ng writes it; throws on anything else.
DecodedWav decodeWav(const Bytes& bytes);

Bytes readFile(const std::string& path);
void writeFile(const std::string& path, const Bytes& bytes);

}  // namespace sounds
