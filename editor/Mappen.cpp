/*
 * Finds the editor's two Data folders: the player's own under XDG_DATA_HOME, and the supplied
 * lists beside the executable or else in ../lib/raadwoord/Data relative to it.
 */
#include "editor/Mappen.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace editor {

QString eigenDataMap() {
    // The launcher's rule: an unset, empty or relative XDG_DATA_HOME means ~/.local/share.
    QString thuis = qEnvironmentVariable("XDG_DATA_HOME");
    if (!QDir::isAbsolutePath(thuis)) thuis = QDir::homePath() + QStringLiteral("/.local/share");
    return thuis + QStringLiteral("/raadwoord/Data");
}

QString gewoneDataMap() {
    QString naast = QCoreApplication::applicationDirPath() + QStringLiteral("/Data");
    // The build layout wins whenever a Data folder exists beside the executable.
    if (QDir(naast).exists()) return naast;
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../lib/raadwoord/Data"));
}

}  // namespace editor
