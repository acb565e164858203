#pragma once

#include <QString>

namespace media {

// The two folders files are looked for in.
class Paths {
public:
    virtual ~Paths() = default;
    virtual QString programFolder() const = 0;
    virtual QString currentDirectory() const = 0;
};

// The executable's folder and the process's working directory at the moment of asking.
class SystemPaths : public Paths {
public:
    QString programFolder() const override;
    QString currentDirectory() const override;
};

// Where each kind of file lives, joined with this platform's separator.
QString dataPath(const Paths& paths, const QString& name);  // supplied word lists
// The player's own word lists: Data in the current directory (the player's own folder when
// started from the launcher). Which of the two a game reads is the games' choice.
QString ownDataPath(const Paths& paths, const QString& name);
QString beeldPath(const Paths& paths, const QString& name);   // pictures
QString beeld2Path(const Paths& paths, const QString& name);  // further pictures
QString geluidPath(const Paths& paths, const QString& name);  // sound effects
QString muziekPath(const Paths& paths, const QString& name);  // tunes: current directory
QString scorePath(const Paths& paths, const QString& name);   // score files: current directory

}  // namespace media
