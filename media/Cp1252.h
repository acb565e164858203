#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <optional>

// The program's text files are Windows-1252.
namespace media {

// The character one byte stands for; nothing for the five bytes the code page leaves undefined.
std::optional<QChar> decodeCp1252(unsigned char byte);

// An undefined byte is read as the C1 control of that value.
QString fromCp1252(const QByteArray& bytes);
// Characters outside the code page become '?'.
QByteArray toCp1252(const QString& text);

}  // namespace media
