#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>

namespace media {

enum class SampleType { Unsigned8, Signed16, Signed32, Float32 };

// The samples of a RIFF/WAVE image, read without trusting its header: every chunk length is
// held to the bytes actually present, so a header can never make a reader allocate more
// than the file holds.
struct WavImage {
    SampleType type = SampleType::Signed16;
    int channels = 0;
    int frequency = 0;
    const char* samples = nullptr;  // points into the image the caller keeps alive
    std::uint32_t length = 0;       // whole frames only
};

// Plain PCM (8, 16 or 32 bits) and 32-bit float, from 1 to 8 channels at 1 Hz to 384 kHz;
// nothing for anything else, or a broken image.
std::optional<WavImage> readWavImage(const QByteArray& image);

// A WAV image of mono samples, signed 16 bits, as the readers above take it.
QByteArray monoWavImage(const std::int16_t* samples, int count, int frequency);

}  // namespace media
