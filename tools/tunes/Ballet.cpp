// "kleine symfonie": the "Ode to Joy" theme from the finale of Ludwig van Beethoven's
// Ninth Symphony (1824, public domain), D major, for a small orchestra: violins, then
// flute with a horn a third below, then all together, over strings and plucked basses.

#include "Arranging.h"
#include "Tunes.h"

namespace tunes {
namespace {

constexpr std::string_view kLine1 =
    "| F#4q F#4 G4 A4 | A4 G4 F#4 E4 | D4 D4 E4 F#4 | F#4q. E4e E4h ";
constexpr std::string_view kLine2 =
    "| F#4q F#4 G4 A4 | A4 G4 F#4 E4 | D4 D4 E4 F#4 | E4q. D4e D4h ";
constexpr std::string_view kLine3 =
    "| E4q E4 F#4 D4 | E4 F#4e G4e F#4q D4 | E4q F#4e G4e F#4q E4 | D4q E4 A3h ";

constexpr std::string_view kChords1 = "D | D A | D | D A";
constexpr std::string_view kChords2 = "D | D A | D | A D";
constexpr std::string_view kChords3 = "A D | A D | A D | D A";

constexpr int kTonicD = 2;

}  // namespace

Song ballet() {
    Song song("Ode to Joy", "Ludwig van Beethoven, Symphony No. 9 (1824)", {4, 4}, 108, 2);
    Track& violins = song.addTrack("Violins", 0, gm::kStrings, 56, 50);
    Track& flute = song.addTrack("Flute", 1, gm::kFlute, 100, 78);
    Track& horn = song.addTrack("Horn", 2, gm::kFrenchHorn, 90, 70);
    Track& strings = song.addTrack("Strings", 3, gm::kSlowStrings, 86, 60);
    Track& basses = song.addTrack("Basses", 4, gm::kPizzicato, 100, 70);

    const int bar = song.barLength();
    const int quarter = bar / 4;
    const int half = bar / 2;
    const std::string theme = join({kLine1, kLine2, kLine3, kLine2});
    const std::string themeChords = join({kChords1, "|", kChords2, "|", kChords3, "|", kChords2});
    const std::string closing = join({kLine3, kLine2});
    const std::string closingChords = join({kChords3, "|", kChords2});
    const auto hornThird = [](int key) { return thirdBelow(key, kTonicD); };

    // Two bars of strings and horn to open.
    addPattern(song, strings, "D | A", 0, "C-", half, 50, 44, 1.0);
    addPattern(song, horn, "D | A", 0, "1---", quarter, 50, 48, 1.0);
    addPattern(song, basses, "D | A", 0, "R.F.", quarter, 38, 62);

    // The theme on the violins.
    int t = 2 * bar;
    addMelody(song, violins, theme, t, {.velocity = 76, .gate = 0.96, .transpose = 12});
    addPattern(song, strings, themeChords, t, "C-", half, 50, 44, 1.0);
    t = addPattern(song, basses, themeChords, t, "R.F.", quarter, 38, 64);

    // Again on the flute, the horn a third below, the basses walking in quarters.
    addMelody(song, flute, theme, t, {.velocity = 78, .gate = 0.92, .transpose = 12});
    addMelody(song, horn, theme, t, {.velocity = 56, .gate = 0.94, .mapKey = hornThird});
    addPattern(song, strings, themeChords, t, "C-", half, 50, 40, 1.0);
    t = addPattern(song, basses, themeChords, t, "RFRF", quarter, 38, 60);

    // Its second half once more with everyone.
    addMelody(song, violins, closing, t, {.velocity = 74, .gate = 0.96, .transpose = 12});
    addMelody(song, flute, closing, t, {.velocity = 70, .gate = 0.92, .transpose = 12});
    addMelody(song, horn, closing, t, {.velocity = 58, .gate = 0.94, .mapKey = hornThird});
    addPattern(song, strings, closingChords, t, "C-", half, 50, 46, 1.0);
    t = addPattern(song, basses, closingChords, t, "R.F.", quarter, 38, 64);

    // A long D major chord, broadening.
    song.addNote(violins, t, 2 * bar, 74, 70);
    song.addNote(flute, t, 2 * bar, 86, 62);
    song.addNote(horn, t, 2 * bar, 57, 56);
    addChord(song, strings, "D", t, 2 * bar, 50, 48);
    song.addNote(basses, t, quarter, 38, 66);
    song.addNote(basses, t + bar, quarter, 38, 58);
    song.ritardando(t - bar, t + bar, 80);
    song.setEnd(t + 2 * bar + quarter);
    return song;
}

}  // namespace tunes
