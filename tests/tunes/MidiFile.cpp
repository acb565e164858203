/*
 * Parses a Standard MIDI File into tracks of events, then derives facts about them for the tune
 * tests. read walks the header and chunks through a bounded Reader and hands each MTrk chunk's
 * byte range to readTrack. readTrack decodes delta times, meta, sysex and channel messages with
 * running status. examine merges the events of all tracks into one time order, then replays them
 * to pair note-ons with note-offs, follow pedals and program changes, and sum time over the tempo
 * map. Malformed input surfaces as std::runtime_error.
 */
#include "MidiFile.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace midicheck {
namespace {

// Reads from the slice [from, to) of a byte vector it only refers to; every read checks against
// the slice end rather than the vector end, so a track cannot run into the next chunk.
class Reader {
public:
    Reader(const std::vector<std::uint8_t>& bytes, std::size_t from, std::size_t to)
        : bytes_(bytes), pos_(from), end_(to) {}

    bool atEnd() const { return pos_ >= end_; }
    std::size_t position() const { return pos_; }

    std::uint8_t byte() {
        if (pos_ >= end_) throw std::runtime_error("data ends too early");
        return bytes_[pos_++];
    }
    std::uint32_t bigEndian(int count) {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) value = (value << 8) | byte();
        return value;
    }
    // Each byte gives seven bits, and a set high bit means more bytes follow; for example 0x81
    // 0x00 gives 128.
    std::uint32_t variableLength() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint8_t b = byte();
            value = (value << 7) | (b & 0x7F);
            if (!(b & 0x80)) return value;
        }
        throw std::runtime_error("variable-length number longer than four bytes");
    }
    std::vector<std::uint8_t> take(std::uint32_t count) {
        // Comparing against end_ - pos_ rather than adding count to pos_ keeps a huge declared
        // length from wrapping around.
        if (count > end_ - pos_) throw std::runtime_error("data ends too early");
        std::vector<std::uint8_t> out(bytes_.begin() + static_cast<long>(pos_),
                                      bytes_.begin() + static_cast<long>(pos_ + count));
        pos_ += count;
        return out;
    }

private:
    const std::vector<std::uint8_t>& bytes_;
    std::size_t pos_;
    std::size_t end_;
};

// Program change (0xC_) and channel pressure (0xD_) carry one data byte; every other channel
// message is read with two.
int dataBytes(std::uint8_t status) {
    const int kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

Track readTrack(const std::vector<std::uint8_t>& bytes, std::size_t from, std::size_t to) {
    Reader in(bytes, from, to);
    Track track;
    long tick = 0;
    std::uint8_t running = 0;
    bool ended = false;
    while (!in.atEnd()) {
        // Any bytes after the end-of-track meta event are rejected, which keeps end of track last.
        if (ended) throw std::runtime_error("events after the end of track");
        tick += in.variableLength();
        Event event;
        event.tick = tick;
        std::uint8_t first = in.byte();
        if (first == 0xFF) {
            event.status = first;
            event.metaType = in.byte();
            event.data = in.take(in.variableLength());
            ended = event.metaType == 0x2F;
            // Meta and sysex events clear running status, so a data byte straight after them
            // throws.
            running = 0;
        } else if (first == 0xF0 || first == 0xF7) {
            event.status = first;
            event.data = in.take(in.variableLength());
            running = 0;
        } else {
            // A status byte becomes the new running status; a bare data byte reuses it, so 0x90 60
            // 100 62 100 decodes as two note-ons.
            if (first & 0x80) {
                running = first;
                first = in.byte();
            } else if (running == 0) {
                throw std::runtime_error("data byte without a status");
            }
            event.status = running;
            event.data1 = first;
            if (dataBytes(running) == 2) event.data2 = in.byte();
        }
        track.events.push_back(std::move(event));
    }
    if (!ended) throw std::runtime_error("track without an end of track");
    return track;
}

}  // namespace

File read(const std::vector<std::uint8_t>& bytes) {
    Reader in(bytes, 0, bytes.size());
    if (in.take(4) != std::vector<std::uint8_t>{'M', 'T', 'h', 'd'})
        throw std::runtime_error("no MThd header");
    const std::uint32_t headerLength = in.bigEndian(4);
    if (headerLength < 6) throw std::runtime_error("header too short");
    File file;
    file.format = static_cast<int>(in.bigEndian(2));
    file.declaredTracks = static_cast<int>(in.bigEndian(2));
    file.division = static_cast<int>(in.bigEndian(2));
    // Skips any header bytes beyond the three fields read.
    in.take(headerLength - 6);
    while (!in.atEnd()) {
        const std::vector<std::uint8_t> type = in.take(4);
        const std::uint32_t length = in.bigEndian(4);
        const std::size_t start = in.position();
        // The whole chunk is consumed whatever its type, so unknown chunks are skipped, and a
        // length past the end of the data throws.
        in.take(length);
        if (type == std::vector<std::uint8_t>{'M', 'T', 'r', 'k'})
            file.tracks.push_back(readTrack(bytes, start, start + length));
    }
    return file;
}

