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
QString dataPath(const Paths& paths, const QString& name);    // word lists
QString beeldPath(const Paths& paths, const QString& name);   // pictures
QString beeld2Path(const Paths& paths, const QString& name);  // further pictures
QString geluidPath(const Paths& paths, const QString& name);  // sound effects
QString muziekPath(const Paths& paths, const QString& name);  // tunes: current directory
QString scorePath(const Paths& paths, const QString& name);   // score files: current directory

}  // namespace media
