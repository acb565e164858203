#pragma once

#include <QString>
#include <optional>

namespace lists {

// The word as a game with lower-case letter pictures or labels plays it: the item trimmed and in
// lower case, letters a to z only, `minLength` to `maxLength` letters. Anything else (a digit,
// punctuation, an accent, a byte 0x80 to 0xFF, the wrong length) could only be lost, so such an
// item gives nothing and the game passes it over.
std::optional<QString> playableLowerWord(const QString& item, int minLength, int maxLength);

}  // namespace lists
