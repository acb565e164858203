// Score files: game 1's record and the top-5 tables (a name and three numbers; a name and two);
// in memory, and from a file through the path the games take, size limit included.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzFile.h"
#include "games/common/ScoreTable.h"
#include "games/game1/Statistiek.h"
#include "media/TextFile.h"

namespace {

constexpr games::ScoreLayout kLayouts[] = {{3, 2}, {2, 0}};

void readAndInsert(const QByteArray& bytes) {
    game1::readRecord(bytes);
    for (const games::ScoreLayout& layout : kLayouts) {
        const auto rows = games::topRows(games::readScoreRecords(bytes, layout), layout);
        const games::ScoreRecord candidate{QStringLiteral("Zoë, \"de beste\""),
                                           QList<double>(layout.numbers, 7)};
        games::printScoreRecords(games::insertByScore(rows, candidate, layout), layout);
    }
}

// A file within the limit reads as its bytes do in memory; a larger one as no records at all.
void readFromFile(const QByteArray& input) {
    const QString path = fuzzfile::write(input, media::kLargestScoreFile, false);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) std::abort();
    const QByteArray onDisk = file.readAll();
    const bool fits = onDisk.size() <= media::kLargestScoreFile;
    const game1::Record record = game1::loadRecord(path);
    if (record != (fits ? game1::readRecord(onDisk) : game1::Record{})) std::abort();
    for (const games::ScoreLayout& layout : kLayouts) {
        // Compared as printed, so a number that is no number still equals itself.
        const QByteArray loaded =
            games::printScoreRecords(games::loadScoreRecords(path, layout), layout);
        if (loaded !=
            (fits ? games::printScoreRecords(games::readScoreRecords(onDisk, layout), layout)
                  : QByteArray()))
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    readAndInsert(bytes);
    readFromFile(bytes);
    return 0;
}
