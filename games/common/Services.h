#pragma once

#include "games/common/MainMenu.h"
#include "media/MusicPlayer.h"
#include "media/Paths.h"
#include "media/SoundPlayer.h"
#include "media/Spraak.h"
#include "ui/Dialogs.h"
#include "ui/Random.h"

namespace games {

// The run-time services every screen gets when it is created. The application fills it in;
// the games only use it.
struct Services {
    ui::Dialogs& dialogs;
    media::SoundPlayer& sound;
    media::MusicPlayer& music;
    ui::Random& random;
    const media::Paths& paths;
    MainMenu& menu;
    media::Spraak& spraak;  // reading aloud, when it is on
};

}  // namespace games
