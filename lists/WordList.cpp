/*
 * Reads a game's word list through ItemReader, keeping whatever accept turns each item into.
 */
#include "lists/WordList.h"

#include <QFileInfo>

#include "media/TextFile.h"

namespace lists {

WordList readWordList(const QString& path, int maxWords,
                      const std::function<std::optional<QString>(const QString& item)>& accept) {
    WordList list;
    auto reader = media::ItemReader::open(path);
    if (!reader) {
        // A path that cannot be opened gets kFileAccessError if the file exists and kFileNotFound
        // if not.
        list.errorNumber = QFileInfo::exists(path) ? kFileAccessError : kFileNotFound;
        return list;
    }
    // maxWords counts kept words, so rejected items take up no room.
    while (!reader->atEnd() && list.words.size() < maxWords) {
        const std::optional<QString> item = reader->readItem();
        if (!item) break;
        if (std::optional<QString> word = accept(*item)) list.words << *word;
    }
    return list;
}

}  // namespace lists
