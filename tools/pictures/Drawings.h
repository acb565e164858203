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

// Game 3.
void drawKeyboardScene(QPainter& p);   // Galgje6.jpg, before "Starten"
void drawKeyboardFriend(QPainter& p);  // Galgje2.gif, on the grass of the opening picture
void drawKeyboard(QPainter& p);        // toetsenbord4.jpg, under the keys
void drawWordStrip(QPainter& p);       // Galgje6.gif, under the word area
void drawSpeechBubble(QPainter& p);    // the speech bubble, stored in the program
void drawSmiley1(QPainter& p);         // the faces: glad,
void drawSmiley2(QPainter& p);         // cheering,
void drawSmiley3(QPainter& p);         // and ever sadder with every wrong letter
void drawSmiley3b(QPainter& p);
void drawSmiley3c(QPainter& p);
void drawSmiley3d(QPainter& p);
void drawSmiley3e(QPainter& p);
void drawSmiley3f(QPainter& p);
void drawSmiley3g(QPainter& p);  // the word lost: dizzy

}  // namespace pictures
