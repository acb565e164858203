#pragma once

#include <QString>

// The words every message about a file the program needs is built from, so that a word list, a
// picture and an animation that are not in order are told about alike.
namespace media {

// Line breaks inside a message.
inline const QString kRegel = QStringLiteral("\r\n");

// The file's name between single quotes: 'ogen.gif'.
QString bestandNaam(const QString& path);

// "Het programma zoekt het hier :" and, on the next line, the full path in the system's form.
QString waarHetProgrammaZoekt(const QString& path);

}  // namespace media
