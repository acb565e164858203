#pragma once

#include <QByteArray>

namespace media {
class SoundPlayer;
}

namespace games {

class KeyQueue;

// Paints every pending change at once, so the player sees the finished word while the sound
// plays, then plays the sound and returns when it has ended.
void repaintAndPlay(media::SoundPlayer& sound, const QByteArray& image);

// The same, with the keys typed during the sound kept until it has ended.
void repaintAndPlay(media::SoundPlayer& sound, const QByteArray& image, KeyQueue& keys);

}  // namespace games
