#pragma once

// How a series of words of one length goes on in game 6.
namespace game6 {

// What follows a found word.
enum class NaWoord {
    VolgendWoord,    // "Doorgaan": a next word of the same length, the score carried on
    Einde,           // the series ends with no more than 16 points: nothing to check
    EindeMetAanbod,  // the series ends above 16 points: the player may check the score board
    EindeLijstWeg,   // the player went on, but the list is gone: the series is checked at once
};

// `verder`: the player chose to go on; `lijstGelezen`: the list could be read again for it.
NaWoord naGevondenWoord(bool verder, bool lijstGelezen, int score);

// The number W of the next word: one more while the series goes on, else 1.
int volgendWoordNummer(bool doorgaan, int woordNummer);

}  // namespace game6
