#pragma once

#include <QPainter>

// Each painter arrives scaled so that one unit is one twip of the placed picture.
namespace pictures {

void drawBurglar(QPainter& p);     // inbreker2.gif, the main menu
void drawParchment(QPainter& p);   // perkament.gif, behind the help texts
void drawFarewell(QPainter& p);    // Galgje1.jpg, the farewell screen
void drawTitleScene(QPainter& p);  // Galgje3.jpg, game 1 before the first word
void drawLandscape(QPainter& p);   // Galgje4.jpg, behind the figure
void drawGallows(QPainter& p);     // Galgje5.gif, over the landscape, under the figure
void drawRadio(QPainter& p);       // radio.gif, decoration under the letters
void drawLogo(QPainter& p);        // the maker's logo

}  // namespace pictures
