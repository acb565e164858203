/*
 * Stores one tune as tracks of notes plus a tempo map. Notes are swung and gated when addNote
 * stores them, so setSwing must come before the notes it should affect. Ritardando appends tempo
 * steps and re-sorts the map by tick, which secondsAt needs in order to turn ticks into time.
 */
#include "Song.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tunes {

Song::Song(std::string title, std::string origin, Meter meter, double quartersPerMinute,
           int keySharps, bool minor)
    : title_(std::move(title)),
      origin_(std::move(origin)),
      meter_(meter),
      keySharps_(keySharps),
      minor_(minor) {
    tempo_.push_back({0, quartersPerMinute});
}

Track& Song::addTrack(std::string name, int channel, int program, int volume, int pan) {
    for (const Track& track : tracks_)
        if (track.channel == channel) throw std::logic_error("channel used twice: " + name);
    Track track;
    track.name = std::move(name);
    track.channel = channel;
    track.program = program;
    track.volume = volume;
    track.pan = pan;
    tracks_.push_back(std::move(track));
    return tracks_.back();
}

int Song::swung(int tick) const {
    constexpr int beat = kTicksPerQuarter;
    // Only exact half-beat ticks move: if a beat were 480 ticks, a swing of 0.64 would put tick
    // 240 at 240 - 240 + 307 = 307.
    if (tick % beat != beat / 2) return tick;
    return tick - beat / 2 + static_cast<int>(std::lround(swing_ * beat));
}

void Song::addNote(Track& track, int start, int length, int key, int velocity, double gate) {
    const int from = swung(start);
    const int written = swung(start + length) - from;
    // Both ends are swung before the length is taken, so an on-beat eighth grows and an off-beat
    // one shrinks; a note left with no length is dropped.
    if (written <= 0) return;
    // Short notes keep at least 30 ticks so that they still speak.
    const int to =
        from + std::max(std::min(written, 30), static_cast<int>(std::lround(written * gate)));
    // Keys outside 0..127 throw, while velocities are clamped into 1..127 instead.
    if (key < 0 || key > 127) throw std::logic_error("key out of range in " + track.name);
    track.notes.push_back({from, to - from, key, std::clamp(velocity, 1, 127)});
}

void Song::ritardando(int from, int to, double endQuartersPerMinute) {
    double startTempo = tempo_.front().quartersPerMinute;
    for (const TempoChange& change : tempo_)
        if (change.tick <= from) startTempo = change.quartersPerMinute;
    // One tempo step per eighth, with at least one; a span of 24 quarters gives 48 steps.
    const int steps = std::max(1, (to - from) / (kTicksPerQuarter / 2));
    for (int i = 1; i <= steps; ++i) {
        const double share = static_cast<double>(i) / steps;
        // Step i sits at the (i-1)th share but already carries the ith tempo, so the end tempo is
        // reached one step before `to`.
        tempo_.push_back({from + (to - from) * (i - 1) / steps,
                          startTempo + (endQuartersPerMinute - startTempo) * share});
    }
    std::stable_sort(tempo_.begin(), tempo_.end(),
                     [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
}

int Song::barLength() const {
    return meter_.numerator * 4 * kTicksPerQuarter / meter_.denominator;
}

int Song::beatLength() const {
    const int unit = 4 * kTicksPerQuarter / meter_.denominator;
    const bool compound =
        meter_.denominator == 8 && meter_.numerator % 3 == 0 && meter_.numerator > 3;
    return compound ? 3 * unit : unit;
}

double Song::secondsAt(int tick) const {
    double seconds = 0;
    // Sums each segment up to the next change or up to `tick`, whichever comes first; 126 quarters
    // at 126 a minute give 60 seconds.
    for (std::size_t i = 0; i < tempo_.size() && tempo_[i].tick < tick; ++i) {
        const int segmentEnd = i + 1 < tempo_.size() ? std::min(tempo_[i + 1].tick, tick) : tick;
        const double quarters = static_cast<double>(segmentEnd - tempo_[i].tick) / kTicksPerQuarter;
        seconds += quarters * 60.0 / tempo_[i].quartersPerMinute;
    }
    return seconds;
}

}  // namespace tunes
