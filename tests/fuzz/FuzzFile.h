#pragma once

// Puts fuzz inputs in real files, so the path from a file to its reader is fuzzed too: the open,
// the size limit and the read. The files around a reader's size limit are made once, when the
// target starts, and checked there: making and reading megabytes per input would leave the
// fuzzer a handful of inputs a second.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <cstdlib>

namespace fuzzfile {

inline QString filePath(const QString& name) {
    static QTemporaryDir folder;
    if (!folder.isValid()) std::abort();
    return folder.filePath(name);
}

// The bytes in a file of that name in the fuzzer's own folder; its path.
inline QString write(const QByteArray& bytes, const QString& name = QStringLiteral("input")) {
    const QString path = filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
    return path;
}

// The whole file, however large.
inline QByteArray bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Five files of limit - 2 .. limit + 2 bytes: `head`, then `fill` up to that length (zeros are
// left as a hole in the file that costs no writing).
inline QList<QString> limitFiles(qint64 limit, const QByteArray& head, char fill) {
    QList<QString> paths;
    for (qint64 length = limit - 2; length <= limit + 2; ++length) {
        const QString path = filePath(QStringLiteral("limit%1").arg(length));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        file.write(head.left(length));
        if (fill != '\0' && length > head.size())
            file.write(QByteArray(length - head.size(), fill));
        if (!file.resize(length)) std::abort();
        paths << path;
    }
    return paths;
}

}  // namespace fuzzfile
