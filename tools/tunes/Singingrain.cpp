// "regendansje": an original melody (F major, 4/4) for marimba and vibraphone over
// pizzicato strings, with a celesta dropping soft "raindrops" all through.

#include <cstdint>
#include <vector>

#include "Arranging.h"
#include "Chords.h"
#include "Tunes.h"

namespace tunes {
namespace {

constexpr std::string_view kTheme =
    "| A4e C5 F5q E5e D5 C5q | D5e F5 Bb5q A5e G5 F5q | G5e F5 E5 D5 C5q Bb4q | A4q C5 F4h "
    "| A4e C5 F5q E5e D5 C5q | Bb4e D5 G5q F5e E5 D5q | C5e D5 E5 G5 Bb5q E5q | F5h rh ";
constexpr std::string_view kThemeChords = "F | Bb | C7 | F | F | Gm | C7 | F";

constexpr std::string_view kMiddle =
    "| D5e F5 A5 F5 D5q A4q | D5e G5 Bb5 G5 D5q Bb4q | C5e E5 G5 E5 C5q G4q | A4e C5 F5 A5 C6h "
    "| D6q Bb5e G5 F5q D5q | C6q A5e F5 C5h | Bb5e A5 G5 F5 E5q G5q | G5q E5 C5 rq ";
constexpr std::string_view kMiddleChords = "Dm | Gm | C | F | Bb | F | Gm C7 | C7";

constexpr int kTonicF = 5;

// A fixed sequence of draws, so every build writes the same file.
class Drops {
public:
    int next(int below) {
        state_ = state_ * 1103515245u + 12345u;
        return static_cast<int>((state_ >> 16) % static_cast<std::uint32_t>(below));
    }

private:
    std::uint32_t state_ = 2024;
};

// High, soft chord tones at random eighths; `percent` is the chance for each eighth.
int addRaindrops(Song& song, Track& celesta, Drops& drops, std::string_view chords, int start,
                 int percent) {
    const std::vector<ChordSpan> spans = parseChords(chords, song.barLength());
    const int eighth = kTicksPerQuarter / 2;
    const int total = spans.back().start + spans.back().length;
    for (int tick = 0; tick < total; tick += eighth) {
        if (drops.next(100) >= percent) continue;
        const int key = chordTone(chordAt(spans, tick).chord, 84, drops.next(5));
        const int offset = drops.next(2) * eighth / 2;  // now and then on the sixteenth
        song.addNote(celesta, start + tick + offset, eighth, key, 44 + drops.next(20));
    }
    return start + total;
}

}  // namespace

Song singingrain() {
    Song song("Regendansje", "original melody", {4, 4}, 108, -1);
    Track& marimba = song.addTrack("Marimba", 0, gm::kMarimba, 127, 56);
    Track& vibraphone = song.addTrack("Vibraphone", 1, gm::kVibraphone, 110, 74);
    Track& celesta = song.addTrack("Celesta raindrops", 2, gm::kCelesta, 110, 96);
    Track& bass = song.addTrack("Pizzicato bass", 3, gm::kPizzicato, 90, 60);
    Track& plucks = song.addTrack("Pizzicato chords", 4, gm::kPizzicato, 95, 40);

    const int bar = song.barLength();
    const int eighth = bar / 8;
    const auto third = [](int key) { return thirdBelow(key, kTonicF); };
    Drops drops;

    // The rain starts before the tune does.
    addRaindrops(song, celesta, drops, "F | C7", 0, 45);
    addPattern(song, bass, "F | C7", 0, "R... F...", eighth, 41, 66, 0.5);

    int t = 2 * bar;
    addMelody(song, marimba, kTheme, t, {.velocity = 86, .gate = 0.9});
    addRaindrops(song, celesta, drops, kThemeChords, t, 20);
    addPattern(song, plucks, kThemeChords, t, "..C. ..C.", eighth, 57, 48, 0.5);
    t = addPattern(song, bass, kThemeChords, t, "R... F...", eighth, 41, 68, 0.5);

    // The theme on the vibraphone, the marimba a third below, the plucking busier.
    addMelody(song, vibraphone, kTheme, t, {.velocity = 72, .gate = 0.85});
    addMelody(song, marimba, kTheme, t, {.velocity = 62, .gate = 0.9, .mapKey = third});
    addRaindrops(song, celesta, drops, kThemeChords, t, 25);
    addPattern(song, plucks, kThemeChords, t, ".C.C .C.C", eighth, 57, 44, 0.5);
    t = addPattern(song, bass, kThemeChords, t, "R.R. F.F.", eighth, 41, 66, 0.5);

    // A middle part in D minor, the rain heavier.
    addMelody(song, marimba, kMiddle, t, {.velocity = 84, .gate = 0.9});
    addRaindrops(song, celesta, drops, kMiddleChords, t, 40);
    addPattern(song, plucks, kMiddleChords, t, "..C. ..CC", eighth, 57, 46, 0.5);
    t = addPattern(song, bass, kMiddleChords, t, "R.F. R.F.", eighth, 41, 66, 0.5);

    // The theme once more, as at first.
    addMelody(song, marimba, kTheme, t, {.velocity = 86, .gate = 0.9});
    addMelody(song, vibraphone, kTheme, t, {.velocity = 56, .gate = 0.85, .transpose = 12});
    addRaindrops(song, celesta, drops, kThemeChords, t, 20);
    addPattern(song, plucks, kThemeChords, t, "..C. ..C.", eighth, 57, 48, 0.5);
    t = addPattern(song, bass, kThemeChords, t, "R... F...", eighth, 41, 68, 0.5);

    // The last drops fall on an F chord.
    addRaindrops(song, celesta, drops, "F", t, 50);
    addChord(song, vibraphone, "F", t, bar, 65, 56);
    song.addNote(bass, t, bar / 4, 41, 66);
    song.ritardando(t - bar, t + bar, 84);
    song.setEnd(t + bar + bar / 4);
    return song;
}

}  // namespace tunes
