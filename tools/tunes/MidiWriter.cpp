/*
 * Encodes a Song as the bytes of a Standard MIDI File. Conductor and instrument data are first
 * gathered as Events, each with an absolute tick, a rank for ordering within one tick, and its raw
 * message bytes. trackChunk sorts one track's events, writes the gaps between them as
 * variable-length deltas and closes the chunk with an end-of-track event at the song's end.
 * encodeMidi writes the header, then the conductor chunk, then one chunk per track.
 */
#include "MidiWriter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

namespace tunes {
namespace {

struct Event {
    int tick;
    int order;  // at one tick: notes off, then settings, then notes on
    std::vector<std::uint8_t> bytes;
};

// Writes 7 bits per byte, most significant group first, with the high bit set on each byte but the
// last: 480 gives 0x83 0x60. Five groups cover any 32-bit value.
void putVariableLength(std::vector<std::uint8_t>& out, std::uint32_t value) {
    std::uint8_t groups[5];
    int count = 0;
    do {
        groups[count++] = value & 0x7F;
        value >>= 7;
    } while (value != 0);
    while (count > 1) out.push_back(groups[--count] | 0x80);
    out.push_back(groups[0]);
}

void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back((value >> (8 * i)) & 0xFF);
}

Event meta(int tick, std::uint8_t type, const std::vector<std::uint8_t>& data) {
    // Meta events take rank 1, so at one tick they fall between note-offs and note-ons.
    Event event{tick, 1, {0xFF, type}};
    putVariableLength(event.bytes, static_cast<std::uint32_t>(data.size()));
    event.bytes.insert(event.bytes.end(), data.begin(), data.end());
    return event;
}

Event text(int tick, std::uint8_t type, const std::string& value) {
    return meta(tick, type, std::vector<std::uint8_t>(value.begin(), value.end()));
}

Event channelEvent(int tick, int order, int status, int channel, int a, int b) {
    return {tick,
            order,
            {static_cast<std::uint8_t>(status | channel), static_cast<std::uint8_t>(a),
             static_cast<std::uint8_t>(b)}};
}

std::vector<std::uint8_t> trackChunk(std::vector<Event> events, int end) {
    // The stable sort keeps insertion order for events of equal tick and rank, such as the track
    // name before the program change; note-offs at rank 0 precede note-ons at rank 2, so a note
    // ending where one of its key begins does not silence the new one.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    // After sorting only the last event can be the latest, so checking it covers all.
    if (!events.empty() && events.back().tick > end)
        throw std::logic_error("an event lies past the end of the song");
    events.push_back(meta(end, 0x2F, {}));

    std::vector<std::uint8_t> body;
    int last = 0;
    for (const Event& event : events) {
        putVariableLength(body, static_cast<std::uint32_t>(event.tick - last));
        body.insert(body.end(), event.bytes.begin(), event.bytes.end());
        last = event.tick;
    }
    std::vector<std::uint8_t> chunk = {'M', 'T', 'r', 'k'};
    putBigEndian(chunk, static_cast<std::uint32_t>(body.size()), 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

int log2Of(int value) {
    int power = 0;
    while ((1 << power) < value) ++power;
    // Finds the smallest power of two not below value: 8 gives 3, while 6, 0 or a negative value
    // throws.
    if ((1 << power) != value) throw std::logic_error("meter denominator not a power of two");
    return power;
}

std::vector<Event> conductorEvents(const Song& song) {
    std::vector<Event> events;
    events.push_back(text(0, 0x03, song.title()));
    events.push_back(text(0, 0x01, song.origin()));
    const Meter meter = song.meter();
    // The time signature counts MIDI clocks per click at 24 per quarter: a beat of 480 ticks gives
    // 24 and one of 720 gives 36; the closing 8 is thirty-second notes per quarter.
    const int clocksPerBeat = 24 * song.beatLength() / kTicksPerQuarter;
    events.push_back(meta(0, 0x58,
                          {static_cast<std::uint8_t>(meter.numerator),
                           static_cast<std::uint8_t>(log2Of(meter.denominator)),
                           static_cast<std::uint8_t>(clocksPerBeat), 8}));
    events.push_back(meta(0, 0x59,
                          {static_cast<std::uint8_t>(static_cast<std::int8_t>(song.keySharps())),
                           static_cast<std::uint8_t>(song.minor() ? 1 : 0)}));
    for (const TempoChange& change : song.tempo()) {
        // Tempo is stored as microseconds per quarter: 120 quarters a minute gives 500000.
        const auto micros =
            static_cast<std::uint32_t>(std::lround(60'000'000.0 / change.quartersPerMinute));
        Event event = meta(change.tick, 0x51, {});
        // The bytes are rewritten because the tempo payload must declare length 3, not the empty
        // data meta was given.
        event.bytes = {0xFF, 0x51, 3};
        putBigEndian(event.bytes, micros, 3);
        events.push_back(event);
    }
    return events;
}

// Sorts the notes and cuts any note still sounding when the same key starts again.
std::vector<Note> separatedNotes(const Track& track) {
    std::vector<Note> notes = track.notes;
    std::stable_sort(notes.begin(), notes.end(),
                     [](const Note& a, const Note& b) { return a.start < b.start; });
    std::map<int, std::size_t> lastOfKey;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        auto found = lastOfKey.find(notes[i].key);
        if (found != lastOfKey.end()) {
            Note& before = notes[found->second];
            // Notes are in start order, so the earlier note of this key is cut to end where this
            // one starts: one at 0 lasting 960, followed by the same key at 480, keeps 480. Two at
            // the same start leave the earlier with length 0, removed below.
            before.length = std::min(before.length, notes[i].start - before.start);
        }
        lastOfKey[notes[i].key] = i;
    }
    std::erase_if(notes, [](const Note& note) { return note.length <= 0; });
    return notes;
}

std::vector<Event> instrumentEvents(const Track& track) {
    const int ch = track.channel;
    std::vector<Event> events;
    events.push_back(text(0, 0x03, track.name));
    events.push_back(channelEvent(0, 1, 0xB0, ch, 0, 0));  // bank 0: plain General MIDI
    events.push_back(
        {0, 1, {static_cast<std::uint8_t>(0xC0 | ch), static_cast<std::uint8_t>(track.program)}});
    // Controllers 7, 10 and 91 set channel volume, pan and reverb send.
    events.push_back(channelEvent(0, 1, 0xB0, ch, 7, track.volume));
    events.push_back(channelEvent(0, 1, 0xB0, ch, 10, track.pan));
    events.push_back(channelEvent(0, 1, 0xB0, ch, 91, track.reverb));
    for (const ControlChange& control : track.controls)
        events.push_back(
            channelEvent(control.tick, 1, 0xB0, ch, control.controller, control.value));
    for (const Note& note : separatedNotes(track)) {
        events.push_back(channelEvent(note.start, 2, 0x90, ch, note.key, note.velocity));
        events.push_back(channelEvent(note.start + note.length, 0, 0x80, ch, note.key, 64));
    }
    return events;
}

}  // namespace

std::vector<std::uint8_t> encodeMidi(const Song& song) {
    std::vector<std::uint8_t> file = {'M', 'T', 'h', 'd'};
    putBigEndian(file, 6, 4);
    putBigEndian(file, 1, 2);
    // Format 1, with one track more than the song has for the conductor, and ticks per quarter as
    // the division.
    putBigEndian(file, static_cast<std::uint32_t>(song.tracks().size() + 1), 2);
    putBigEndian(file, kTicksPerQuarter, 2);

    std::vector<std::vector<Event>> tracks = {conductorEvents(song)};
    for (const Track& track : song.tracks()) tracks.push_back(instrumentEvents(track));
    for (auto& events : tracks) {
        const std::vector<std::uint8_t> chunk = trackChunk(std::move(events), song.end());
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    return file;
}

}  // namespace tunes
