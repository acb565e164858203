#pragma once

#include <vector>

namespace sounds {

inline constexpr int kSampleRate = 22050;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// One note. Harmonics are summed below the Nyquist limit, so the bright waves do not alias.
struct Tone {
    double start = 0;   // seconds from the start of the effect
    double length = 0;  // seconds, release included
    double fromHz = 440;
    double toHz = 0;  // glides to this pitch; 0 keeps fromHz
    Wave wave = Wave::Sine;
    double volume = 1;
    double attack = 0.01;   // seconds
    double release = 0.04;  // seconds
    double decay = 0;       // exponential fall per second, for struck sounds
    double vibratoHz = 0;
    double vibratoCents = 0;
    // Brightness is the share of upper harmonics. A "wah" closes it at both ends of the note;
    // a wobble opens and closes it this many times per second.
    double brightness = 1;
    bool wah = false;
    double wobbleHz = 0;
};

// Adds every tone into one buffer of the given length, in [-1, 1] before scaling.
std::vector<double> render(const std::vector<Tone>& tones, double seconds);

// The frequency of a note counted in semitones from A4 (440 Hz).
double semitone(double fromA4);

}  // namespace sounds
