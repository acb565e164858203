#pragma once

#include <QColor>

namespace ui {
class Label;
}

// A prompt that blinks between two colours, red and dark blue unless told otherwise.
namespace games {

inline constexpr int kBlinkIntervalMs = 500;
inline const QColor kBlinkRed(0xFF, 0x00, 0x00);
inline const QColor kBlinkBlue(0x00, 0x00, 0xC0);

// Red after dark blue; dark blue after anything else.
QColor blinkColor(QColor current);
void blink(ui::Label* label);

// A prompt with colours of its own: `first` after any other colour, `second` after `first`.
QColor blinkColor(QColor current, QColor first, QColor second);
void blink(ui::Label* label, QColor first, QColor second);

}  // namespace games
