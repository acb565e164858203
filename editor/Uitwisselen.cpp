/*
 * Exports the own list files into a new dated folder and reads list files from a folder for
 * import. exporteer reads every own list first and writes only once all were read, each file
 * through schrijf; leesMap matches files to the list rules by name without case and keeps those
 * within the size limit that hold a playable word; schrijfLijst writes one imported list into the
 * own folder through the same schrijf.
 */
#include "editor/Uitwisselen.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "editor/Grenzen.h"
#include "media/TextFile.h"

namespace editor {
namespace {

bool schrijf(const QString& pad, const QByteArray& bytes) {
    // The target folder and its parents are made first; QSaveFile writes to a temporary file and
    // replaces the target only on commit, so a failed write leaves any earlier file as it was.
    if (!QDir().mkpath(QFileInfo(pad).absolutePath())) return false;
    QSaveFile bestand(pad);
    return bestand.open(QIODevice::WriteOnly) && bestand.write(bytes) == bytes.size() &&
           bestand.commit();
}

QString nieuweMap(const QString& doel, const QDate& datum) {
    const QString basis =
        doel + QStringLiteral("/Raadwoord-lijsten ") + datum.toString(Qt::ISODate);
    QString map = basis;
    // An existing folder of that name gets " (2)" added, then " (3)" and so on, so a second export
    // on the same day makes a second folder.
    for (int n = 2; QFileInfo::exists(map); ++n) map = basis + QStringLiteral(" (%1)").arg(n);
    return map;
}

}  // namespace

Uitvoer exporteer(const QString& eigenMap, const QString& doel, const QDate& datum) {
    QList<GevondenLijst> lijsten;
    for (const lists::ListRules& rules : lists::allListRules()) {
        const QString pad = eigenMap + QLatin1Char('/') + rules.file;
        if (!QFileInfo::exists(pad)) continue;
        const auto bytes = media::readFileBytes(pad);
        // A single unreadable list stops the export before any folder is made.
        if (!bytes) return {{}, 0, QStringLiteral("%1 kan niet gelezen worden.").arg(rules.file)};
        lijsten.append({&rules, *bytes});
    }
    if (lijsten.isEmpty()) return {{}, 0, QStringLiteral("Er zijn nog geen eigen lijsten.")};
    const QString map = nieuweMap(doel, datum);
    for (const GevondenLijst& lijst : lijsten) {
        // A failed write stops at once; lists already written stay in the new folder.
        if (!schrijf(map + QLatin1Char('/') + lijst.rules->file, lijst.bytes))
            return {{},
                    0,
                    QStringLiteral("De lijsten konden niet bewaard worden in %1.")
                        .arg(QDir::toNativeSeparators(map))};
    }
    return {map, int(lijsten.size()), {}};
}

Invoer leesMap(const QString& map) {
    Invoer invoer;
    const QFileInfoList bestanden =
        QDir(map).entryInfoList(QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    // Looping over the rules, not the files, keeps the result in the editor's order rather than
    // the folder's.
    for (const lists::ListRules& rules : lists::allListRules()) {
        for (const QFileInfo& info : bestanden) {
            if (info.fileName().compare(rules.file, Qt::CaseInsensitive) != 0) continue;
            const auto bytes = media::readFileBytes(info.filePath(), kMeesteBytes);
            if (!bytes)
                invoer.overgeslagen
                    << QStringLiteral("%1: te groot of niet te lezen").arg(info.fileName());
            else if (lists::playableCount(*bytes, rules) == 0)
                invoer.overgeslagen << QStringLiteral("%1: geen woord dat het spel kan spelen")
                                           .arg(info.fileName());
            else
                invoer.lijsten.append({&rules, *bytes});
            // Only the first matching file counts for each list; a second file whose name differs
            // only in case is passed over without a line in overgeslagen.
            break;
        }
    }
    return invoer;
}

bool schrijfLijst(const QString& eigenMap, const GevondenLijst& lijst) {
    return schrijf(eigenMap + QLatin1Char('/') + lijst.rules->file, lijst.bytes);
}

}  // namespace editor
