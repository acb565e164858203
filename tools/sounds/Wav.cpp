/*
 * Writes and reads minimal RIFF WAV files held as byte vectors, using little-endian put and get
 * helpers. encodeWav writes a fixed 44-byte header followed by the samples. decodeWav walks the
 * chunks after the 12-byte RIFF header, requires a fmt chunk before the data, and returns at the
 * first data chunk. readFile and writeFile move whole files in and out.
 */
#include "Wav.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace sounds {
namespace {

void put(Bytes& out, const char* tag) {
    // Exactly four bytes are written, with no terminator.
    for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(tag[i]));
}

void put16(Bytes& out, std::uint32_t value) {
    out.push_back(std::uint8_t(value & 0xFF));
    out.push_back(std::uint8_t(value >> 8 & 0xFF));
}

void put32(Bytes& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

std::uint32_t get16(const Bytes& in, std::size_t at) {
    // Bounds-checked through at(), so a header cut short throws std::out_of_range instead of
    // reading past the end.
    return std::uint32_t(in.at(at)) | std::uint32_t(in.at(at + 1)) << 8;
}

std::uint32_t get32(const Bytes& in, std::size_t at) {
    return get16(in, at) | get16(in, at + 2) << 16;
}

bool tagAt(const Bytes& in, std::size_t at, const char* tag) {
    return in.size() >= at + 4 && std::memcmp(in.data() + at, tag, 4) == 0;
}

}  // namespace

Bytes encodeWav(const std::vector<std::int16_t>& samples, int sampleRate) {
    const auto dataSize = std::uint32_t(samples.size() * 2);
    Bytes out;
    out.reserve(44 + dataSize);
    put(out, "RIFF");
    // The RIFF size counts everything after its first 8 bytes: 4 for WAVE, 24 for the fmt chunk
    // and 8 for the data header make 36, plus the data.
    put32(out, 36 + dataSize);
    put(out, "WAVE");
    put(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, std::uint32_t(sampleRate));
    // The byte rate for 16-bit mono is twice the sample rate: 22050 gives 44100.
    put32(out, std::uint32_t(sampleRate * 2));
    put16(out, 2);   // bytes per frame
    put16(out, 16);  // bits per sample
    put(out, "data");
    put32(out, dataSize);
    // The cast keeps the two's-complement bits, so -1 is written as 0xFFFF.
    for (std::int16_t s : samples) put16(out, std::uint16_t(s));
    return out;
}

DecodedWav decodeWav(const Bytes& in) {
    if (!tagAt(in, 0, "RIFF") || !tagAt(in, 8, "WAVE")) throw std::runtime_error("not a WAV file");
    DecodedWav result;
    bool formatSeen = false;
    for (std::size_t at = 12; at + 8 <= in.size();) {
        const std::uint32_t size = get32(in, at + 4);
        const std::size_t body = at + 8;
        if (tagAt(in, at, "fmt ")) {
            // The checks are the format tag (1 for PCM) at offset 0, the channel count at 2 and
            // the bits per sample at 14.
            if (get16(in, body) != 1 || get16(in, body + 2) != 1 || get16(in, body + 14) != 16)
                throw std::runtime_error("WAV is not 16-bit PCM mono");
            result.sampleRate = int(get32(in, body + 4));
            formatSeen = true;
        } else if (tagAt(in, at, "data")) {
            if (!formatSeen) throw std::runtime_error("WAV data before its format");
            // Some writers leave the size open; take what is there.
            const std::size_t end = std::min(in.size(), body + std::size_t(size));
            // A lone trailing byte that cannot form a sample is skipped.
            for (std::size_t i = body; i + 1 < end; i += 2)
                result.samples.push_back(double(std::int16_t(get16(in, i))) / 32768.0);
            return result;
        }
        // Chunks are padded to an even size: a chunk of size 5 is followed by the next at body +
        // 6.
        at = body + size + (size & 1);
    }
    throw std::runtime_error("WAV without data");
}

Bytes readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // A file that failed to open also leaves the stream failed, so it reaches this error too.
    if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace sounds
