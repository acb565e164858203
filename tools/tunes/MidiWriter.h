#pragma once

#include <cstdint>
#include <vector>

#include "Song.h"

namespace tunes {

// Encodes a song as a Standard MIDI File of format 1: a conductor track with the title,
// origin, meter, key and tempo map, then one track per instrument. Every note gets its
// note-off; overlapping notes of one key on one channel are cut where the next begins.
// Throws std::logic_error when a note or control lies past the song's end.
std::vector<std::uint8_t> encodeMidi(const Song& song);

}  // namespace tunes
