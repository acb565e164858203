#pragma once

#include "app/MainMenu.h"
#include "media/MusicPlayer.h"
#include "media/Paths.h"
#include "media/SoundPlayer.h"
#include "ui/Dialogs.h"
#include "ui/Random.h"

namespace app {

// The run-time services every screen gets when it is created.
struct Services {
    ui::Dialogs& dialogs;
    media::SoundPlayer& sound;
    media::MusicPlayer& music;
    ui::Random& random;
    const media::Paths& paths;
    MainMenu& menu;
};

}  // namespace app
