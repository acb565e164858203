/*
 * Converts between Windows-1252 bytes and Qt text one character at a time: other bytes keep their
 * own code point, and 0x80 to 0x9F go through one 32-entry table, read both ways.
 */
#include "media/Cp1252.h"

#include <array>

namespace media {
namespace {

// 0x80 .. 0x9F; 0 marks the five unused positions, read as the C1 control of that value.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

std::optional<QChar> decodeCp1252(unsigned char byte) {
    if (byte < 0x80 || byte > 0x9F) return QChar(char16_t(byte));
    // An undefined position yields nothing, leaving the fallback to the caller.
    if (kHigh[byte - 0x80] == 0) return std::nullopt;
    return QChar(kHigh[byte - 0x80]);
}

QString fromCp1252(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // An undefined byte falls back to its C1 control, so 0x81 becomes U+0081.
        text.append(decodeCp1252(b).value_or(QChar(char16_t(b))));
    }
    return text;
}

QByteArray toCp1252(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            bytes.append(static_cast<char>(u));
            continue;
        }
        char out = '?';
        for (int i = 0; i < 32; ++i) {
            // A C1 control at an undefined position maps back to its own byte; U+0080 becomes '?'
            // because 0x80 holds the euro sign.
            if (kHigh[i] == u || (kHigh[i] == 0 && u == 0x80 + i)) {
                out = static_cast<char>(0x80 + i);
                break;
            }
        }
        bytes.append(out);
    }
    return bytes;
}

}  // namespace media
