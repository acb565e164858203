#pragma once

#include <QString>

namespace media {

class MusicPlayer;
class Paths;

// The background-music operations, on the main menu's one player and its tune number.
void StartMuziek(MusicPlayer& player, const Paths& paths);
void MuziekAanUit(MusicPlayer& player);
void KiesMuziek(MusicPlayer& player, const Paths& paths, const QString& txtMuziek);

// The tune file of a menu number 1 to 7; empty for any other number.
QString tuneFile(int number);

}  // namespace media
