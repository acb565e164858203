#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// A word list read whole when its screen loads, as far as the screen can hold it.
namespace lists {

// Error numbers shown to the player when a list cannot be read.
inline constexpr int kFileNotFound = 53;
inline constexpr int kFileAccessError = 75;

struct WordList {
    QStringList words;
    int errorNumber = 0;  // 0 when the list was read
};

// Reads the list item by item. `accept` turns an item into the word to keep, or rejects it
// (an empty item, a word too long or holding characters the game cannot show); rejected items
// are passed over. Reading stops after `maxWords` words.
WordList readWordList(const QString& path, int maxWords,
                      const std::function<std::optional<QString>(const QString& item)>& accept);

}  // namespace lists