Facts examine(const File& file) {
    // A division with the top bit set is SMPTE timing, which this reader does not handle.
    if (file.division <= 0 || (file.division & 0x8000))
        throw std::runtime_error("only ticks per quarter note are supported");
    Facts facts;
    struct Timed {
        const Event* event;
        int track;
    };
    std::vector<Timed> all;
    for (std::size_t t = 0; t < file.tracks.size(); ++t)
        for (const Event& event : file.tracks[t].events)
            all.push_back({&event, static_cast<int>(t)});
    // Across tracks, events of one tick are taken notes-off first, as a player would.
    auto rank = [](const Event& e) {
        // A note-on with velocity 0 counts as an off. Offs rank 0, other events 1 and real
        // note-ons 2. At one tick, offs therefore come first, then program, pedal and tempo
        // events, then new notes. A note ending and restarting on the same tick is not counted as
        // restruck.
        const bool off = (e.status & 0xF0) == 0x80 || ((e.status & 0xF0) == 0x90 && e.data2 == 0);
        return off ? 0 : (e.status & 0xF0) == 0x90 ? 2 : 1;
    };
    // The sort is stable, and all was filled track by track, so events of equal tick and rank keep
    // their track order.
    std::stable_sort(all.begin(), all.end(), [&](const Timed& a, const Timed& b) {
        return a.event->tick != b.event->tick ? a.event->tick < b.event->tick
                                              : rank(*a.event) < rank(*b.event);
    });

    std::map<std::pair<int, int>, int> sounding;
    std::map<int, bool> pedal;
    std::set<int> programmed;
    // 500000 microseconds per quarter is 120 per minute.
    double microsPerQuarter = 500000;
    long tempoFrom = 0;
    double seconds = 0;
    for (const Timed& timed : all) {
        const Event& e = *timed.event;
        const int kind = e.status & 0xF0;
        const int channel = e.status & 0x0F;
        if (e.status == 0xFF && e.metaType == 0x51 && e.data.size() == 3) {
            // Ticks since the previous tempo change are converted at the old tempo before
            // switching; for example, 960 ticks at 500000 with division 480 add 1 second.
            seconds += (e.tick - tempoFrom) * microsPerQuarter / file.division / 1e6;
            tempoFrom = e.tick;
            microsPerQuarter = (e.data[0] << 16) | (e.data[1] << 8) | e.data[2];
            if (e.tick == 0) facts.tempoAtStart = true;
        } else if (e.status == 0xFF && e.metaType == 0x2F) {
            // lastTick is the latest end of track over all tracks, so seconds runs to the longest
            // track.
            facts.lastTick = std::max(facts.lastTick, e.tick);
        } else if (e.status >= 0xF0) {
            continue;
        } else if (kind == 0xC0) {
            programmed.insert(channel);
        } else if (kind == 0xB0 && e.data1 == 64) {
            pedal[channel] = e.data2 >= 64;
        } else if (kind == 0x90 && e.data2 > 0) {
            ++facts.notes;
            // sounding counts open note-ons per channel and key; a second note-on before the key's
            // off raises restruckNotes.
            int& count = sounding[{channel, e.data1}];
            if (count > 0) ++facts.restruckNotes;
            ++count;
            facts.channelsWithNotes.insert(channel);
            // Channel 9 is the General MIDI drum channel and is left out of the program check.
            if (channel != 9 && !programmed.contains(channel))
                facts.channelsWithoutProgram.insert(channel);
            facts.minVelocity = std::min<int>(facts.minVelocity, e.data2);
            facts.maxVelocity = std::max<int>(facts.maxVelocity, e.data2);
            facts.lowestKey = std::min<int>(facts.lowestKey, e.data1);
            facts.highestKey = std::max<int>(facts.highestKey, e.data1);
        } else if (kind == 0x80 || kind == 0x90) {
            int& count = sounding[{channel, e.data1}];
            // An off with nothing sounding is counted as stray instead of driving the count below
            // zero.
            if (count == 0)
                ++facts.strayNoteOffs;
            else
                --count;
        }
    }
    // Adds the stretch from the last tempo change to lastTick at the final tempo.
    facts.seconds = seconds + (facts.lastTick - tempoFrom) * microsPerQuarter / file.division / 1e6;
    // Whatever is still counted here never received its note-off.
    for (const auto& [key, count] : sounding) facts.hangingNotes += count;
    for (const auto& [channel, down] : pedal) facts.pedalsHeldAtEnd += down ? 1 : 0;
    return facts;
}

}  // namespace midicheck
