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
void blink(ui::Label* label);
// Between two colours of a screen's own: `second` after `first`, `first` after anything else.
void blink(ui::Label* label, QColor first, QColor second);

}  // namespace games
