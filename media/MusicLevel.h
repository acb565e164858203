#pragma once

namespace media {

// FluidSynth's gain at the music player's full volume. Chosen by rendering our tunes with the
// General MIDI soundfont: at 2 dB below it the music sits 8 to 12 dB under the sound effects,
// heard but never in their way, and its peaks stay under -6 dBFS. FluidSynth's own default of
// 0.2 left the music some 25 dB under the effects.
inline constexpr double kMusicFullVolumeGain = 1.12;

// The player plays 2 dB below its full volume.
inline constexpr double kMusicVolumeDb = -2.0;
inline constexpr double kMusicGain = kMusicFullVolumeGain * 0.7943282347242815;  // 10^(-2/20)

}  // namespace media
