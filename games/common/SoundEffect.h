#pragma once

#include <QByteArray>

class QWidget;

namespace media {
class SoundPlayer;
}

namespace games {

// Paints the screen at once, so the player sees the finished word while the sound plays, then
// plays the sound and returns when it has ended.
void repaintAndPlay(QWidget* screen, media::SoundPlayer& sound, const QByteArray& image);

}  // namespace games
