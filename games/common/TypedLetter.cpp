/*
 * Maps typed characters to letter indexes and tells whether a control would take a click now.
 */
#include "games/common/TypedLetter.h"

namespace games {

int typedLetterIndex(int keyAscii) {
    if (keyAscii >= 'a' && keyAscii <= 'z') return keyAscii - 'a';
    if (keyAscii >= 'A' && keyAscii <= 'Z') return keyAscii - 'A';
    return -1;
}

bool takesClick(const QWidget* control) {
    return control->isVisible() && control->isEnabled();
}

}  // namespace games
