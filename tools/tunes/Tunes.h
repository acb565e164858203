#pragma once

#include <vector>

#include "Song.h"

namespace tunes {

// The seven background tunes, named after the files they are written to.
Song wilucome();     // "Iers deuntje 1"
Song ballet();       // "kleine symfonie"
Song highreel();     // "Iers deuntje 3"
Song furelise2();    // "piano-muziek"
Song duits();        // "even dansen ?"
Song singingrain();  // "regendansje"
Song pipeswed();     // "Iers deuntje 2", played at start-up

struct TuneFile {
    const char* fileName;
    Song (*make)();
};

const std::vector<TuneFile>& tuneFiles();

// General MIDI programs, 0-based.
namespace gm {
constexpr int kAcousticGrand = 0;
constexpr int kCelesta = 8;
constexpr int kVibraphone = 11;
constexpr int kMarimba = 12;
constexpr int kAccordion = 21;
constexpr int kSteelGuitar = 25;
constexpr int kAcousticBass = 32;
constexpr int kViolin = 40;
constexpr int kPizzicato = 45;
constexpr int kHarp = 46;
constexpr int kStrings = 48;
constexpr int kSlowStrings = 49;
constexpr int kTuba = 58;
constexpr int kFrenchHorn = 60;
constexpr int kClarinet = 71;
constexpr int kFlute = 73;
constexpr int kWhistle = 78;
}  // namespace gm

}  // namespace tunes
