#pragma once

#include <QByteArray>
#include <QString>

// The program's text files are Windows-1252.
namespace media {

QString fromCp1252(const QByteArray& bytes);
// Characters outside the code page become '?'.
QByteArray toCp1252(const QString& text);

}  // namespace media
