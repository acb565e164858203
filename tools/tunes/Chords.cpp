/*
 * Reads chord symbols and bar-by-bar progressions into timed chord spans, and places chord tones
 * as MIDI keys at or above a floor. parseChords splits the text into bars, shares each bar equally
 * among its chords and reads each symbol with parseChord. The placing functions all rest on
 * lowestAbove, which puts a pitch class within the twelve keys from low upward.
 */
#include "Chords.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "NoteTable.h"

namespace tunes {
namespace {

int lowestAbove(int pitchClass, int low) {
    // The second modulo keeps a negative difference in 0..11: pitch class 7 with low 50 gives (7 -
    // 50) % 12 = -7, then 5, so key 55.
    int key = low + ((pitchClass - low) % 12 + 12) % 12;
    return key;
}

std::vector<std::vector<std::string_view>> splitBars(std::string_view text) {
    // Starts with one open bar so that chords before the first '|' have a place; a leading '|'
    // thus leaves an empty first bar, which parseChords rejects, while an empty bar after a
    // trailing '|' is dropped below.
    std::vector<std::vector<std::string_view>> bars(1);
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        if (c == '|') {
            bars.emplace_back();
            ++pos;
        } else if (c == ' ' || c == '\n' || c == '\t') {
            ++pos;
        } else {
            std::size_t end = pos;
            while (end < text.size() && text[end] != ' ' && text[end] != '\n' &&
                   text[end] != '\t' && text[end] != '|')
                ++end;
            bars.back().push_back(text.substr(pos, end - pos));
            pos = end;
        }
    }
    if (bars.back().empty()) bars.pop_back();
    if (bars.empty()) throw std::invalid_argument("no chords");
    return bars;
}

}  // namespace

Chord parseChord(std::string_view symbol) {
    if (symbol.empty()) throw std::invalid_argument("empty chord");
    std::size_t pos = 1;
    if (pos < symbol.size() && (symbol[pos] == '#' || symbol[pos] == 'b')) ++pos;
    Chord chord;
    // Appending an octave lets parseKey check the letter and accidental, and % 12 keeps only the
    // pitch class, so "Cb" gives 11.
    chord.root = (parseKey(std::string(symbol.substr(0, pos)) + "4") % 12);
    const std::string_view quality = symbol.substr(pos);
    if (quality.empty())
        chord.intervals = {0, 4, 7};
    else if (quality == "m")
        chord.intervals = {0, 3, 7};
    else if (quality == "7")
        chord.intervals = {0, 4, 7, 10};
    else if (quality == "m7")
        chord.intervals = {0, 3, 7, 10};
    else if (quality == "maj7")
        chord.intervals = {0, 4, 7, 11};
    else if (quality == "dim")
        chord.intervals = {0, 3, 6};
    else
        throw std::invalid_argument("chord \"" + std::string(symbol) + "\": unknown quality");
    return chord;
}

std::vector<ChordSpan> parseChords(std::string_view text, int barLength) {
    std::vector<ChordSpan> spans;
    int barStart = 0;
    for (const auto& bar : splitBars(text)) {
        if (bar.empty()) throw std::invalid_argument("a bar without a chord");
        // With barLength 1920, "D A" gives each chord 960 ticks; a chord count that does not
        // divide the bar is rejected rather than rounded.
        if (barLength % static_cast<int>(bar.size()) != 0)
            throw std::invalid_argument("a bar cannot be shared by that many chords");
        const int share = barLength / static_cast<int>(bar.size());
        for (std::size_t i = 0; i < bar.size(); ++i)
            spans.push_back({barStart + static_cast<int>(i) * share, share, parseChord(bar[i])});
        barStart += barLength;
    }
    return spans;
}

std::vector<int> voicing(const Chord& chord, int low) {
    std::vector<int> keys;
    for (int interval : chord.intervals) keys.push_back(lowestAbove(chord.root + interval, low));
    std::sort(keys.begin(), keys.end());
    // Sorting yields an inversion where needed: A major at low 50 places 57, 61 and 52, which
    // become 52, 57, 61.
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

int chordTone(const Chord& chord, int low, int index) {
    const std::vector<int> keys = voicing(chord, low);
    const int size = static_cast<int>(keys.size());
    // An index past the top wraps and climbs an octave per round: D major at low 50 is 50, 54, 57,
    // so index 4 gives 54 + 12 = 66.
    return keys[index % size] + 12 * (index / size);
}

int rootAbove(const Chord& chord, int low) {
    return lowestAbove(chord.root, low);
}

int fifthAbove(const Chord& chord, int low) {
    // A diminished chord has no perfect fifth; its own fifth stands in.
    const int fifth = chord.intervals.size() > 2 ? chord.intervals[2] : 7;
    return lowestAbove(chord.root + fifth, low);
}

int thirdAbove(const Chord& chord, int low) {
    // at(1) throws std::out_of_range for a chord with fewer than two intervals; each quality
    // parseChord knows has at least three.
    return lowestAbove(chord.root + chord.intervals.at(1), low);
}

const ChordSpan& chordAt(const std::vector<ChordSpan>& spans, int tick) {
    if (spans.empty()) throw std::invalid_argument("no chords");
    // Returns the first span not yet over at tick, so spans must be in start order, as parseChords
    // makes them; a tick before the first span gets the first.
    for (const ChordSpan& span : spans)
        if (tick < span.start + span.length) return span;
    return spans.back();
}

}  // namespace tunes
