#pragma once

// Puts a fuzz input in a real file, so the path from a file to its reader is fuzzed too: the
// open, the size limit and the read. An input starting with the byte FF becomes a file of about
// `limit` bytes: the byte after it picks limit - 2 .. limit + 2, and the input is repeated to
// that length (or, with `sparse`, followed by zeros that cost no writing).
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdlib>

namespace fuzzfile {

inline QString write(const QByteArray& input, qint64 limit, bool sparse) {
    static QTemporaryDir folder;
    if (!folder.isValid()) std::abort();
    const QString path = folder.filePath(QStringLiteral("input"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    if (input.size() >= 2 && static_cast<unsigned char>(input[0]) == 0xFF) {
        const qint64 length = limit - 2 + static_cast<unsigned char>(input[1]) % 5;
        const QByteArray body = input.mid(2).isEmpty() ? QByteArray(1, 'x') : input.mid(2);
        if (sparse) {
            file.write(body.left(length));
            if (!file.resize(length)) std::abort();
        } else {
            QByteArray whole;
            whole.reserve(length);
            while (whole.size() < length) whole += body;
            whole.truncate(length);
            file.write(whole);
        }
    } else {
        file.write(input);
    }
    file.close();
    return path;
}

// The file's size, for checking what a reader made of it.
inline qint64 size(const QString& path) {
    return QFile(path).size();
}

}  // namespace fuzzfile
