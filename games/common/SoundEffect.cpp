#include "games/common/SoundEffect.h"

#include <QWidget>

#include "games/common/KeyQueue.h"
#include "media/SoundPlayer.h"

namespace games {

void repaintAndPlay(QWidget* screen, media::SoundPlayer& sound, const QByteArray& image) {
    // update() would wait for the event loop, which the synchronous sound keeps blocked.
    if (screen && screen->isVisible()) screen->repaint();
    sound.play(image);
}

void repaintAndPlay(QWidget* screen, media::SoundPlayer& sound, const QByteArray& image,
                    KeyQueue& keys) {
    const KeyQueue::Hold hold(keys);
    repaintAndPlay(screen, sound, image);
}

}  // namespace games
