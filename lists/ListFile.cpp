/*
 * Reads and writes list files through the media text readers and PrintWriter, with ListRules
 * choosing between items and whole lines. readEntries drops blank entries but keeps the rest
 * untrimmed. Both writers pass every entry through printed, which quotes an entry holding a comma
 * in an item list.
 */
#include "lists/ListFile.h"

#include <QDir>
#include <QFileInfo>

#include "media/TextFile.h"

namespace lists {
namespace {

// An entry holding a comma stands in quotes, or the item reader would split it.
media::PrintWriter printed(const QStringList& entries, const ListRules& rules) {
    media::PrintWriter writer;
    for (const QString& entry : entries) {
        const bool quote = rules.readAs == ListReading::Items && entry.contains(u',');
        // Only the whole entry is wrapped. A Lines list never quotes, since its reader takes the
        // whole line, comma and all.
        writer.printText(quote ? u'"' + entry + u'"' : entry);
    }
    return writer;
}

}  // namespace

QStringList readEntries(const QByteArray& bytes, const ListRules& rules) {
    QStringList entries;
    if (rules.readAs == ListReading::Lines) {
        media::LineReader reader(bytes);
        while (const auto line = reader.readLine()) {
            if (!line->trimmed().isEmpty()) entries << *line;
        }
    } else {
        media::ItemReader reader(bytes);
        while (const auto item = reader.readItem()) {
            if (!item->trimmed().isEmpty()) entries << *item;
        }
    }
    return entries;
}

QByteArray listFileBytes(const QStringList& entries, const ListRules& rules) {
    return printed(entries, rules).bytes();
}

bool saveListFile(const QString& path, const QStringList& entries, const ListRules& rules) {
    // The parent folder is made first; if that fails, nothing is written.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    return printed(entries, rules).save(path);
}

}  // namespace lists
