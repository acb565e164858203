#pragma once

#include <string_view>
#include <vector>

namespace tunes {

struct Chord {
    int root = 0;                // pitch class, 0 = C
    std::vector<int> intervals;  // above the root, the root's 0 included
};

struct ChordSpan {
    int start;
    int length;
    Chord chord;
};

// Reads "G", "Am", "D7", "Gm7", "Bb", "F#dim", "Cmaj7"; throws std::invalid_argument.
Chord parseChord(std::string_view symbol);

// Reads a progression written bar by bar, "G | G | Am D | G": the chords of one bar
// share it equally. Spans count from the start of the progression.
std::vector<ChordSpan> parseChords(std::string_view text, int barLength);

// The chord's notes from the lowest at or above `low` upwards, each once.
std::vector<int> voicing(const Chord& chord, int low);

// Tone `index` (0 = lowest) of the voicing at `low`, going on an octave up past its top.
int chordTone(const Chord& chord, int low, int index);

// The chord's root, fifth or third as the lowest such key at or above `low`.
int rootAbove(const Chord& chord, int low);
int fifthAbove(const Chord& chord, int low);
int thirdAbove(const Chord& chord, int low);

// The span sounding at `tick`, or the last one past the end.
const ChordSpan& chordAt(const std::vector<ChordSpan>& spans, int tick);

}  // namespace tunes
