// "Iers deuntje 2", the start-up tune: The Harvest Home, a traditional Irish hornpipe
// (D major, 4/4, swung eighths). AABB on tin whistle over harp, then AB on fiddle.

#include "Arranging.h"
#include "Tunes.h"

namespace tunes {
namespace {

constexpr std::string_view kIntro = "rh. A4e F#4e";

constexpr std::string_view kPartA =
    "| D4e A4 F#4 A4 D4 A4 F#4 A4 | D5 E5 F#5 E5 D5 C#5 B4 A4 | E5 A4 F#5 A4 G5 A4 F#5 A4 "
    "| E5 D5 C#5 B4 A4 G4 F#4 E4  | D4 A4 F#4 A4 D4 A4 F#4 A4 | D5 E5 F#5 E5 D5 C#5 B4 A4 "
    "| D5 A4 F#4 A4 F#5 G5 E5 C#5 ";
constexpr std::string_view kPartB =
    "| E5e A4 A4e3 A4 A4 F#5e A4 A4e3 A4 A4 | E5e A4 A4e3 A4 A4 F#5e A4 A4e3 A4 A4 "
    "| E5e A4 F#5 A4 G5 A4 F#5 A4 | E5e3 F#5 E5 D5 C#5 B4 A4 B4 A4 G4 F#4 E4 "
    "| D4e A4 F#4 A4 D4 A4 F#4 A4 | D5 E5 F#5 E5 D5 C#5 B4 A4 | D5 A4 F#4 A4 F#5 G5 E5 C#5 ";
// The eighth bar of a part, each with the pick-up into what comes next.
constexpr std::string_view kIntoA = "| D5q D5 D5 A4e F#4e ";
constexpr std::string_view kIntoB = "| D5q D5 D5 C#5e D5e ";
constexpr std::string_view kLast = "| D5q D5 D5h ";

constexpr std::string_view kChordsA = "D | D A | A | A7 | D | D A | D A | D";
constexpr std::string_view kChordsB = "A D | A D | A | A7 | D | D A | D A | D";

}  // namespace

Song pipeswed() {
    Song song("The Harvest Home", "traditional Irish hornpipe", {4, 4}, 126, 2);
    song.setSwing(0.64);
    Track& whistle = song.addTrack("Tin whistle", 0, gm::kWhistle, 100, 70);
    Track& fiddle = song.addTrack("Fiddle", 1, gm::kViolin, 100, 54);
    Track& harp = song.addTrack("Harp", 2, gm::kHarp, 80, 40);
    Track& accordion = song.addTrack("Accordion", 3, gm::kAccordion, 95, 88);
    Track& bass = song.addTrack("Bass", 4, gm::kAcousticBass, 85, 64);

    const int bar = song.barLength();
    const int eighth = bar / 8;

    // First time through, AABB: whistle over rising and falling harp chords.
    int t =
        addMelody(song, whistle,
                  join({kIntro, kPartA, kIntoA, kPartA, kIntoB, kPartB, kIntoB, kPartB, kIntoA}), 0,
                  {.velocity = 70, .gate = 0.85});
    addPattern(song, harp, "D", 0, "1 2 3 4 5 4 3 2", eighth, 50, 50);
    const std::string first = join({kChordsA, "|", kChordsA, "|", kChordsB, "|", kChordsB});
    addPattern(song, harp, first, bar, "1 2 3 4 5 4 3 2", eighth, 50, 54);
    addPattern(song, bass, first, bar, "R-.. F-..", eighth, 38, 68);

    // Then AB: fiddle with the accordion on the off-beats, the whistle joining for B.
    const int second = t;
    t = addMelody(song, fiddle, join({kPartA, kIntoB, kPartB, kLast}), second,
                  {.velocity = 76, .gate = 0.9});
    addMelody(song, whistle, join({kPartB, kLast}), second + 8 * bar,
              {.velocity = 60, .gate = 0.85});
    const std::string again = join({kChordsA, "|", kChordsB});
    addPattern(song, accordion, again, second, ". . C . . . C .", eighth, 54, 48, 0.8);
    addPattern(song, harp, kChordsB, second + 8 * bar, "1 - 3 - 4 - 3 -", eighth, 50, 46);
    addPattern(song, bass, again, second, "R-.. F-..", eighth, 38, 70);

    // A held D chord to close, slowing into it.
    song.addNote(fiddle, t, bar, 62, 66);
    addChord(song, harp, "D", t, bar, 50, 56);
    addChord(song, accordion, "D", t, bar, 54, 46);
    song.addNote(bass, t, bar, 38, 70);
    song.ritardando(t - 2 * bar, t + bar, 96);
    song.setEnd(t + bar + bar / 4);
    return song;
}

}  // namespace tunes
