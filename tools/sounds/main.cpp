// Synthesises the sound effects of the program's "Geluid" folder.
// Usage: raadwoord_sounds <Geluid folder> [espeak-ng program]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "Effects.h"
#include "Mixer.h"
#include "Wav.h"

namespace {

namespace fs = std::filesystem;
using namespace sounds;

constexpr double kLoudness = 0.2;         // RMS of each part, about -14 dBFS
constexpr double kPeak = 0.89;            // -1 dBFS
constexpr double kLongest = 2.0;          // seconds; a sound blocks the screen while it plays
constexpr double kQuiet = 0.02;           // speech below this counts as silence
constexpr int kFade = kSampleRate / 200;  // 5 ms

std::vector<double> speak(const std::string& espeak, const std::string& text,
                          const fs::path& scratch) {
    const std::string command =
        "\"" + espeak + "\" -v nl -s 150 -p 62 -w \"" + scratch.string() + "\" \"" + text + "\"";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("espeak-ng failed");
    DecodedWav voice = decodeWav(readFile(scratch.string()));
    fs::remove(scratch);
    if (voice.sampleRate != kSampleRate) throw std::runtime_error("espeak-ng: unexpected rate");
    return trimSilence(voice.samples, kQuiet);
}

double make(const Effect& effect, const fs::path& folder, const std::string& espeak) {
    std::vector<double> mix = render(effect.tones, effect.seconds);
    normalise(mix, kLoudness);
    if (!effect.speech.empty() && !espeak.empty()) {
        std::vector<double> voice =
            speak(espeak, effect.speech, folder / ("." + effect.fileName + ".speech.wav"));
        normalise(voice, kLoudness * 1.2);
        mixIn(mix, voice, std::size_t(effect.speechAt * kSampleRate));
        mix.resize(mix.size() + kFade, 0.0);
    }
    const auto pcm = toPcm(std::move(mix), kPeak, kFade);
    const double seconds = double(pcm.size()) / kSampleRate;
    if (seconds >= kLongest) throw std::runtime_error(effect.fileName + " is too long");
    writeFile((folder / effect.fileName).string(), encodeWav(pcm, kSampleRate));
    return seconds;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s <Geluid folder> [espeak-ng program]\n", argv[0]);
        return 2;
    }
    try {
        const fs::path folder(argv[1]);
        fs::create_directories(folder);
        const std::string espeak = argc == 3 ? argv[2] : "";
        for (const Effect& effect : effects()) {
            const auto started = std::chrono::steady_clock::now();
            const double seconds = make(effect, folder, espeak);
            const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - started);
            std::printf("%-12s %.2f s  (%lld ms)\n", effect.fileName.c_str(), seconds,
                        static_cast<long long>(took.count()));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "raadwoord_sounds: %s\n", error.what());
        return 1;
    }
    return 0;
}
