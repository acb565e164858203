// Word lists and proverb lists: read as items, as lines, drawn from and checked against a
// list's rules as the games and the list check do; in memory, and from a file through the path
// the games take, size limit included.
#include <QFileInfo>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzFile.h"
#include "games/common/WordDraw.h"
#include "lists/ListCheck.h"
#include "media/TextFile.h"
#include "ui/Random.h"

namespace {

// Draws from the input's own last byte, so every item can be reached.
class FixedRandom : public ui::Random {
public:
    explicit FixedRandom(double value) : value_(value) {}
    void seedFromClock() override {}
    double draw() override { return value_; }

private:
    double value_;
};

// The whole-file check of a word list, a proverb list and a list whose case the game sets: every
// problem on a line of the file and said in words, and a word the dictionary misses found in its
// entry as it stands.
void checkAsTheEditorDoes(const QByteArray& bytes) {
    const qsizetype lineCount = bytes.count('\n') + bytes.count('\r') + 1;
    for (const char* file : {"G1woord1.dat", "G5woord1.dat", "G7woord1.dat"}) {
        const lists::ListRules& rules = *lists::listRulesFor(QString::fromLatin1(file));
        for (const lists::LineProblem& problem : lists::checkListFile(bytes, rules))
            if (problem.line < 1 || problem.line > lineCount || problem.reason.isEmpty())
                std::abort();
        const QStringList playable = lists::playableEntries(bytes, rules);
        const lists::KnownWord evenOnly = [](const QString& word) { return word.size() % 2 == 0; };
        for (const QString& entry : playable)
            for (const QString& word : lists::unknownWords(entry, evenOnly))
                if (!entry.contains(word)) std::abort();
    }
}

void readAll(const QByteArray& bytes, double draw) {
    media::ItemReader items(bytes);
    for (int i = 0; !items.atEnd() && i < 100000; ++i) {
        if (i % 3 == 0)
            items.readNumber();
        else
            items.readItem();
    }
    media::LineReader lines(bytes);
    while (!lines.atEnd()) lines.readLine();
    FixedRandom random(draw);
    games::drawWord(bytes, random);
    // Game 7 plays only the lines its level's rules allow.
    for (const QString& word : lists::playableEntries(bytes, *lists::listRulesFor("G7woord1.dat")))
        if (word.size() > 8) std::abort();
    checkAsTheEditorDoes(bytes);
}

// A file is read whole up to the limit and refused beyond it, by every way of opening it.
void readFromFile(const QString& path) {
    const qint64 size = QFileInfo(path).size();
    const bool fits = size <= media::kLargestTextFile;
    const auto bytes = media::readFileBytes(path);
    if (bytes.has_value() != fits) std::abort();
    if (bytes && bytes->size() != size) std::abort();
    if (media::ItemReader::open(path).has_value() != fits ||
        media::LineReader::open(path).has_value() != fits)
        std::abort();
}

}  // namespace

// The size limit, once: a list padded to it is read whole, one byte more is refused.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const QByteArray list("banaan\r\nt-shirt\r\n\"kat, hond\"\r\n");
    for (const QString& path : fuzzfile::limitFiles(media::kLargestTextFile, list, '\0'))
        readFromFile(path);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    readAll(bytes, size ? data[size - 1] / 256.0 : 0.0);
    readFromFile(fuzzfile::write(bytes));
    return 0;
}
