/*
 * Turns text tables into notes on a Song track. addMelody plays a parsed note table with an accent
 * by metric position. addPattern walks a chord progression slot by slot under a repeating rhythm
 * pattern, merging held steps into longer notes. addChord places one whole voicing, join strings
 * text parts together, and thirdBelow derives a harmony key.
 */
#include "Arranging.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "Chords.h"

namespace tunes {
namespace {

int accent(const Song& song, int tick) {
    // The bar test comes first, so a bar start gets 8 rather than 3; any other tick is softened by
    // 3.
    if (tick % song.barLength() == 0) return 8;
    if (tick % song.beatLength() == 0) return 3;
    return -3;
}

std::vector<int> stepKeys(char step, const Chord& chord, int low) {
    switch (step) {
        case 'R':
            return {rootAbove(chord, low)};
        case 'F':
            return {fifthAbove(chord, low)};
        case 'T':
            return {thirdAbove(chord, low)};
        case 'O':
            return {rootAbove(chord, low) + 12};
        case 'C':
            return voicing(chord, low);
        default:
            // Digits '1' to '9' become indices 0 to 8; any other character throws
            // std::invalid_argument.
            if (step >= '1' && step <= '9') return {chordTone(chord, low, step - '1')};
            throw std::invalid_argument(std::string("unknown pattern step ") + step);
    }
}

}  // namespace

int addMelody(Song& song, Track& track, std::string_view table, int start, const Voice& voice) {
    const NoteTable notes = parseNotes(table, song.barLength());
    for (const TableNote& note : notes.notes) {
        int key = note.key + voice.transpose;
        // The key is transposed before mapKey sees it, and the accent is taken at the absolute
        // tick.
        if (voice.mapKey) key = voice.mapKey(key);
        const int tick = start + note.start;
        song.addNote(track, tick, note.length, key, voice.velocity + accent(song, tick),
                     voice.gate);
    }
    return start + notes.length;
}

int addPattern(Song& song, Track& track, std::string_view chords, int start,
               std::string_view pattern, int slot, int low, int velocity, double gate) {
    std::string steps;
    for (char c : pattern)
        if (c != ' ') steps += c;
    // An empty pattern is rejected because steps.size() is the modulus below.
    if (steps.empty()) throw std::invalid_argument("empty pattern");
    const std::vector<ChordSpan> spans = parseChords(chords, song.barLength());
    const int total = spans.back().start + spans.back().length;

    // The state of the sounding step: its keys, its first slot, how many slots it lasts, its
    // character and its chord span.
    std::vector<int> held;
    int heldFrom = 0;
    int heldSteps = 0;
    char heldStep = '.';
    const ChordSpan* heldChord = nullptr;
    auto release = [&] {
        for (int key : held) {
            const int tick = start + heldFrom;
            song.addNote(track, tick, heldSteps * slot, key, velocity + accent(song, tick), gate);
        }
        held.clear();
    };
    // The pattern wraps around until the progression ends. Example: "R--." with a slot of 120 over
    // one chord gives a single root lasting 360 ticks at tick 0.
    for (int i = 0; i * slot < total; ++i) {
        char step = steps[i % steps.size()];
        const ChordSpan& chord = chordAt(spans, i * slot);
        if (step == '-') {
            // A hold with nothing sounding, at the start or after '.', stays silent.
            if (held.empty()) continue;
            // Spans are compared by address, so only the same span extends the note; a new span
            // sounds the held step again on its chord.
            if (&chord == heldChord) {
                ++heldSteps;
                continue;
            }
            step = heldStep;  // a held step follows a change of chord
        }
        release();
        if (step == '.') continue;
        held = stepKeys(step, chord.chord, low);
        heldFrom = i * slot;
        heldSteps = 1;
        heldStep = step;
        heldChord = &chord;
    }
    // Adds the note still held when the progression ends.
    release();
    return start + total;
}

void addChord(Song& song, Track& track, std::string_view chord, int start, int length, int low,
              int velocity) {
    // All tones share one start and length and get no accent.
    for (int key : voicing(parseChord(chord), low))
        song.addNote(track, start, length, key, velocity);
}

std::string join(std::initializer_list<std::string_view> parts) {
    std::string text;
    // Every part is followed by a space, the last included: {"a", "b"} gives "a b ".
    for (std::string_view part : parts) {
        text += part;
        text += ' ';
    }
    return text;
}

int thirdBelow(int key, int tonic) {
    static constexpr int kMajorScale[] = {0, 2, 4, 5, 7, 9, 11};
    // The pitch class relative to the tonic, made non-negative for keys below it.
    const int degreePc = ((key - tonic) % 12 + 12) % 12;
    const int* found = std::find(std::begin(kMajorScale), std::end(kMajorScale), degreePc);
    if (found == std::end(kMajorScale)) return key - 3;
    const int degree = static_cast<int>(found - kMajorScale);
    const int lower = degree - 2;
    const int lowerPc = kMajorScale[(lower + 7) % 7];
    // Going two degrees down from the first or second degree wraps an octave: with tonic 0, key 62
    // (degree 1) goes to degree 6 (pitch class 11), 3 steps down to 59, while key 64 goes 4 steps
    // down to 60.
    const int steps = degreePc - lowerPc + (lower < 0 ? 12 : 0);
    return key - steps;
}

}  // namespace tunes
