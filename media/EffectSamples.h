#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>

namespace media {

// A sound effect lasts seconds: a longer one (or a header claiming an absurd rate) is skipped
// rather than blocking the screen or exhausting memory.
inline constexpr std::uint64_t kLongestEffectSeconds = 30;

// The samples of a WAV image in the device's format (signed 16 bits, native order), ready to
// queue; nothing when the image is broken, or is no sound effect: longer than
// kLongestEffectSeconds, or with sizes whose conversion would overflow.
std::vector<std::uint8_t> effectSamples(const QByteArray& wavImage, int deviceFrequency,
                                        int deviceChannels);

}  // namespace media
