#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "Song.h"

namespace tunes {

// How a melody table is played.
struct Voice {
    int velocity = 80;
    double gate = 0.9;  // the sounding share of each written length
    int transpose = 0;
    std::function<int(int)> mapKey = nullptr;  // applied after transposing, e.g. a third below
};

// Adds a melody table (see parseNotes) at `start`, leaning on the first beat of each bar.
// Returns the tick after its end.
int addMelody(Song& song, Track& track, std::string_view table, int start, const Voice& voice);

// Plays a chord progression (see parseChords) starting at `start` to a rhythm pattern of
// `slot`-long steps, repeated from `start` on. Each step is one character:
//   R root, F fifth, T third, O the root an octave up: single notes at or above `low`
//   C the whole chord at or above `low`;  1-9 its first, second .. tone, on upwards
//   - holds the step before, played anew on a change of chord;  . is silent;
//   blanks only group the steps for the reader.
// Returns the tick after the progression.
int addPattern(Song& song, Track& track, std::string_view chords, int start,
               std::string_view pattern, int slot, int low, int velocity, double gate = 0.9);

// One chord, all its tones at or above `low`.
void addChord(Song& song, Track& track, std::string_view chord, int start, int length, int low,
              int velocity);

// Strings the parts of a note table or progression together, in order.
std::string join(std::initializer_list<std::string_view> parts);

// The key a diatonic third below `key` in the major scale on `tonic` (a pitch class);
// a key outside the scale goes down a minor third.
int thirdBelow(int key, int tonic);

}  // namespace tunes
