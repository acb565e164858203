/*
 * Maps one Windows-1252 byte to a character: bytes outside 0x80 to 0x9F keep their own code point,
 * and the others go through a 32-entry table.
 */
#include "Windows1252.h"

#include <array>

namespace wordcheck {

std::optional<QChar> decodeWindows1252(unsigned char byte) {
    // 0x80 to 0x9F differ from Latin-1; 0 marks an undefined byte.
    static constexpr std::array<char16_t, 32> high{
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    if (byte < 0x80 || byte > 0x9F) return QChar(char16_t(byte));
    const char16_t code = high[byte - 0x80];
    // The caller gets nullopt here rather than a character.
    if (code == 0) return std::nullopt;
    return QChar(code);
}

}  // namespace wordcheck
