/*
 * Builds sound by additive synthesis. render allocates a zeroed buffer at kSampleRate, and addTone
 * adds each tone into it sample by sample, with harmonic, envelope and brightnessAt supplying the
 * spectrum, the loudness curve and the filter setting at each moment. Any part of a tone beyond
 * the buffer is dropped. Each noise tone restarts its xorshift generator from the same seed, so
 * every noise tone produces the same sequence.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace sounds {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// The amplitude of harmonic k of a wave, before the brightness filter.
double harmonic(Wave wave, int k) {
    switch (wave) {
        case Wave::Sine:
            return k == 1 ? 1.0 : 0.0;
        case Wave::Triangle:
            // Odd harmonics with alternating signs falling as 1/k²: k=1 gives +1, k=3 gives -1/9,
            // and k=5 gives +1/25.
            return k % 2 ? ((k / 2) % 2 ? -1.0 : 1.0) / (k * k) : 0.0;
        case Wave::Square:
            return k % 2 ? 1.0 / k : 0.0;
        case Wave::Saw:
            return 1.0 / k;
        case Wave::Noise:
            return 0.0;
    }
    return 0.0;
}

double envelope(const Tone& tone, double t) {
    double level = 1;
    // Linear attack from zero; the release ramps linearly to zero over the last `release` seconds,
    // and decay multiplies both, so decay 3 at t=0.5 leaves exp(-1.5), about 0.22.
    if (tone.attack > 0 && t < tone.attack) level = t / tone.attack;
    const double untilEnd = tone.length - t;
    if (tone.release > 0 && untilEnd < tone.release)
        level *= std::max(0.0, untilEnd / tone.release);
    if (tone.decay > 0) level *= std::exp(-tone.decay * t);
    return level;
}

double brightnessAt(const Tone& tone, double t) {
    double b = tone.brightness;
    if (tone.wah)
        b *= std::pow(std::sin(std::numbers::pi * std::clamp(t / tone.length, 0.0, 1.0)), 1.5);
    // A wobble swings the brightness between 0.1 and 1 times its set value.
    if (tone.wobbleHz > 0) b *= 0.55 + 0.45 * std::cos(kTwoPi * tone.wobbleHz * t);
    return std::clamp(b, 0.02, 1.0);
}

void addTone(std::vector<double>& out, const Tone& tone) {
    const auto first = std::size_t(std::lround(tone.start * kSampleRate));
    const auto count = std::size_t(std::lround(tone.length * kSampleRate));
    // A toHz of 0 means no glide, so the ratio below stays 1.
    const double toHz = tone.toHz > 0 ? tone.toHz : tone.fromHz;
    double phase = 0;
    std::uint32_t noise = 0x9E3779B9u;
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = double(i) / kSampleRate;
        // The glide is exponential, so pitch moves evenly in musical terms: from 440 to 880 Hz it
        // passes about 622 Hz halfway through.
        const double glide = std::pow(toHz / tone.fromHz, t / tone.length);
        const double vibrato =
            std::pow(2.0, tone.vibratoCents / 1200 * std::sin(kTwoPi * tone.vibratoHz * t));
        const double hz = tone.fromHz * glide * vibrato;
        // Pitch is integrated into the phase, which keeps the wave continuous as the glide and
        // vibrato change the frequency.
        phase += kTwoPi * hz / kSampleRate;
        double sample = 0;
        if (tone.wave == Wave::Noise) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            // The remainder lies in 0..20000, which maps to -1..1.
            sample = double(noise % 20001u) / 10000.0 - 1.0;
        } else {
            // A soft low-pass: harmonic k is weakened by exp(-k / cutoff).
            const double cutoff = 0.6 + 14 * brightnessAt(tone, t);
            // Only harmonics below 0.45 of the sample rate are summed: at 440 Hz that is 22. The
            // fundamental is always kept.
            const int top = std::max(1, int(kSampleRate * 0.45 / hz));
            for (int k = 1; k <= top; ++k) {
                const double a = harmonic(tone.wave, k);
                if (a != 0) sample += a * std::exp(-(k - 1) / cutoff) * std::sin(k * phase);
            }
        }
        // Tones add into the buffer, so overlapping tones sum.
        out[first + i] += tone.volume * envelope(tone, t) * sample;
    }
}

}  // namespace

double semitone(double fromA4) {
    // Twelve semitones double the frequency: 3 gives 440·2^0.25, about 523.25 Hz.
    return 440.0 * std::pow(2.0, fromA4 / 12.0);
}

std::vector<double> render(const std::vector<Tone>& tones, double seconds) {
    std::vector<double> out(std::size_t(std::lround(seconds * kSampleRate)), 0.0);
    for (const Tone& tone : tones) addTone(out, tone);
    return out;
}

}  // namespace sounds
