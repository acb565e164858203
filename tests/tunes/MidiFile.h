#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

// An independent reader of Standard MIDI Files, to check what the tune writer produced.
namespace midicheck {

struct Event {
    long tick = 0;
    std::uint8_t status = 0;  // 0x80..0xEF channel messages, 0xFF meta, 0xF0/0xF7 sysex
    std::uint8_t data1 = 0;
    std::uint8_t data2 = 0;
    std::uint8_t metaType = 0;
    std::vector<std::uint8_t> data;  // meta and sysex payload
};

struct Track {
    std::vector<Event> events;
};

struct File {
    int format = 0;
    int declaredTracks = 0;
    int division = 0;
    std::vector<Track> tracks;
};

// Reads header and track chunks, with running status; throws std::runtime_error on a
// malformed file (bad chunk, truncation, data without a status, end of track missing
// or not last).
File read(const std::vector<std::uint8_t>& bytes);

struct Facts {
    double seconds = 0;  // to the last end of track, by the tempo map
    long lastTick = 0;
    int notes = 0;
    int hangingNotes = 0;   // note-ons never switched off
    int strayNoteOffs = 0;  // note-offs with no sounding note
    int restruckNotes = 0;  // note-ons of a key already sounding on its channel
    int minVelocity = 127;
    int maxVelocity = 0;
    int lowestKey = 127;
    int highestKey = 0;
    bool tempoAtStart = false;
    int pedalsHeldAtEnd = 0;
    std::set<int> channelsWithNotes;
    std::set<int> channelsWithoutProgram;  // notes sounding before any program change
};

// Pairs note-ons with note-offs (a note-on of velocity 0 is a note-off) per channel and
// key over all tracks, and times the file by its tempo map (120 per minute until the first
// tempo event).
Facts examine(const File& file);

}  // namespace midicheck
