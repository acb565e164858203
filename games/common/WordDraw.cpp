/*
 * Draws one item from a word list in two passes with ItemReader. The first pass counts the items
 * and remembers the last one. The second reads as many items as the numbering asks for.
 */
#include "games/common/WordDraw.h"

#include "media/TextFile.h"
#include "ui/Random.h"

namespace games {

DrawnWord drawWord(const QByteArray& list, ui::Random& random, Numbering numbering) {
    DrawnWord drawn;
    media::ItemReader counter(list);
    while (!counter.atEnd()) {
        ++drawn.itemCount;
        drawn.word = counter.readItem().value_or(QString());
    }
    if (drawn.itemCount == 0) return drawn;

    // With 4 items and a pick of 0, ZeroKeepsLast reads nothing and keeps the last item from the
    // counting pass. FromOne reads one item, the first.
    int toRead = random.pick(drawn.itemCount);
    if (numbering == Numbering::FromOne) ++toRead;
    media::ItemReader reader(list);
    for (int i = 0; i < toRead; ++i) drawn.word = reader.readItem().value_or(QString());
    return drawn;
}

std::optional<DrawnWord> drawWordFromFile(const QString& path, ui::Random& random,
                                          Numbering numbering) {
    const auto bytes = media::readFileBytes(path);
    if (!bytes) return std::nullopt;
    return drawWord(*bytes, random, numbering);
}

QStringList readLines(const QByteArray& list) {
    QStringList lines;
    media::LineReader reader(list);
    while (auto line = reader.readLine()) {
        const QString word = line->trimmed();
        if (!word.isEmpty()) lines << word;
    }
    return lines;
}

}  // namespace games
