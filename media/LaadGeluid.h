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
// own RIFF header declares: dropped bytes are put back, and a file that lacks a little of its
// declared length is padded with zero bytes (one that lacks much is left as it is).
QByteArray trimSoundImage(const QByteArray& raw);

}  // namespace media
