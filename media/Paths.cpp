/*
 * Builds file paths from the two Paths folders, each path read anew on every call. Sound effects,
 * pictures and supplied data follow the executable's folder, while tunes, scores and the player's
 * own data follow the working directory.
 */
#include "media/Paths.h"

#include <QCoreApplication>
#include <QDir>

namespace media {
namespace {

QString join(const QString& folder, const QString& sub, const QString& name) {
    // Joined with '/': the folder "/opt/spel", sub "Geluid" and name "a.wav" give
    // "/opt/spel/Geluid/a.wav".
    return folder + QLatin1Char('/') + sub + QLatin1Char('/') + name;
}

}  // namespace

QString SystemPaths::programFolder() const {
    return QCoreApplication::applicationDirPath();
}

QString SystemPaths::currentDirectory() const {
    return QDir::currentPath();
}

QString dataPath(const Paths& p, const QString& name) {
    return join(p.programFolder(), QStringLiteral("Data"), name);
}
QString ownDataPath(const Paths& p, const QString& name) {
    return join(p.currentDirectory(), QStringLiteral("Data"), name);
}
QString beeldPath(const Paths& p, const QString& name) {
    return join(p.programFolder(), QStringLiteral("Beeld"), name);
}
QString beeld2Path(const Paths& p, const QString& name) {
    return join(p.programFolder(), QStringLiteral("Beeld2"), name);
}
QString geluidPath(const Paths& p, const QString& name) {
    return join(p.programFolder(), QStringLiteral("Geluid"), name);
}
QString muziekPath(const Paths& p, const QString& name) {
    // The same "Geluid" folder name as geluidPath, but under the working directory, so effects and
    // tunes can come from different folders.
    return join(p.currentDirectory(), QStringLiteral("Geluid"), name);
}
QString scorePath(const Paths& p, const QString& name) {
    // No subfolder: a score file sits directly in the working directory.
    return p.currentDirectory() + QLatin1Char('/') + name;
}

}  // namespace media
