// "even dansen ?": an original ländler melody in the Austrian manner (G major, 3/4),
// with a trio in C major: clarinet and flute, the second voice a third below, over
// accordion off-beats and a tuba.

#include "Arranging.h"
#include "Tunes.h"

namespace tunes {
namespace {

constexpr std::string_view kWaltz =
    "| D4q G4 B4 | D5h B4q | C5e B4 A4q F#4 | A4h. "
    "| D4q F#4 A4 | C5h A4q | A4e B4 C5q A4 | G4h. "
    "| D4q G4 B4 | D5h G5q | E5e F#5 G5q E5 | D5h B4q "
    "| C5e D5 E5q C5 | B4e C5 D5q B4 | A4q C5 F#4 | G4h. ";
constexpr std::string_view kWaltzChords =
    "G | G | D7 | D7 | D7 | D7 | D7 | G | G | G | C | G | Am | G | D7 | G";

constexpr std::string_view kTrio =
    "| E5q G5 E5 | C5h E5q | D5e E5 F5q D5 | B4h. "
    "| G4q B4 D5 | F5h D5q | E5e D5 C5q E5 | G5h. "
    "| A5q F5 C5 | G5q E5 C5 | F5e E5 D5q F5 | E5h C5q "
    "| A4e B4 C5q F5 | E5h G5q | F5q D5 B4 | C5h. ";
constexpr std::string_view kTrioChords =
    "C | C | G7 | G7 | G7 | G7 | C | C | F | C | Dm | C | F | C | G7 | C";

constexpr int kTonicG = 7;
constexpr int kTonicC = 0;

}  // namespace

Song duits() {
    Song song("Even dansen", "original landler melody", {3, 4}, 138, 1);
    Track& clarinet = song.addTrack("Clarinet", 0, gm::kClarinet, 100, 54);
    Track& flute = song.addTrack("Flute", 1, gm::kFlute, 96, 78);
    Track& accordion = song.addTrack("Accordion", 2, gm::kAccordion, 95, 90);
    Track& tuba = song.addTrack("Tuba", 3, gm::kTuba, 115, 64);

    const int bar = song.barLength();
    const int quarter = bar / 3;
    const int eighth = quarter / 2;
    const auto thirdInG = [](int key) { return thirdBelow(key, kTonicG); };
    const auto thirdInC = [](int key) { return thirdBelow(key, kTonicC); };

    // Two bars of "oom-pah-pah" to start.
    addPattern(song, accordion, "G | D7", 0, ".CC", quarter, 55, 50, 0.7);
    addPattern(song, tuba, "G | D7", 0, "R..F..", quarter, 36, 72, 0.8);

    // The waltz on the clarinet.
    int t = 2 * bar;
    addMelody(song, clarinet, kWaltz, t, {.velocity = 76, .gate = 0.9});
    addPattern(song, accordion, kWaltzChords, t, ".CC", quarter, 55, 50, 0.7);
    t = addPattern(song, tuba, kWaltzChords, t, "R..F..", quarter, 36, 72, 0.8);

    // The trio: flute on top, clarinet a third below, lighter chords in eighths.
    addMelody(song, flute, kTrio, t, {.velocity = 74, .gate = 0.88});
    addMelody(song, clarinet, kTrio, t, {.velocity = 60, .gate = 0.88, .mapKey = thirdInC});
    addPattern(song, accordion, kTrioChords, t, "..C.C.", eighth, 55, 48, 0.8);
    t = addPattern(song, tuba, kTrioChords, t, "R..F..", quarter, 36, 70, 0.8);

    // The waltz again, flute an octave up, clarinet a third below it.
    addMelody(song, flute, kWaltz, t, {.velocity = 72, .gate = 0.9, .transpose = 12});
    addMelody(song, clarinet, kWaltz, t, {.velocity = 64, .gate = 0.9, .mapKey = thirdInG});
    addPattern(song, accordion, kWaltzChords, t, ".CC", quarter, 55, 50, 0.6);
    t = addPattern(song, tuba, kWaltzChords, t, "R..F..", quarter, 36, 72, 0.8);

    // A last G chord.
    song.addNote(flute, t, quarter, 79, 68);
    song.addNote(clarinet, t, quarter, 71, 62);
    addChord(song, accordion, "G", t, quarter, 55, 54);
    song.addNote(tuba, t, quarter, 43, 74);
    song.ritardando(t - bar, t + quarter, 110);
    song.setEnd(t + bar);
    return song;
}

}  // namespace tunes
