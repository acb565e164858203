#pragma once

#include <QStringList>

namespace app {

// What a help screen says about its game, top to bottom.
struct HelpText {
    QStringList zinnen;
    bool veelPlezier;  // ends with "Veel plezier !"
    int knopTop;       // twips from the top to the "Sluiten" button
};

// Help 1 to 7.
const HelpText& helpText(int n);

}  // namespace app
