#pragma once

#include <QImage>

// The program's icon for the desktop's menu: a letter tile, a gallows and the game's own
// smiling figure on a rounded square, so it reads at 16 pixels as well as at 256.
namespace pictures {

inline constexpr int kIconTwips = 3840;
inline constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

void drawIcon(QPainter& p);  // in a square of kIconTwips
QImage renderIcon(int pixels);

}  // namespace pictures
