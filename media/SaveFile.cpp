/*
 * Replaces a kept file by writing a randomly named hidden copy beside it, syncing that copy,
 * checking its size on disk and renaming it over the file, so a reader sees either the old bytes
 * or the new ones. Reading goes through readStoredFile, which first clears copies an interrupted
 * save left behind. A file it cannot use is moved aside under a ".beschadigd" name that never
 * overwrites an earlier one.
 */
#include "media/SaveFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>

#include "media/TextFile.h"

namespace media {
namespace {

const QString kMarker = QStringLiteral(".tijdelijk-");
constexpr int kRandomLetters = 6;

// A target named "a.sco" gives ".a.sco.tijdelijk-", and each copy adds six random letters to that.
QString leftoverPrefix(const QString& targetName) {
    return QLatin1Char('.') + targetName + kMarker;
}

QString randomLetters() {
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString letters;
    for (int i = 0; i < kRandomLetters; ++i)
        letters += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(62)]);
    return letters;
}

bool writeAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        // An interrupted write is retried; a write of zero bytes counts as failure, so the loop
        // cannot spin forever.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    // The size on disk after the sync: what the next read will see.
    struct stat written {};
    return ::fsync(fd) == 0 && ::fstat(fd, &written) == 0 && written.st_size == bytes.size();
}

void syncFolder(const QString& folder) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Renames without ever replacing a file that is already there.
bool renameNoReplace(const QByteArray& from, const QByteArray& to) {
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // Only EINVAL or ENOSYS mean the flag is unsupported; any other error, such as EEXIST, returns
    // false with errno left for keepAside to read.
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without that flag: a new link fails when the name is taken.
    if (::link(from.constData(), to.constData()) != 0) return false;
    ::unlink(from.constData());
    return true;
}

}  // namespace

bool isSaveLeftoverOf(const QString& fileName, const QString& targetName) {
    const QString prefix = leftoverPrefix(targetName);
    if (fileName.size() != prefix.size() + kRandomLetters || !fileName.startsWith(prefix))
        return false;
    for (QChar ch : QStringView(fileName).mid(prefix.size()))
        if (ch.unicode() > 0x7F || !ch.isLetterOrNumber()) return false;
    return true;
}

void removeSaveLeftovers(const QString& path) {
    const QFileInfo target(path);
    const QDir folder = target.absoluteDir();
    const QStringList names =
        folder.entryList({leftoverPrefix(target.fileName()) + QLatin1Char('*')},
                         QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& name : names) {
        const QFileInfo info(folder.filePath(name));
        // The wildcard is only a first filter: each name is checked again, and links are skipped
        // here as well as by NoSymLinks.
        if (isSaveLeftoverOf(name, target.fileName()) && info.isFile() && !info.isSymLink())
            QFile::remove(info.filePath());
    }
}

bool saveFileAtomically(const QString& path, const QByteArray& bytes) {
    const QFileInfo link(path);
    // One step of a link is followed, so the copy is made beside the real file and the rename
    // replaces that file while the link stays in place.
    const QFileInfo target(link.isSymLink() ? link.symLinkTarget() : link.absoluteFilePath());
    if (target.exists() && (!target.isFile() || !target.isWritable())) return false;
    removeSaveLeftovers(target.filePath());

    const QByteArray targetName = QFile::encodeName(target.absoluteFilePath());
    QByteArray copyName;
    int fd = -1;
    // Up to 100 names are tried; EEXIST means the random name is already taken, and any other
    // error gives up.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        copyName = QFile::encodeName(
            target.absoluteDir().filePath(leftoverPrefix(target.fileName()) + randomLetters()));
        fd = ::open(copyName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;

    struct stat old {};
    // With no old file, stat fails and the copy keeps 0666 less the umask; otherwise it takes the
    // old file's permission bits, such as 0644.
    bool ok = ::stat(targetName.constData(), &old) != 0 || ::fchmod(fd, old.st_mode & 07777) == 0;
    ok = ok && writeAll(fd, bytes);
    // The descriptor is closed even after a failure, and a failed close also fails the save.
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(copyName.constData(), targetName.constData()) == 0;
    if (!ok) {
        ::unlink(copyName.constData());
        return false;
    }
    // Syncing the folder makes the rename itself last; a failure here is not reported.
    syncFolder(target.absolutePath());
    return true;
}

std::optional<QString> keepAside(const QString& path) {
    const QByteArray from = QFile::encodeName(path);
    for (int n = 1; n < 1000; ++n) {
        const QString kept = path + QStringLiteral(".beschadigd") +
                             (n == 1 ? QString() : QStringLiteral(".%1").arg(n));
        // A dangling link counts as a taken name.
        if (QFileInfo(kept).exists() || QFileInfo(kept).isSymLink()) continue;
        if (renameNoReplace(from, QFile::encodeName(kept))) return kept;
        // EEXIST means the name was taken between the check and the rename, so the next number is
        // tried.
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

StoredFile readStoredFile(const QString& path, qint64 maxBytes,
                          const std::function<bool(const QByteArray&)>& usable) {
    removeSaveLeftovers(path);
    StoredFile file;
    const QFileInfo info(path);
    // A symbolic link to nowhere is there too: writing through it is not ours to do.
    if (!info.exists() && !info.isSymLink()) return file;
    // Usable bytes are returned at once; a failed read of a folder, a special file or a regular
    // file within maxBytes counts as unreadable.
    if (auto bytes = readFileBytes(path, maxBytes)) {
        if (usable(*bytes)) {
            file.state = StoredFile::State::Read;
            file.bytes = std::move(*bytes);
            return file;
        }
    } else if (!info.isFile() || info.size() <= maxBytes) {
        file.state = StoredFile::State::Unreadable;
        return file;
    }
    // Reached only with a file whose bytes usable refused, or a regular file larger than maxBytes;
    // if it cannot be moved, it stays Unreadable so that nothing writes over it.
    const auto kept = keepAside(path);
    file.state = kept ? StoredFile::State::KeptAside : StoredFile::State::Unreadable;
    file.keptAs = kept.value_or(QString());
    return file;
}

}  // namespace media
