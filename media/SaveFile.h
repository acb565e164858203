#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// Replacing a file the program keeps (a score table, a record, a word list) without ever leaving
// it half written, and keeping aside a file it cannot use instead of writing over it.
namespace media {

// A save first writes a copy beside the file under a name no person would give a file: a
// leading dot, the file's name and a fixed marker, such as ".Raadwoord7.sco.tijdelijk-x1Y2z3".
// Whether `fileName` is such a copy of `targetName` (both bare names).
bool isSaveLeftoverOf(const QString& fileName, const QString& targetName);

// Removes the copies an interrupted save left beside `path`: regular files whose name has
// exactly that form, and nothing else.
void removeSaveLeftovers(const QString& path);

// Writes `bytes` to a copy beside `path`, checks that all of them reached the disk and then
// renames the copy over the file in one step. A failure (a full disk, a read-only file or
// folder) leaves the old file whole and returns false. A symbolic link is written through, and
// an existing file keeps its permissions.
bool saveFileAtomically(const QString& path, const QByteArray& bytes);

// Renames the file at `path` to `path` + ".beschadigd", or ".beschadigd.2", ".beschadigd.3" ...
// when that name is taken: an earlier copy is never overwritten. The new path, or nothing when
// the file could not be moved.
std::optional<QString> keepAside(const QString& path);

// A file the program keeps its results in, as read from disk.
struct StoredFile {
    enum class State {
        Read,        // `bytes` hold it
        Missing,     // nothing there: a new file may start
        Unreadable,  // there, but it cannot be opened (no access, a folder): never replace it
        KeptAside,   // it was not one of ours and was moved to `keptAs`: a new file may start
    };
    State state = State::Missing;
    QByteArray bytes;
    QString keptAs;
};

// Reads the file at `path`, clearing the leftovers of an interrupted save first. A regular file
// larger than `maxBytes`, or whose bytes `usable` refuses, is kept aside whole (keepAside); when
// even that fails it counts as unreadable.
StoredFile readStoredFile(const QString& path, qint64 maxBytes,
                          const std::function<bool(const QByteArray&)>& usable);

}  // namespace media
