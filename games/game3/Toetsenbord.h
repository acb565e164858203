#pragma once

#include <QPoint>

// Where the letter keys and the blank keys stand on the picture of the keyboard: three rows
// laid out as a Belgian keyboard, in screen twips.
namespace game3 {

inline constexpr int kToetsMaat = 495;     // a key is this wide and high
inline constexpr int kToetsAfstand = 600;  // from one key to the next in a row
inline constexpr int kLegeToetsen = 8;

// The top-left corner of the key of letter `index` ("A" = 0).
QPoint letterToets(int index);
// The top-left corner of blank key `number` (1 to 8).
QPoint legeToets(int number);

}  // namespace game3
