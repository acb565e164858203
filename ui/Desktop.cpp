/*
 * Gives the program its place on the desktop. presentToDesktop sets the desktop file name, sets
 * the window icon when programIcon finds one, and installs Qt's Dutch translations. A step that
 * finds nothing is skipped.
 */
#include "ui/Desktop.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <array>

namespace ui {
namespace {

// Each size is looked up as an "NxN" folder; sizes that are not installed are skipped.
constexpr std::array kIconSizes{16, 22, 24, 32, 48, 64, 128, 256, 512};

}  // namespace

QString appId() {
    return QStringLiteral(RAADWOORD_APP_ID);
}

QIcon programIcon(const QString& programDir) {
    QIcon icon;
    // bin/ or lib/raadwoord/ under the prefix; the build folder has the same layout.
    for (const char* up : {"..", "../.."}) {
        const QDir icons(
            QDir(programDir).filePath(QLatin1String(up) + QLatin1String("/share/icons/hicolor")));
        for (int size : kIconSizes) {
            const QString file =
                icons.filePath(QStringLiteral("%1x%1/apps/%2.png").arg(size).arg(appId()));
            if (QFileInfo(file).isFile()) icon.addFile(file, QSize(size, size));
        }
        if (!icon.isNull()) return icon;
    }
    return QIcon::fromTheme(appId());
}

// The translator is owned by qApp; when loading fails it is deleted, so nothing is installed.
bool loadQtDutch() {
    auto* translator = new QTranslator(qApp);
    if (!translator->load(QStringLiteral("qtbase_nl"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

void presentToDesktop(const QString& desktopEntry) {
    QGuiApplication::setDesktopFileName(desktopEntry);
    const QIcon icon = programIcon(QCoreApplication::applicationDirPath());
    if (!icon.isNull()) QApplication::setWindowIcon(icon);
    loadQtDutch();
}

// A prefix test, so every platform name starting with "wayland" counts.
bool onWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace ui
