#pragma once

#include <QChar>
#include <optional>

namespace wordcheck {

// The character a Windows-1252 byte stands for; std::nullopt for the five bytes the code page
// leaves undefined.
std::optional<QChar> decodeWindows1252(unsigned char byte);

}  // namespace wordcheck
