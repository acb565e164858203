// "Iers deuntje 1": The Irish Washerwoman, a traditional Irish jig (G major, 6/8).
// Played twice through (AABB): tin whistle over guitar and bass, then fiddle over accordion.

#include "Arranging.h"
#include "Tunes.h"

namespace tunes {
namespace {

// An empty bar for the accompaniment to set the pace, with the pick-up at its end.
constexpr std::string_view kIntro = "rq. re D5e C5e";

constexpr std::string_view kPartA =
    "| B4e G4 G4 D4 G4 G4 | B4 G4 B4 D5 C5 B4 | C5 A4 A4 E4 A4 A4 | C5 B4 C5 E5 D5 C5 "
    "| B4 G4 G4 D4 G4 G4  | B4 G4 B4 D5 C5 B4 | C5 B4 C5 A4 D5 C5 ";
constexpr std::string_view kPartB =
    "| B5e G5 G5 D5 G5 G5 | B5 G5 B5 B5 A5 G5 | A5 F#5 F#5 D5 F#5 F#5 | A5 F#5 A5 A5 G5 F#5 "
    "| E5 G5 G5 D5 G5 G5  | C5 G5 G5 B4 G5 G5 | C5 B4 C5 A4 D5 C5 ";
// The eighth bar of a part, each with the pick-up into what comes next.
constexpr std::string_view kIntoA = "| B4e G4 G4 G4 D5 C5 ";
constexpr std::string_view kIntoB = "| B4e G4 G4 G4 G5 A5 ";
constexpr std::string_view kLast = "| B4e G4 G4 G4q. ";

constexpr std::string_view kChordsA = "G | G | Am | Am D | G | G | Am D | G";
constexpr std::string_view kChordsB = "G | G | D | D | C G | C G | Am D | G";

}  // namespace

Song wilucome() {
    Song song("The Irish Washerwoman", "traditional Irish jig", {6, 8}, 144, 1);
    Track& whistle = song.addTrack("Tin whistle", 0, gm::kWhistle, 105, 72);
    Track& fiddle = song.addTrack("Fiddle", 1, gm::kViolin, 100, 56);
    Track& guitar = song.addTrack("Guitar", 2, gm::kSteelGuitar, 105, 40);
    Track& accordion = song.addTrack("Accordion", 3, gm::kAccordion, 95, 88);
    Track& bass = song.addTrack("Bass", 4, gm::kAcousticBass, 85, 64);

    const int bar = song.barLength();
    const int eighth = bar / 6;
    const std::string round = join({kChordsA, "|", kChordsA, "|", kChordsB, "|", kChordsB});

    // First time: whistle, guitar on the off-beats, bass on the beats.
    int t =
        addMelody(song, whistle,
                  join({kIntro, kPartA, kIntoA, kPartA, kIntoB, kPartB, kIntoB, kPartB, kIntoA}), 0,
                  {.velocity = 80, .gate = 0.85});
    addPattern(song, guitar, "G", 0, "..C ..C", eighth, 55, 50);
    addPattern(song, bass, "G", 0, "R-. F-.", eighth, 40, 72);
    addPattern(song, guitar, round, bar, "..C ..C", eighth, 55, 54);
    addPattern(song, bass, round, bar, "R-. F-.", eighth, 40, 74);

    // Second time: fiddle, a fuller accordion, the whistle back for the B part.
    const int second = t;
    t = addMelody(song, fiddle,
                  join({kPartA, kIntoA, kPartA, kIntoB, kPartB, kIntoB, kPartB, kLast}), second,
                  {.velocity = 78, .gate = 0.92});
    addMelody(song, whistle, join({kPartB, kIntoB, kPartB, kLast}), second + 16 * bar,
              {.velocity = 58, .gate = 0.85});
    addPattern(song, accordion, round, second, "C.C C.C", eighth, 55, 46, 0.8);
    addPattern(song, bass, round, second, "R-. F-.", eighth, 40, 74);

    // A held chord to close, slowing into it.
    addChord(song, accordion, "G", t, bar, 55, 52);
    addChord(song, guitar, "G", t, bar, 55, 52);
    song.addNote(bass, t, bar, 43, 72);
    song.addNote(fiddle, t, bar, 67, 64);
    song.ritardando(t - 2 * bar, t + bar, 100);
    song.setEnd(t + bar + bar / 3);
    return song;
}

}  // namespace tunes
