// Synthesises the sound effects of the program's "Geluid" folder.
// Usage: raadwoord_sounds <Geluid folder> [espeak-ng program]

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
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

constexpr double kLoudness = 0.2;       // RMS of each effect at most, about -14 dBFS
constexpr double kPeak = 0.89;          // -1 dBFS
constexpr double kLongest = 2.0;        // seconds; a sound blocks the screen while it plays
constexpr double kQuiet = 0.02;         // speech below this counts as silence
constexpr double kVoiceOverTune = 1.2;  // the spoken words stand a little above the tune
constexpr auto kFadeIn = std::size_t(kSampleRate / 200);     // 5 ms
constexpr auto kLookAhead = std::size_t(kSampleRate / 333);  // 3 ms
constexpr auto kRelease = std::size_t(kSampleRate / 16);     // about 60 ms
constexpr auto kFadeOut = std::size_t(kSampleRate / 50);     // 20 ms: no part stops with a click
// The speech engine ends its last vowel at full strength: the longest fade softens it most.
constexpr auto kSpeechFadeOut = std::size_t(kSampleRate * 3 / 100);  // 30 ms

// Runs espeak-ng directly, without a shell, so that no character of the text can change the
// command.
std::vector<double> speak(const std::string& espeak, const std::string& text,
                          const fs::path& scratch) {
    std::vector<std::string> args{espeak,           "-v", "nl", "-s", "150", "-p", "62", "-w",
                                  scratch.string(), "--", text};
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, espeak.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start espeak-ng");
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("espeak-ng failed");
    DecodedWav voice = decodeWav(readFile(scratch.string()));
    fs::remove(scratch);
    if (voice.sampleRate != kSampleRate) throw std::runtime_error("espeak-ng: unexpected rate");
    return trimSilence(voice.samples, kQuiet);
}

// The tune and the words of an effect, each faded at both ends, mixed at their balance.
std::vector<double> mixParts(const Effect& effect, const fs::path& folder,
                             const std::string& espeak) {
    std::vector<double> mix = render(effect.tones, effect.seconds);
    fadeEdges(mix, kFadeIn, kFadeOut);
    const double tuneLevel = rms(mix);
    if (!effect.speech.empty() && !espeak.empty()) {
        std::vector<double> voice =
            speak(espeak, effect.speech, folder / ("." + effect.fileName + ".speech.wav"));
        fadeEdges(voice, kFadeIn, kSpeechFadeOut);
        normalise(voice, tuneLevel * kVoiceOverTune);
        mixIn(mix, voice, std::size_t(effect.speechAt * kSampleRate));
    }
    return mix;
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
        std::vector<std::vector<double>> mixes;
        for (const Effect& effect : effects()) mixes.push_back(mixParts(effect, folder, espeak));

        // All effects at one loudness: each is brought to the target and its peaks limited,
        // then all are turned down to the quietest, which only lowers their peaks further.
        double level = kLoudness;
        for (auto& mix : mixes) {
            normalise(mix, kLoudness);
            limit(mix, kPeak, kLookAhead, kRelease);
            level = std::min(level, rms(mix));
        }
        for (std::size_t i = 0; i < mixes.size(); ++i) {
            const Effect& effect = effects()[i];
            normalise(mixes[i], level);
            const auto pcm = toPcm(std::move(mixes[i]), kPeak, int(kFadeOut));
            const double seconds = double(pcm.size()) / kSampleRate;
            if (seconds >= kLongest) throw std::runtime_error(effect.fileName + " is too long");
            writeFile((folder / effect.fileName).string(), encodeWav(pcm, kSampleRate));
            std::printf("%-12s %.2f s, %.1f dBFS RMS\n", effect.fileName.c_str(), seconds,
                        20 * std::log10(level));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "raadwoord_sounds: %s\n", error.what());
        return 1;
    }
    return 0;
}
