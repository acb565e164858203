// "piano-muziek": Ludwig van Beethoven's Bagatelle in A minor, WoO 59, "Für Elise"
// (1810, public domain): its main theme with the first episode, for piano, A B A B A.

#include <stdexcept>
#include <vector>

#include "Arranging.h"
#include "Tunes.h"

namespace tunes {
namespace {

// Right hand. The opening theme, without its last bar, and the endings that lead on.
constexpr std::string_view kPickUp = "E5s D#5s";
constexpr std::string_view kThemeRight =
    "| E5s D#5 E5 B4 D5 C5 | A4e rs C4s E4 A4 | B4e rs E4s G#4 B4 | C5e rs E4s E5 D#5 "
    "| E5s D#5 E5 B4 D5 C5 | A4e rs C4s E4 A4 | B4e rs E4s C5 B4 ";
constexpr std::string_view kIntoThemeRight = "| A4e re E5s D#5s ";
constexpr std::string_view kIntoEpisodeRight = "| A4e rs B4s C5 D5 ";
constexpr std::string_view kLastRight = "| A4q. ";
constexpr std::string_view kEpisodeRight =
    "| E5e. G4s F5 E5 | D5e. F4s E5 D5 | C5e. E4s D5 C5 | B4e rs E4s E5s rs "
    "| rs E5s E6s rs rs D#5s | E5s rs rs D#5s E5s D#5s ";

// Left hand, bar for bar with the right.
constexpr std::string_view kPickUpLeft = "re";
constexpr std::string_view kThemeLeft =
    "| rq. | A2s E3 A3 re. | E2s E3 G#3 re. | A2s E3 A3 re. "
    "| rq. | A2s E3 A3 re. | E2s E3 G#3 re. ";
constexpr std::string_view kCadenceLeft = "| A2s E3 A3 re. ";
constexpr std::string_view kEpisodeLeft =
    "| C3s G3 C4 re. | G2s G3 B3 re. | A2s E3 A3 re. | E2s E3 G#3 re. | rq. | rq. ";

// The pedal holds each broken chord of the left hand through its bar.
void pedalLeftHand(Song& song, Track& left) {
    const int bar = song.barLength();
    int lastBar = -1;
    for (const Note& note : std::vector<Note>(left.notes)) {
        const int barIndex = note.start / bar;
        if (barIndex == lastBar) continue;
        lastBar = barIndex;
        left.controls.push_back({barIndex * bar + 10, 64, 127});
        left.controls.push_back({(barIndex + 1) * bar - 20, 64, 0});
    }
}

}  // namespace

Song furelise2() {
    Song song("Fur Elise", "Ludwig van Beethoven, Bagatelle WoO 59 (1810)", {3, 8}, 62, 0, true);
    Track& right = song.addTrack("Piano right hand", 0, gm::kAcousticGrand, 127, 70);
    Track& left = song.addTrack("Piano left hand", 1, gm::kAcousticGrand, 127, 58);

    const std::string rightHand =
        join({kPickUp, kThemeRight, kIntoThemeRight, kThemeRight, kIntoEpisodeRight, kEpisodeRight,
              kThemeRight, kIntoEpisodeRight, kEpisodeRight, kThemeRight, kLastRight});
    const std::string leftHand =
        join({kPickUpLeft, kThemeLeft, kCadenceLeft, kThemeLeft, kCadenceLeft, kEpisodeLeft,
              kThemeLeft, kCadenceLeft, kEpisodeLeft, kThemeLeft, kCadenceLeft});

    // The pick-up ends the first bar, so that the theme's bars fall on the bar lines.
    const int bar = song.barLength();
    const int start = bar - bar / 3;
    const int end = addMelody(song, right, rightHand, start, {.velocity = 84, .gate = 0.95});
    const int leftEnd = addMelody(song, left, leftHand, start, {.velocity = 62, .gate = 0.95});
    if (leftEnd != end) throw std::logic_error("the hands of Fur Elise do not end together");
    pedalLeftHand(song, left);

    song.ritardando(end - 2 * bar, end, 48);
    song.setEnd(end + bar / 2);
    return song;
}

}  // namespace tunes
