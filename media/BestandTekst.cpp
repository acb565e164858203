/*
 * Builds the quoted file name and the where-to-look line of a file message.
 */
#include "media/BestandTekst.h"

#include <QDir>
#include <QFileInfo>

namespace media {

QString bestandNaam(const QString& path) {
    return QLatin1Char('\'') + QFileInfo(path).fileName() + QLatin1Char('\'');
}

QString waarHetProgrammaZoekt(const QString& path) {
    // A relative path is shown resolved against the current directory.
    return QStringLiteral("Het programma zoekt het hier :") + kRegel +
           QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

}  // namespace media
