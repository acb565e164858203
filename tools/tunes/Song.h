#pragma once

#include <deque>
#include <string>
#include <vector>

#include "NoteTable.h"

namespace tunes {

struct Note {
    int start;
    int length;
    int key;
    int velocity;
};

struct ControlChange {
    int tick;
    int controller;
    int value;
};

struct Track {
    std::string name;
    int channel = 0;  // 0-based; 9 is percussion
    int program = 0;  // General MIDI, 0-based
    int volume = 100;
    int pan = 64;
    int reverb = 40;
    std::vector<Note> notes;
    std::vector<ControlChange> controls;
};

struct TempoChange {
    int tick;
    double quartersPerMinute;
};

struct Meter {
    int numerator;
    int denominator;
};

// One tune: a conductor part (meter, key, tempo map) and instrument tracks.
class Song {
public:
    Song(std::string title, std::string origin, Meter meter, double quartersPerMinute,
         int keySharps = 0, bool minor = false);

    // The reference stays valid while more tracks are added.
    Track& addTrack(std::string name, int channel, int program, int volume = 100, int pan = 64);

    // Adds a note of the written `length`, sounding for its `gate` share of it; in a swung
    // tune an off-beat eighth position moves later first (see setSwing).
    void addNote(Track& track, int start, int length, int key, int velocity, double gate = 1.0);

    // Off-beat eighths start at this fraction of the beat instead of half way (hornpipes).
    void setSwing(double fraction) { swing_ = fraction; }

    // Slows down evenly from `from` to `to`, ending at `endQuartersPerMinute`.
    void ritardando(int from, int to, double endQuartersPerMinute);

    void setEnd(int tick) { end_ = tick; }

    const std::string& title() const { return title_; }
    const std::string& origin() const { return origin_; }
    Meter meter() const { return meter_; }
    int keySharps() const { return keySharps_; }
    bool minor() const { return minor_; }
    int barLength() const;
    // The felt beat: a dotted quarter in 6/8, otherwise one note of the denominator.
    int beatLength() const;
    int end() const { return end_; }
    const std::deque<Track>& tracks() const { return tracks_; }
    std::deque<Track>& tracks() { return tracks_; }
    const std::vector<TempoChange>& tempo() const { return tempo_; }

    // Playing time from the start to `tick` under the tempo map.
    double secondsAt(int tick) const;
    double seconds() const { return secondsAt(end_); }

private:
    int swung(int tick) const;

    std::string title_;
    std::string origin_;
    Meter meter_;
    int keySharps_;
    bool minor_;
    double swing_ = 0.5;
    int end_ = 0;
    std::deque<Track> tracks_;  // a deque keeps references from addTrack valid
    std::vector<TempoChange> tempo_;
};

}  // namespace tunes
