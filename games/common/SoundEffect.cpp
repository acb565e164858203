/*
 * Plays a round's sound synchronously, after forcing all pending paints and with input dropped
 * while it plays, then hands the round's word to the reading-aloud service. The KeyQueue overloads
 * also hold the queue for the whole sound. newRound stops any word that is still being said.
 */
#include "games/common/SoundEffect.h"

#include "games/common/KeyQueue.h"
#include "games/common/Services.h"
#include "media/SoundPlayer.h"
#include "ui/DropInputMeanwhile.h"
#include "ui/PaintNow.h"

namespace games {

void repaintAndPlay(media::SoundPlayer& sound, const QByteArray& image) {
    // update() would wait for the event loop, which the synchronous sound keeps blocked.
    ui::paintPendingNow();
    // This guard lives until the function returns, so it covers exactly the time the sound plays.
    const ui::DropInputMeanwhile drop;
    sound.play(image);
}

void repaintAndPlay(media::SoundPlayer& sound, const QByteArray& image, KeyQueue& keys) {
    // The hold is taken before the repaint and released only after the sound, so keys already
    // queued wait until it has ended.
    const KeyQueue::Hold hold(keys);
    repaintAndPlay(sound, image);
}

void playRoundEnd(const Services& services, const QObject* screen, const QByteArray& image,
                  const QString& word) {
    repaintAndPlay(services.sound, image);
    services.spraak.zeg(word, screen);
}

void playRoundEnd(const Services& services, const QObject* screen, const QByteArray& image,
                  const QString& word, KeyQueue& keys) {
    repaintAndPlay(services.sound, image, keys);
    services.spraak.zeg(word, screen);
}

void newRound(const Services& services) {
    services.spraak.stil();
}

}  // namespace games
