#pragma once

#include <QByteArray>
#include <QString>

namespace media {

class Paths;

// The bytes of "Geluid/<naam>" in the program folder, for playing from memory; an empty
// image when the file cannot be read. Never shows a message.
QByteArray LaadGeluid(const Paths& paths, const QString& naam);

// The same rules on a file given by its full path.
QByteArray loadSoundImage(const QString& path);

// Blanks (byte 32) at both ends are dropped, but the image is never left shorter than its
// own RIFF header declares: dropped bytes are put back, a short file is padded with zero bytes.
QByteArray trimSoundImage(const QByteArray& raw);

}  // namespace media
