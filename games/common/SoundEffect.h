#pragma once

#include <QByteArray>

namespace media {
class SoundPlayer;
}

namespace games {

class KeyQueue;

// Paints every pending change at once, so the player sees the finished word while the sound
// plays, then plays the sound and returns when it has ended.
//
// Clicks and keys made while the sound plays are dropped whole, in every game: the button
// clicked stays, nothing is counted, and nothing reaches the next round or a box shown after
// the sound. Until the sound has ended the program cannot take them in the round they were
// made in, and afterwards that round may be over.
void repaintAndPlay(media::SoundPlayer& sound, const QByteArray& image);

// The same, for a screen whose keys pass through a queue: keys already waiting in it are
// handled once the sound has ended.
void repaintAndPlay(media::SoundPlayer& sound, const QByteArray& image, KeyQueue& keys);

}  // namespace games
