#pragma once

#include <string>
#include <vector>

#include "Synth.h"

namespace sounds {

// One sound effect of the "Geluid" folder. A new effect is one more entry in the table.
struct Effect {
    std::string fileName;
    double seconds;  // length of the synthesised part
    std::vector<Tone> tones;
    std::string speech = {};  // Dutch words spoken when espeak-ng is at hand
    double speechAt = 0;      // seconds from the start
};

const std::vector<Effect>& effects();

}  // namespace sounds
