// Score files: game 1's record and the top-5 tables (a name and three numbers; a name and two).
#include <cstddef>
#include <cstdint>

#include "games/common/ScoreTable.h"
#include "games/game1/Statistiek.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    game1::readRecord(bytes);
    for (const games::ScoreLayout layout : {games::ScoreLayout{3, 2}, games::ScoreLayout{2, 0}}) {
        const auto rows = games::topRows(games::readScoreRecords(bytes, layout), layout);
        const games::ScoreRecord candidate{QStringLiteral("Zoë, \"de beste\""),
                                           QList<double>(layout.numbers, 7)};
        games::printScoreRecords(games::insertByScore(rows, candidate, layout), layout);
    }
    return 0;
}
