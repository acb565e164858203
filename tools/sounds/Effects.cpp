/*
 * Builds the table of sound effects, each pairing a WAV file name and a length in seconds with a
 * list of Tone records and, for some, a spoken word and the moment it starts. Each private builder
 * composes one effect from Tones, giving pitches either as semitones from A4 through semitone() or
 * as plain hertz. The Tones use designated initializers, which C++ requires in declaration order;
 * any field left out keeps its default. effects() calls every builder once, on its first call, and
 * hands the same static table to every later caller.
 */
#include "Effects.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

namespace sounds {
namespace {

// Note names as semitones from A4.
constexpr double B3 = -10, C4 = -9, Cis4 = -8, D4 = -7;
// Each octave adds 12 semitones: C4 is -9, C5 3, C6 15, C7 27 and C8 39.
constexpr double E4 = -5, F4 = -4, G4 = -2, A4 = 0;
constexpr double C5 = 3, D5 = 5, E5 = 7, G5 = 10, C6 = 15, E6 = 19, G6 = 22, C7 = 27, C8 = 39;

// "Goed zo!": a quick rising arpeggio that lands on a bright major chord.
std::vector<Tone> cheer() {
    std::vector<Tone> tones;
    // Four run notes, four chord notes and one sweep make the nine reserved.
    tones.reserve(9);
    const double run[] = {C5, E5, G5, C6};
    // The notes start 85 ms apart and each lasts 0.17 s, so each overlaps the next; the last, C6,
    // starts at 0.255 and rings to 0.425, into the chord that begins at 0.36.
    for (int i = 0; i < 4; ++i)
        tones.push_back({.start = i * 0.085,
                         .length = 0.17,
                         .fromHz = semitone(run[i]),
                         .wave = Wave::Saw,
                         .volume = 0.55,
                         .attack = 0.006,
                         .release = 0.07,
                         .brightness = 0.45});
    // The chord holds the run's notes together and softer, ending at 0.36 + 0.46 = 0.82, just
    // inside the table's 0.84 seconds.
    for (double note : {C5, E5, G5, C6})
        tones.push_back({.start = 0.36,
                         .length = 0.46,
                         .fromHz = semitone(note),
                         .wave = Wave::Saw,
                         .volume = 0.32,
                         .attack = 0.02,
                         .release = 0.18,
                         .vibratoHz = 5.5,
                         .vibratoCents = 14,
                         .brightness = 0.55});
    // A sine sweeping from C7 to C8, one octave up, over the first 0.34 s of the chord.
    tones.push_back({.start = 0.36,
                     .length = 0.34,
                     .fromHz = semitone(C7),
                     .toHz = semitone(C8),
                     .wave = Wave::Sine,
                     .volume = 0.18,
                     .attack = 0.005,
                     .release = 0.1,
                     .decay = 4});
    return tones;
}

// "Jammer": the sad trombone, three falling wahs and a long wobbling one.
std::vector<Tone> disappointment() {
    std::vector<Tone> tones;
    tones.reserve(4);
    // Each wah is a semitone below the last (D4 -7, Cis4 -8, C4 -9), and the long tone carries on
    // to B3 at -10.
    const double wahs[] = {D4, Cis4, C4};
    // The wahs start 0.27 apart and last 0.25, leaving a 20 ms gap; the long one follows at 3 ×
    // 0.27 = 0.81 and ends at 1.47, within the 1.5 seconds.
    for (int i = 0; i < 3; ++i)
        tones.push_back({.start = i * 0.27,
                         .length = 0.25,
                         .fromHz = semitone(wahs[i]),
                         .wave = Wave::Saw,
                         .volume = 0.8,
                         .attack = 0.02,
                         .release = 0.05,
                         .brightness = 0.75,
                         .wah = true});
    // Bends 0.6 of a semitone down from B3 while it wobbles.
    tones.push_back({.start = 0.81,
                     .length = 0.66,
                     .fromHz = semitone(B3),
                     .toHz = semitone(B3 - 0.6),
                     .wave = Wave::Saw,
                     .volume = 0.8,
                     .attack = 0.02,
                     .release = 0.25,
                     .vibratoHz = 6,
                     .vibratoCents = 25,
                     .brightness = 0.75,
                     .wobbleHz = 6});
    return tones;
}

// An alarm clock: a hammer beating fast between two bells, in two bursts.
std::vector<Tone> alarmBell() {
    std::vector<Tone> tones;
    // One strike every 62.5 ms; the tenth ends at 0.5625 + 0.12 = 0.6825, before the second burst
    // at 0.72, whose last strike ends at 1.4025, inside 1.42 seconds.
    constexpr double kStrike = 1.0 / 16;
    for (double burst : {0.0, 0.72}) {
        for (int i = 0; i < 10; ++i) {
            // Even strikes take 1420 Hz and odd ones 1180 Hz, so the hammer alternates bells; each
            // strike adds three partials, 60 tones in all.
            const double bell = i % 2 ? 1180 : 1420;
            const double at = burst + i * kStrike;
            // A bell's partials lie above the fundamental at uneven ratios.
            for (auto [ratio, volume] : {std::pair{1.0, 0.6}, {2.76, 0.25}, {5.4, 0.1}})
                tones.push_back({.start = at,
                                 .length = 0.12,
                                 .fromHz = bell * ratio,
                                 .wave = Wave::Sine,
                                 .volume = volume,
                                 .attack = 0.002,
                                 .release = 0.03,
                                 .decay = 22});
        }
    }
    return tones;
}

// "Joepie!": a bouncy jingle up the major scale with a sparkle, under the spoken cheer.
std::vector<Tone> joepieJingle() {
    std::vector<Tone> tones;
    tones.reserve(11);
    // The run climbs C5 E5 G5 C6, drops to G5 and ends on C6; only that sixth note, index 5, is
    // held for 0.5 s with vibrato and a longer release.
    const double run[] = {C5, E5, G5, C6, G5, C6};
    for (int i = 0; i < 6; ++i)
        tones.push_back({.start = i * 0.09,
                         .length = i == 5 ? 0.5 : 0.14,
                         .fromHz = semitone(run[i]),
                         .wave = Wave::Square,
                         .volume = 0.35,
                         .attack = 0.005,
                         .release = i == 5 ? 0.2 : 0.05,
                         .vibratoHz = i == 5 ? 6.0 : 0.0,
                         .vibratoCents = i == 5 ? 18.0 : 0.0,
                         .brightness = 0.4});
    // Five sparkles four semitones apart from C7 (27, 31, 35, 39, 43), 70 ms apart from 0.5; with
    // the six run notes they fill the 11 reserved.
    for (int i = 0; i < 5; ++i)
        tones.push_back({.start = 0.5 + i * 0.07,
                         .length = 0.12,
                         .fromHz = semitone(C7 + 4 * i),
                         .wave = Wave::Sine,
                         .volume = 0.2,
                         .attack = 0.003,
                         .release = 0.06,
                         .decay = 10});
    return tones;
}

// A comic cry: a slide whistle falling fast, then a little wobbly "boing" at the bottom.
std::vector<Tone> comicCry() {
    // The slide falls from 1400 to 260 Hz in 0.6 s; the boing starts 20 ms after it and ends at
    // 1.02, inside the 1.05 seconds.
    return {
        {.start = 0,
         .length = 0.6,
         .fromHz = 1400,
         .toHz = 260,
         .wave = Wave::Triangle,
         .volume = 0.8,
         .attack = 0.01,
         .release = 0.08,
         .vibratoHz = 9,
         .vibratoCents = 40},
        {.start = 0.62,
         .length = 0.4,
         .fromHz = 180,
         .toHz = 120,
         .wave = Wave::Sine,
         .volume = 0.9,
         .attack = 0.004,
         .release = 0.15,
         .decay = 5,
         .vibratoHz = 14,
         .vibratoCents = 90},
    };
}

// A bright rising jingle on a glockenspiel: a quick run up the scale and a ringing top chord.
std::vector<Tone> jingle() {
    std::vector<Tone> tones;
    const double run[] = {C5, D5, E5, G5, C6};
    // Each run note is a sine plus a quieter one at four times its frequency, two octaves up, so
    // five notes give ten tones.
    for (int i = 0; i < 5; ++i)
        for (auto [ratio, volume] : {std::pair{1.0, 0.6}, {4.0, 0.12}})
            tones.push_back({.start = i * 0.09,
                             .length = 0.32,
                             .fromHz = semitone(run[i]) * ratio,
                             .wave = Wave::Sine,
                             .volume = volume,
                             .attack = 0.003,
                             .release = 0.08,
                             .decay = 7});
    // The top chord starts at 0.47 while the last run note, begun at 0.36, still rings; with the
    // triangle C5 beneath, it ends at 1.09, inside 1.15 seconds.
    for (double note : {E6, G6, C7})
        tones.push_back({.start = 0.47,
                         .length = 0.62,
                         .fromHz = semitone(note),
                         .wave = Wave::Sine,
                         .volume = 0.4,
                         .attack = 0.003,
                         .release = 0.2,
                         .decay = 4});
    tones.push_back({.start = 0.47,
                     .length = 0.62,
                     .fromHz = semitone(C5),
                     .wave = Wave::Triangle,
                     .volume = 0.35,
                     .attack = 0.01,
                     .release = 0.25,
                     .vibratoHz = 5,
                     .vibratoCents = 10});
    return tones;
}

// "Oh-oh": two soft sung notes a minor third apart under the spoken words, the second falling
// away. Without a voice they carry the sound alone.
std::vector<Tone> uhOh() {
    // G4 at -2 down to E4 at -5 is three semitones; the second note then bends a further 1.5
    // semitones down and ends at 0.84, inside 0.85 seconds.
    return {{.start = 0.0,
             .length = 0.3,
             .fromHz = semitone(G4),
             .wave = Wave::Triangle,
             .volume = 0.7,
             .attack = 0.03,
             .release = 0.08},
            {.start = 0.36,
             .length = 0.48,
             .fromHz = semitone(E4),
             .toHz = semitone(E4 - 1.5),
             .wave = Wave::Triangle,
             .volume = 0.7,
             .attack = 0.03,
             .release = 0.2,
             .vibratoHz = 5.5,
             .vibratoCents = 20}};
}

// Applause: many hands clapping at their own moments, swelling and dying away, over the hiss
// of the crowd.
std::vector<Tone> applause() {
    std::vector<Tone> tones;
    // A fixed seed, so the same claps come out on every run.
    std::uint32_t dice = 12345;
    auto next = [&dice] {
        // The multiply and add wrap modulo 2^32 on the unsigned value; the top 24 bits divided by
        // 2^24 give a number in [0, 1).
        dice = dice * 1664525u + 1013904223u;
        return double(dice >> 8) / double(1u << 24);
    };
    constexpr double kLength = 1.7;
    for (int i = 0; i < 420; ++i) {
        // Claps start anywhere in [0, 1.6), so at 0.1 s each the last ends by 1.7, inside the
        // table's 1.75 seconds. next() is called twice per clap, for time and for volume, so one
        // more call anywhere shifts every later clap.
        const double at = next() * (kLength - 0.1);
        // Most claps come in the first second; the rest thin out towards the end.
        const double swell = at < 0.15 ? 0.4 + 4 * at : std::max(0.45, 1.0 - (at - 1.0) / 1.3);
        tones.push_back({.start = at,
                         .length = 0.1,
                         .wave = Wave::Noise,
                         .volume = (0.1 + 0.06 * next()) * swell,
                         .attack = 0.001,
                         .release = 0.02,
                         .decay = 22});
    }
    // The crowd's hiss spans the whole 1.7 s, fading in over 0.2 and out over 0.9.
    tones.push_back({.start = 0,
                     .length = kLength,
                     .wave = Wave::Noise,
                     .volume = 0.05,
                     .attack = 0.2,
                     .release = 0.9});
    return tones;
}

// A comic spooky laugh: a long low "mwa" and a run of "ha"s tumbling down, each with a wobble.
std::vector<Tone> spookyLaugh() {
    std::vector<Tone> tones;
    // The mwa rises seven semitones, from -17 to -10, through a wah.
    tones.push_back({.start = 0.0,
                     .length = 0.34,
                     .fromHz = semitone(-17),
                     .toHz = semitone(-10),
                     .wave = Wave::Saw,
                     .volume = 0.75,
                     .attack = 0.04,
                     .release = 0.08,
                     .vibratoHz = 7,
                     .vibratoCents = 35,
                     .brightness = 0.5,
                     .wah = true});
    const double steps[] = {-7, -8, -10, -12, -14};
    // The has start 0.17 apart from 0.4; each voice enters 20 ms after its breath and falls one
    // semitone, the last ending at 1.08 + 0.02 + 0.13 = 1.23, inside 1.3 seconds.
    for (int i = 0; i < 5; ++i) {
        const double at = 0.4 + i * 0.17;
        // The breath of the "h".
        tones.push_back({.start = at,
                         .length = 0.04,
                         .wave = Wave::Noise,
                         .volume = 0.08,
                         .attack = 0.01,
                         .release = 0.02});
        tones.push_back({.start = at + 0.02,
                         .length = 0.13,
                         .fromHz = semitone(steps[i]),
                         .toHz = semitone(steps[i] - 1),
                         .wave = Wave::Saw,
                         .volume = 0.7,
                         .attack = 0.015,
                         .release = 0.05,
                         .vibratoHz = 9,
                         .vibratoCents = 40,
                         .brightness = 0.55,
                         .wah = true});
    }
    return tones;
}

// A cartoon bump before the "Au!".
std::vector<Tone> bump() {
    // A single tone dropping from 260 to 110 Hz in 0.16 s; the table starts "Au!" at 0.1, while
    // the bump still sounds.
    return {{.start = 0,
             .length = 0.16,
             .fromHz = 260,
             .toHz = 110,
             .wave = Wave::Triangle,
             .volume = 0.8,
             .attack = 0.002,
             .release = 0.05,
             .decay = 14}};
}

// A camera's shutter: the blades opening and closing, two short rasps with a bright tick at
// the front of each; short, because it sounds on every key.
std::vector<Tone> cameraClick() {
    std::vector<Tone> tones;
    // After the 5 ms fade-in, so the first tick is heard whole.
    for (auto [at, volume] : {std::pair{0.008, 0.9}, {0.06, 0.7}}) {
        // The rasp is 42 ms of noise; the second, starting at 0.06, ends at 0.102, inside the 0.11
        // seconds.
        tones.push_back({.start = at,
                         .length = 0.042,
                         .wave = Wave::Noise,
                         .volume = volume,
                         .attack = 0.002,
                         .release = 0.012,
                         .decay = 18});
        // The tick is a sine falling from 2400 to 1700 Hz in 25 ms at 40% of its rasp's volume,
        // decaying faster than the rasp.
        tones.push_back({.start = at,
                         .length = 0.025,
                         .fromHz = 2400,
                         .toHz = 1700,
                         .wave = Wave::Sine,
                         .volume = volume * 0.4,
                         .attack = 0.001,
                         .release = 0.01,
                         .decay = 60});
    }
    return tones;
}

// "Jippie!": a slide whistle whooping up, then a sparkle on top.
std::vector<Tone> whoop() {
    std::vector<Tone> tones;
    // The whistle sweeps from 520 to 1560 Hz, a factor of three, in 0.32 s; the sparkles begin at
    // 0.3, just before it ends.
    tones.push_back({.start = 0.0,
                     .length = 0.32,
                     .fromHz = 520,
                     .toHz = 1560,
                     .wave = Wave::Triangle,
                     .volume = 0.6,
                     .attack = 0.02,
                     .release = 0.06,
                     .vibratoHz = 9,
                     .vibratoCents = 18});
    const double sparkle[] = {27, 31, 34, 39};  // C7 E7 G7 C8
    for (int i = 0; i < 4; ++i)
        tones.push_back({.start = 0.3 + i * 0.06,
                         .length = 0.3,
                         .fromHz = semitone(sparkle[i]),
                         .wave = Wave::Sine,
                         .volume = 0.22,
                         .attack = 0.003,
                         .release = 0.1,
                         .decay = 9});
    return tones;
}

// A comic laugh: "ha-ha-ha-ha-ha", each "ha" a breath and a wah, tumbling down in pitch.
std::vector<Tone> laugh() {
    std::vector<Tone> tones;
    constexpr int kHas = 6;
    for (int i = 0; i < kHas; ++i) {
        const double at = i * 0.17;
        // Pitches step down 1.6 semitones per ha: 5, 3.4, 1.8, 0.2, -1.4 and -3.0.
        const double pitch = semitone(5 - i * 1.6);  // from D5 downwards
        tones.push_back({.start = at,
                         .length = 0.05,
                         .wave = Wave::Noise,
                         .volume = 0.12,
                         .attack = 0.005,
                         .release = 0.03});
        // Each voice enters 20 ms into its breath and bends from 4% above to 6% below its pitch;
        // the sixth ends at 0.85 + 0.02 + 0.13 = 1.0, inside 1.15 seconds.
        tones.push_back({.start = at + 0.02,
                         .length = 0.13,
                         .fromHz = pitch * 1.04,
                         .toHz = pitch * 0.94,
                         .wave = Wave::Saw,
                         .volume = 0.75,
                         .attack = 0.012,
                         .release = 0.04,
                         .brightness = 0.6,
                         .wah = true});
    }
    return tones;
}

// A trumpet fanfare: a call of repeated notes rising to a held chord.
std::vector<Tone> fanfare() {
    std::vector<Tone> tones;
    struct Note {
        double at, length, note;
    };
    // Shadows the namespace G4 with the same value, -2.
    constexpr double G4 = -2;
    // Three quick G4s, a held C5, then G4, C5 and the E5 at 1.00 that the chord below joins.
    const Note call[] = {{0.00, 0.10, G4}, {0.12, 0.10, G4}, {0.24, 0.10, G4}, {0.36, 0.30, C5},
                         {0.68, 0.14, G4}, {0.84, 0.14, C5}, {1.00, 0.55, E5}};
    // Vibrato goes only where the length exceeds 0.3: the 0.30 C5 does not qualify, so only the
    // closing 0.55 s E5 gets it.
    for (const Note& n : call)
        tones.push_back({.start = n.at,
                         .length = n.length,
                         .fromHz = semitone(n.note),
                         .wave = Wave::Saw,
                         .volume = 0.6,
                         .attack = 0.018,
                         .release = 0.04,
                         .vibratoHz = n.length > 0.3 ? 6.0 : 0.0,
                         .vibratoCents = 12,
                         .brightness = 0.6});
    // The second trumpet holds the chord under the last note.
    for (double note : {C5, G4 + 12})
        tones.push_back({.start = 1.0,
                         .length = 0.55,
                         .fromHz = semitone(note),
                         .wave = Wave::Saw,
                         .volume = 0.28,
                         .attack = 0.03,
                         .release = 0.2,
                         .brightness = 0.5});
    return tones;
}

// A comic muted "wah-wah": two quick wahs, then a long one sliding down.
std::vector<Tone> wahWah() {
    std::vector<Tone> tones;
    // A3 is an octave below A4; F4 and E4 shadow the namespace constants with the same values.
    constexpr double F4 = -4, E4 = -5, A3 = -12;
    tones.push_back({.start = 0.0,
                     .length = 0.28,
                     .fromHz = semitone(F4),
                     .wave = Wave::Triangle,
                     .volume = 0.7,
                     .attack = 0.02,
                     .release = 0.05,
                     .brightness = 0.8,
                     .wah = true});
    tones.push_back({.start = 0.32,
                     .length = 0.28,
                     .fromHz = semitone(E4),
                     .wave = Wave::Triangle,
                     .volume = 0.7,
                     .attack = 0.02,
                     .release = 0.05,
                     .brightness = 0.8,
                     .wah = true});
    // The long wah starts a semitone below E4, at -6, and slides six semitones to A3 over 0.95 s,
    // ending at 1.61, inside 1.65 seconds.
    tones.push_back({.start = 0.66,
                     .length = 0.95,
                     .fromHz = semitone(E4 - 1),
                     .toHz = semitone(A3),
                     .wave = Wave::Triangle,
                     .volume = 0.7,
                     .attack = 0.02,
                     .release = 0.25,
                     .vibratoHz = 7,
                     .vibratoCents = 35,
                     .brightness = 0.8,
                     .wobbleHz = 4});
    return tones;
}

// "Halleluja": four sung syllables of a small choir, rising to a long major chord.
std::vector<Tone> hallelujah() {
    std::vector<Tone> tones;
    struct Syllable {
        double start, length;
        std::vector<double> chord;
    };
    // Chords of four, four, four and five notes, each sung by two detuned voices, give 34 tones;
    // the last syllable ends at 0.78 + 0.9 = 1.68, inside 1.7 seconds.
    const std::vector<Syllable> syllables{{0.0, 0.2, {C4, E4, G4, C5}},
                                          {0.22, 0.2, {C4, F4, A4, C5}},
                                          {0.44, 0.3, {C4, E4, G4, C5}},
                                          {0.78, 0.9, {C4, E4, G4, C5, E5}}};
    // Only the last syllable, longer than 0.5, gets the 0.3 release and 22-cent vibrato; the
    // others use 0.06 and 8. The ±0.06 semitone detune puts the two voices 12 cents apart.
    for (const Syllable& s : syllables)
        for (double note : s.chord)
            for (double detune : {-0.06, 0.06})  // two singers a voice, a little apart
                tones.push_back({.start = s.start,
                                 .length = s.length,
                                 .fromHz = semitone(note + detune),
                                 .wave = Wave::Saw,
                                 .volume = 0.16,
                                 .attack = 0.04,
                                 .release = s.length > 0.5 ? 0.3 : 0.06,
                                 .vibratoHz = 5.2,
                                 .vibratoCents = s.length > 0.5 ? 22.0 : 8.0,
                                 .brightness = 0.35,
                                 .wah = true});
    return tones;
}

// After "Sorry": two soft falling notes.
std::vector<Tone> sorryTune() {
    std::vector<Tone> tones;
    // E4 at 0.55 and C4 at 0.88, each drooping 0.4 semitone; the second ends at 1.48, inside the
    // 1.5 seconds.
    for (auto [start, note, length] : {std::tuple{0.55, E4, 0.3}, {0.88, C4, 0.6}})
        tones.push_back({.start = start,
                         .length = length,
                         .fromHz = semitone(note),
                         .toHz = semitone(note - 0.4),
                         .wave = Wave::Triangle,
                         .volume = 0.6,
                         .attack = 0.03,
                         .release = 0.2,
                         .vibratoHz = 5,
                         .vibratoCents = 15});
    return tones;
}

}  // namespace

// The function-local static is built once, on the first call, with thread-safe initialisation, and
// lives until the program exits, so the returned reference stays valid; the builders run only at
// that moment.
const std::vector<Effect>& effects() {
    // Entries without speech leave speech and speechAt at their defaults.
    static const std::vector<Effect> table{
        {.fileName = "goed.wav",
         .seconds = 0.84,
         .tones = cheer(),
         .speech = "Goed zo!",
         .speechAt = 0.8},
        {.fileName = "fout.wav", .seconds = 1.5, .tones = disappointment()},
        {.fileName = "alarm.wav", .seconds = 1.42, .tones = alarmBell()},
        {.fileName = "fanfare.wav", .seconds = 1.6, .tones = fanfare()},
        {.fileName = "manwah.wav", .seconds = 1.65, .tones = wahWah()},
        {.fileName = "yahoo.wav",
         .seconds = 1.0,
         .tones = joepieJingle(),
         .speech = "Joepie!",
         .speechAt = 0.05},
        {.fileName = "kreet.wav",
         .seconds = 1.05,
         .tones = comicCry(),
         .speech = "Oei!",
         .speechAt = 0.05},
        {.fileName = "toon.wav", .seconds = 1.15, .tones = jingle()},
        {.fileName = "uhoh.wav",
         .seconds = 0.85,
         .tones = uhOh(),
         .speech = "oh, oh",
         .speechAt = 0.0},
        {.fileName = "applaus2.wav", .seconds = 1.75, .tones = applause()},
        {.fileName = "lach.wav", .seconds = 1.3, .tones = spookyLaugh()},
        {.fileName = "auw.wav", .seconds = 0.2, .tones = bump(), .speech = "Au!", .speechAt = 0.1},
        {.fileName = "cameraclick.wav", .seconds = 0.11, .tones = cameraClick()},
        {.fileName = "yipee.wav",
         .seconds = 0.6,
         .tones = whoop(),
         .speech = "jippie!",
         .speechAt = 0.45},
        {.fileName = "lach3.wav", .seconds = 1.15, .tones = laugh()},
        {.fileName = "hallelujah.wav",
         .seconds = 1.7,
         .tones = hallelujah(),
         .speech = "Halleluja!",
         .speechAt = 0.0},
        {.fileName = "sorry.wav",
         .seconds = 1.5,
         .tones = sorryTune(),
         .speech = "Sorry!",
         .speechAt = 0.0},
    };
    return table;
}

}  // namespace sounds
