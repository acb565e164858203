#pragma once

#include <QByteArray>
#include <QString>

class QObject;

namespace media {
class SoundPlayer;
}

namespace games {

class KeyQueue;
struct Services;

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

// The sound that ends a round, in every game. When reading aloud is on, the word (in game 5 the
// proverb) is said after it, while the screen goes on; capitals too are read as a word. The
// next sound, a new round or the screen closing cuts it off.
void playRoundEnd(const Services& services, const QObject* screen, const QByteArray& image,
                  const QString& word);
void playRoundEnd(const Services& services, const QObject* screen, const QByteArray& image,
                  const QString& word, KeyQueue& keys);

// A new round: the last one's word is no longer said.
void newRound(const Services& services);

}  // namespace games
