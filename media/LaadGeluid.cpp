#include "media/LaadGeluid.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include "media/Paths.h"

namespace media {
namespace {

constexpr qint64 kBlockSize = 1024;
// A header that declares more than this is not a sound effect; nothing is padded for it.
constexpr qint64 kLargestDeclaredImage = 64LL * 1024 * 1024;
// A file that lacks more than this of what its header declares is not padded: the player
// takes what is there, and a crafted header cannot make a small file cost megabytes.
constexpr qint64 kLargestPadding = 64LL * 1024;
// No sound effect comes near this; a larger file is not read whole.
constexpr qint64 kLargestSoundFile = 32LL * 1024 * 1024;

// The total length a RIFF image says it has, or -1 when it has no such header.
qint64 declaredLength(const QByteArray& image) {
    if (image.size() < 8 || !image.startsWith("RIFF")) return -1;
    return qint64(qFromLittleEndian<quint32>(image.constData() + 4)) + 8;
}

}  // namespace

QByteArray trimSoundImage(const QByteArray& raw) {
    qsizetype begin = 0;
    qsizetype end = raw.size();
    while (begin < end && raw[begin] == ' ') ++begin;
    while (end > begin && raw[end - 1] == ' ') --end;
    QByteArray image = raw.mid(begin, end - begin);

    const qint64 declared = declaredLength(image);
    if (declared <= image.size() || declared > kLargestDeclaredImage) return image;
    // Put back trailing bytes that belonged to the sound, then pad what the file lacks with zero
    // bytes.
    image = raw.mid(begin, std::min<qint64>(declared, raw.size() - begin));
    if (image.size() < declared && declared - image.size() <= kLargestPadding)
        image.append(QByteArray(declared - image.size(), '\0'));
    return image;
}

QByteArray loadSoundImage(const QString& path) {
    // Only a regular file: a named pipe or a device would block or never end.
    if (!QFileInfo(path).isFile()) return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray raw;
    while (true) {
        const QByteArray block = file.read(kBlockSize);
        if (block.isEmpty()) break;
        raw.append(block);
        if (raw.size() > kLargestSoundFile) return {};
    }
    if (file.error() != QFileDevice::NoError) return {};
    return trimSoundImage(raw);
}

QByteArray LaadGeluid(const Paths& paths, const QString& naam) {
    return loadSoundImage(geluidPath(paths, naam));
}

}  // namespace media
