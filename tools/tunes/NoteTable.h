#pragma once

#include <string_view>
#include <vector>

namespace tunes {

constexpr int kTicksPerQuarter = 480;

// One sounding note of a parsed table, its start counted from the table's start.
struct TableNote {
    int start;
    int length;
    int key;  // MIDI key number, 60 = C4
};

struct NoteTable {
    std::vector<TableNote> notes;
    int length = 0;  // rests included
};

// Reads a note name such as "C4", "F#5" or "Bb3" (C4 = 60); throws std::invalid_argument.
int parseKey(std::string_view name);

// Reads a melody written as tokens separated by blanks or commas:
//   E5q   a note: name, then w h q e s (whole .. sixteenth), "3" for a triplet, dots
//   rq.   a rest of a dotted quarter
//   D5    a note that keeps the previous length
//   A4h~  tied to the next note, which must have the same key
//   |     a bar line: every bar between two bar lines must last exactly barLength
//         ticks; the first (a pick-up) and the last may be shorter.
// Throws std::invalid_argument naming the bad token or bar.
NoteTable parseNotes(std::string_view text, int barLength);

}  // namespace tunes
