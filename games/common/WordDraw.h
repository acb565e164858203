#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace ui {
class Random;
}

namespace games {

struct DrawnWord {
    QString word;       // empty when the list holds no items, or the item drawn is empty
    int itemCount = 0;  // items counted in the list
};

// How a draw in [0, 1) becomes an item number; both give every item the same chance.
enum class Numbering {
    // k = Int(count x r) items are read; k = 0 keeps the last item of the counting pass.
    ZeroKeepsLast,
    // Item Int(count x r) + 1 is taken, so r = 0 gives the first item.
    FromOne,
};

// Counts the items of a word list, draws and takes the item the numbering names.
DrawnWord drawWord(const QByteArray& list, ui::Random& random,
                   Numbering numbering = Numbering::ZeroKeepsLast);

// The same on a file; nothing when the file cannot be read.
std::optional<DrawnWord> drawWordFromFile(const QString& path, ui::Random& random,
                                          Numbering numbering = Numbering::ZeroKeepsLast);

// A list read as lines: every line trimmed, blank lines left out.
QStringList readLines(const QByteArray& list);

}  // namespace games
