/*
 * Connects the menu's music choices to the one music player: a menu number from 1 to 7 picks a
 * name from kTunes, and muziekPath turns it into a file under Geluid in the current directory.
 * Each operation only calls setFileName, play and stop, so the player's own rules decide where a
 * tune resumes.
 */
#include "media/Muziek.h"

#include <array>

#include "media/MusicPlayer.h"
#include "media/Paths.h"
#include "media/TextFile.h"

namespace media {
namespace {

constexpr std::array<const char*, 7> kTunes = {"wilucome.mid",  "ballet.mid", "highreel.mid",
                                               "furelise2.mid", "duits.mid",  "singingrain.mid",
                                               "pipeswed.mid"};
// The seventh entry, so the music starts with "pipeswed.mid".
constexpr int kStartTune = 7;

}  // namespace

QString tuneFile(int number) {
    if (number < 1 || number > static_cast<int>(kTunes.size())) return {};
    // Number 1 maps to index 0, "wilucome.mid"; 7 maps to index 6.
    return QString::fromLatin1(kTunes[static_cast<size_t>(number - 1)]);
}

void StartMuziek(MusicPlayer& player, const Paths& paths) {
    player.setFileName(muziekPath(paths, tuneFile(kStartTune)));
    player.play();
}

void MuziekAanUit(MusicPlayer& player) {
    if (player.playState() == MusicPlayer::Playing) {
        player.stop();
        return;
    }
    // A passing state (a tune still being opened) is left alone.
    if (player.playState() == MusicPlayer::Stopped) player.play();
}

void KiesMuziek(MusicPlayer& player, const Paths& paths, const QString& txtMuziek) {
    player.stop();
    const double number = numericValue(txtMuziek);
    for (int n = 1; n <= static_cast<int>(kTunes.size()); ++n) {
        // A value matching no whole number from 1 to 7 sets no file, so the following play()
        // carries on with the tune that was already set.
        if (number == n) player.setFileName(muziekPath(paths, tuneFile(n)));
    }
    player.play();
}

}  // namespace media
