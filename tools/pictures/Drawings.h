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

// Game 6.
void drawOpening6(QPainter& p);          // Galgje5.jpg, before a length is chosen
void drawGallowsField(QPainter& p);      // Galgje4.gif, behind the gallows
void drawGallowsFieldDusk(QPainter& p);  // Galgje4b.gif, the same after the first wrong letter
void drawGallows3d1(QPainter& p);        // galg3d01.gif .. galg3d05.gif, the five stages
void drawGallows3d2(QPainter& p);
void drawGallows3d3(QPainter& p);
void drawGallows3d4(QPainter& p);
void drawGallows3d5(QPainter& p);
void drawWordEnd6(QPainter& p);            // Galgje1.gif, where the letters stood when a word ends
void drawScoreBoard(QPainter& p);          // scores.gif, behind the top-5 tables
void drawLetter6(QPainter& p, int index);  // the letter pictures, 0 for "a"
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
void drawSmiley3g(QPainter& p);       // the word lost: dizzy
void drawTrainOpening(QPainter& p);   // Galgje2.jpg, game 2 before a level is chosen
void drawWaitingMeadow(QPainter& p);  // Galgje9.jpg, game 2's gallows frame before a wrong letter
void drawPlantBorder(QPainter& p);    // planten.gif, the six plant strips of game 2
void drawFlowerColumn(QPainter& p);   // bloemen.gif, the column of flowers of game 2
// trein1b.gif .. trein3b.gif run left, trein4b.gif .. trein6b.gif run right.
void drawTrainLeft1(QPainter& p);
void drawTrainLeft2(QPainter& p);
void drawTrainLeft3(QPainter& p);
void drawTrainRight1(QPainter& p);
void drawTrainRight2(QPainter& p);
void drawTrainRight3(QPainter& p);
void drawHalloweenScene(QPainter& p);  // Galgje7.jpg, game 4 before the first word

// The steam train in its own 585 x 450 twips, facing right; frame 0 to 2.
void steamTrain(QPainter& p, int frame);
void drawProverbOpening(QPainter& p);  // Galgje8.jpg, game 5 before a level is chosen
void drawLetterBoard(QPainter& p);     // Galgje7.gif, the board behind game 5's letters
void drawGallowsGround(QPainter& p);   // galg0.gif, before any wrong letter
void drawGallowsFull(QPainter& p);     // galg1.gif, the first wrong letter
void drawStageHead(QPainter& p);       // galg2.gif .. galg7.gif, the figure part by part
void drawStageBody(QPainter& p);
void drawStageLeftArm(QPainter& p);
void drawStageRightArm(QPainter& p);
void drawStageLeftLeg(QPainter& p);
void drawStageRightLeg(QPainter& p);
void drawFirePlace(QPainter& p);    // galg8.gif, the ground piece where the fire burns
void drawGhost(QPainter& p);        // geest.gif
void drawFlowerRow(QPainter& p);    // bloemen2.gif
void drawFlowerStrip(QPainter& p);  // bloemen3.gif
void drawSkull(QPainter& p);        // schedel.gif
void drawPartySkull(QPainter& p);   // schedel2.gif

// Game 7, each picture in its own place of the level screen.
void drawChooser7(QPainter& p);       // Galgje11.jpg, the level chooser
void drawLevelWaiting7(QPainter& p);  // Galgje12.jpg, a level screen before the first word
void drawPost7(QPainter& p);          // hout4.gif
void drawBeam7(QPainter& p);          // hout2.gif
void drawBrace7(QPainter& p);         // hout3.gif
void drawRope7(QPainter& p);          // strop2.gif, the rope with its loop
void drawNoose7(QPainter& p);         // strop.gif, one chance used
void drawPlants7(QPainter& p);        // planten2.gif
void drawSkullGround7(QPainter& p);   // schedel3.gif
// The hanged figure at `stage` (1 = the head only); levels 1 and 2 in five stages, level 3 in
// seven with its own outfit.
void drawFigure7(QPainter& p, int stage, bool level3);

}  // namespace pictures
