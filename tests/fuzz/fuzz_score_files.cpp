// Score files: game 1's record and the top-5 tables (a name and three numbers; a name and two);
// in memory, and from a file through the path the games take, size limit, keeping aside and
// saving included.
#include <QDir>
#include <QFileInfo>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzFile.h"
#include "games/common/ScoreTable.h"
#include "games/game1/Statistiek.h"
#include "media/SaveFile.h"
#include "media/TextFile.h"

namespace {

constexpr games::ScoreLayout kLayouts[] = {{3, 2}, {2, 0}};

void check(bool ok) {
    if (!ok) std::abort();
}

// Records as a save stores them.
QList<games::ScoreRecord> stored(QList<games::ScoreRecord> records) {
    for (games::ScoreRecord& record : records) record.name = games::storableName(record.name);
    return records;
}

// Whatever a clean table or record holds, and whatever is entered into it, is written so that it
// reads back the same: a save never makes a file the next read would refuse.
void readAndInsert(const QByteArray& bytes) {
    if (const auto record = game1::readRecord(bytes))
        check(game1::readRecord(game1::printRecord(*record)) == *record);
    for (const games::ScoreLayout& layout : kLayouts) {
        const auto records = games::readScoreRecords(bytes, layout);
        if (!records) continue;
        const games::ScoreRecord candidate{QString::fromLatin1(bytes.left(60)),
                                           QList<double>(layout.numbers, 7)};
        const auto rows = stored(games::insertByScore(*records, candidate, layout));
        const QByteArray printed = games::printScoreRecords(rows, layout);
        check(printed.size() <= media::kLargestScoreFile);
        check(games::readScoreRecords(printed, layout) == rows);
    }
}

// A table read clean, with a row entered, is saved through a copy beside the file and reads back
// as saved, with no copy left behind.
void savedAndReadBack(const QList<games::ScoreRecord>& records, const games::ScoreLayout& layout) {
    const QString name = QStringLiteral("opgeslagen.sco");
    const QString path = fuzzfile::filePath(name);
    const games::ScoreRecord entered{QStringLiteral("Kim"), QList<double>(layout.numbers, 7)};
    const auto rows = stored(games::insertByScore(records, entered, layout));
    check(games::saveScoreRecords(path, rows, layout));
    const games::ScoreFile back = games::loadScoreFile(path, layout);
    check(back.state == games::ScoreFile::State::Read && back.records == rows);
    for (const QString& file : QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden))
        check(!media::isSaveLeftoverOf(file, name));
}

// A file within the limit that reads clean is read as its bytes are in memory and left alone;
// any other is moved aside whole and the table starts empty.
void readFromFile(const QString& path) {
    const QByteArray onDisk = fuzzfile::bytes(path);
    const bool fits = onDisk.size() <= media::kLargestScoreFile;
    const auto keptAside = [&](const QString& keptAs) {
        check(keptAs == path + QStringLiteral(".beschadigd"));
        check(!QFileInfo::exists(path) && fuzzfile::bytes(keptAs) == onDisk);
        check(QFile::rename(keptAs, path));
    };

    const game1::RecordBestand record = game1::loadRecord(path);
    const auto clean = fits ? game1::readRecord(onDisk) : std::nullopt;
    if (clean)
        check(record.staat == game1::RecordBestand::Staat::Read && record.record == *clean);
    else
        keptAside(record.keptAs);

    for (const games::ScoreLayout& layout : kLayouts) {
        const games::ScoreFile file = games::loadScoreFile(path, layout);
        const auto records = fits ? games::readScoreRecords(onDisk, layout) : std::nullopt;
        if (records) {
            check(file.state == games::ScoreFile::State::Read && file.records == *records);
            savedAndReadBack(*records, layout);
        } else
            keptAside(file.keptAs);
    }
}

}  // namespace

// The size limit, once: a clean table padded to it with blank lines is read, one byte more is
// kept aside.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const QByteArray table("Anna\r\n 3 \r\n 7 \r\n 50 \r\n");
    for (const QString& path : fuzzfile::limitFiles(media::kLargestScoreFile, table, '\n'))
        readFromFile(path);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    readAndInsert(bytes);
    readFromFile(fuzzfile::write(bytes));
    return 0;
}
