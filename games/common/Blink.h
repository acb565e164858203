#pragma once

#include <QColor>

namespace ui {
class Label;
}

// A prompt that blinks between red and dark blue.
namespace games {

inline constexpr int kBlinkIntervalMs = 500;
inline const QColor kBlinkRed(0xFF, 0x00, 0x00);
inline const QColor kBlinkBlue(0x00, 0x00, 0xC0);

// Red after dark blue; dark blue after anything else.
QColor blinkColor(QColor current);
// `second` after `first`; `first` after anything else.
QColor alternateColor(QColor current, QColor first, QColor second);
void blink(ui::Label* label);

}  // namespace games
