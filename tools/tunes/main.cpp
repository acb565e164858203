// Writes the background tunes of the program's "Geluid" folder as MIDI files.
// Usage: raadwoord_tunes <Geluid folder> [--summary]

#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "MidiWriter.h"
#include "Tunes.h"

namespace {

// Each play of a tune should last long enough to settle in, short enough to vary.
constexpr double kShortestSeconds = 40;
// A tune whose playing time falls outside these bounds stops the whole run before its file is
// written; tunes written before it stay on disk.
constexpr double kLongestSeconds = 120;

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    // Writing to a .part file and renaming it means a failed write leaves any existing file at
    // `path` untouched.
    const std::filesystem::path partial = path.string() + ".part";
    {
        // The inner block closes the stream, flushing it, before the rename.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + partial.string());
    }
    std::filesystem::rename(partial, path);
}

std::string describe(const tunes::Song& song) {
    std::string text;
    for (const tunes::Track& track : song.tracks()) {
        // Builds a comma-separated list such as Fiddle (40), Bass (32).
        text +=
            (text.empty() ? "" : ", ") + track.name + " (" + std::to_string(track.program) + ")";
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <Geluid folder> [--summary]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // The flag is recognized only as the second argument; anything else in that place is ignored.
    const bool summary = argc > 2 && std::strcmp(argv[2], "--summary") == 0;
    try {
        std::filesystem::create_directories(folder);
        for (const tunes::TuneFile& tune : tunes::tuneFiles()) {
            // Each tune is built fresh, then timed up to its end tick under its own tempo map.
            const tunes::Song song = tune.make();
            const double seconds = song.seconds();
            if (seconds < kShortestSeconds || seconds > kLongestSeconds)
                throw std::runtime_error(std::string(tune.fileName) + " lasts " +
                                         std::to_string(seconds) + " s");
            writeFile(folder / tune.fileName, tunes::encodeMidi(song));
            if (summary)
                std::printf("%-16s %5.1f s  %s [%s]: %s\n", tune.fileName, seconds,
                            song.title().c_str(), song.origin().c_str(), describe(song).c_str());
        }
    } catch (const std::exception& error) {
        // Any exception exits with 1; a missing folder argument exits with 2.
        std::fprintf(stderr, "raadwoord_tunes: %s\n", error.what());
        return 1;
    }
    return 0;
}
