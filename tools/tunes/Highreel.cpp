// "Iers deuntje 3": Drowsy Maggie, a traditional Irish reel (E dorian, 4/4).
// Three times through: fiddle with accordion, flute with harp, then both together.

#include "Arranging.h"
#include "Tunes.h"

namespace tunes {
namespace {

// The three bars that both A endings share; with kEndA1 or kEndA2 after them, each A strain lasts
// four bars.
constexpr std::string_view kPartA =
    "| E4q B4e E4 D5 E4 B4 E4 | E4q B4e E4 A4 F#4 D4 F#4 | E4q B4e E4 D5 E4 B4 E4 ";
constexpr std::string_view kEndA1 = "| B4e A4 B4 C#5 D5 A4 F#4 D4 ";
// Differs from kEndA1 only in its last note, A4 instead of D4.
constexpr std::string_view kEndA2 = "| B4e A4 B4 C#5 D5 A4 F#4 A4 ";
constexpr std::string_view kPartB1 =
    "| D5q F#5e D5 C#5q E5e C#5 | D5e E5 F#5 G5 A5 F#5 G5 E5 | D5q F#5e D5 C#5q E5e C#5 "
    "| B4e A4 B4 C#5 D5 A4 F#4 A4 ";
constexpr std::string_view kPartB2 =
    "| D5q F#5e D5 C#5q E5e C#5 | D5e E5 F#5 G5 A5 F#5 G5 E5 | A5e F#5 G5 E5 F#5 D5 E5 C#5 "
    "| B4e A4 B4 C#5 D5 A4 F#4 D4 ";

constexpr std::string_view kChordsA = "Em | Em D | Em | Bm D";
constexpr std::string_view kChordsB = "D A | D A | D A | Bm D";

}  // namespace

Song highreel() {
    Song song("Drowsy Maggie", "traditional Irish reel", {4, 4}, 168, 2);
    Track& fiddle = song.addTrack("Fiddle", 0, gm::kViolin, 100, 52);
    Track& flute = song.addTrack("Flute", 1, gm::kFlute, 100, 76);
    Track& accordion = song.addTrack("Accordion", 2, gm::kAccordion, 95, 90);
    Track& harp = song.addTrack("Harp", 3, gm::kHarp, 85, 36);
    Track& bass = song.addTrack("Bass", 4, gm::kAcousticBass, 85, 64);

    const int bar = song.barLength();
    const int eighth = bar / 8;
    // Sixteen bars in all, A twice with its two endings and then the two B strains, matching the
    // sixteen bars of the chord string below bar for bar.
    const std::string melody = join({kPartA, kEndA1, kPartA, kEndA2, kPartB1, kPartB2});
    // Each progression has no bar line at its ends, so the "|" items supply the bar lines between
    // them.
    const std::string chords = join({kChordsA, "|", kChordsA, "|", kChordsB, "|", kChordsB});

    // One bar of accompaniment to set the pace.
    addPattern(song, accordion, "Em", 0, "..C- ..C-", eighth, 52, 48);
    addPattern(song, bass, "Em", 0, "R-.. F-..", eighth, 38, 72);

    int t = bar;
    addMelody(song, fiddle, melody, t, {.velocity = 76, .gate = 0.9});
    addPattern(song, accordion, chords, t, "..C- ..C-", eighth, 52, 50);
    // The next pass starts at the tick this bass pattern returns.
    t = addPattern(song, bass, chords, t, "R-.. F-..", eighth, 38, 74);

    addMelody(song, flute, melody, t, {.velocity = 80, .gate = 0.88});
    addPattern(song, harp, chords, t, "1-3-4-3-", eighth, 50, 56);
    t = addPattern(song, bass, chords, t, "R-.. F-.F", eighth, 38, 74);

    addMelody(song, fiddle, melody, t, {.velocity = 74, .gate = 0.9});
    // The flute doubles the fiddle an octave higher.
    addMelody(song, flute, melody, t, {.velocity = 66, .gate = 0.88, .transpose = 12});
    addPattern(song, accordion, chords, t, "..C- ..C-", eighth, 52, 46);
    addPattern(song, harp, chords, t, "1-3-4-3-", eighth, 50, 48);
    t = addPattern(song, bass, chords, t, "R-.. F-..", eighth, 38, 74);

    // Home on E, slowing down.
    song.addNote(fiddle, t, bar, 64, 70);
    // Keys 64 and 76 are E4 and E5; the bass below plays E2 (40).
    song.addNote(flute, t, bar, 76, 62);
    addChord(song, harp, "Em", t, bar, 50, 56);
    addChord(song, accordion, "Em", t, bar, 52, 48);
    song.addNote(bass, t, bar, 40, 72);
    // The slowing spans the last two bars of the third pass and the closing bar.
    song.ritardando(t - 2 * bar, t + bar, 120);
    // Leaves a quarter bar after the closing chord before each track's end-of-track event.
    song.setEnd(t + bar + bar / 4);
    return song;
}

}  // namespace tunes
