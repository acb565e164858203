#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace ui {
class Random;
}

namespace games {

struct DrawnWord {
    QString word;       // empty when the list holds no items, or the item drawn is empty
    int itemCount = 0;  // items counted in the list
};

// Counts the items of a word list, draws k in [0, count) and takes item k (counting from 1);
// k = 0 keeps the last item, so every item has the same chance.
DrawnWord drawWord(const QByteArray& list, ui::Random& random);

// The same on a file; nothing when the file cannot be read.
std::optional<DrawnWord> drawWordFromFile(const QString& path, ui::Random& random);

// A list read as lines: every line trimmed, blank lines left out so no empty word is drawn;
// k in [0, count) gives line k + 1. `itemCount` is the number of non-blank lines.
DrawnWord drawLine(const QByteArray& list, ui::Random& random);
std::optional<DrawnWord> drawLineFromFile(const QString& path, ui::Random& random);

}  // namespace games
