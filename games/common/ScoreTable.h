#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "media/SaveFile.h"

// A top-5 table of named players, kept in a score file: five records in rank order, best
// first, each a name followed by a fixed number of numbers, one of which is the score. Read by
// the item rules, written by the print rule (one value per line).
namespace games {

inline constexpr int kTopRows = 5;

// Where a table's score stands among the numbers that follow the name.
struct ScoreLayout {
    int numbers = 1;     // numbers after the name
    int scoreIndex = 0;  // 0 for the first of them
};

struct ScoreRecord {
    QString name;
    QList<double> numbers;

    double score(const ScoreLayout& layout) const;
    bool operator==(const ScoreRecord&) const = default;
};

// A record with an empty name and every number 0: what a missing record counts as.
ScoreRecord emptyRecord(const ScoreLayout& layout);

// The largest number a table holds.
inline constexpr double kLargestScoreNumber = 2147483647.0;

// The longest name a table keeps: what a name cell shows whole on two lines. Longer names are
// cut where they are typed and again before a table is written.
inline constexpr int kLongestName = 40;

// The records of a table file when it reads as clean records, the way the program writes them:
// whole records of a name and its numbers, at most five, every number a whole number from 0 to
// the largest, no control characters in a name. Line ends may be CR LF or LF alone, and blank
// lines after the last record are harmless. Anything else (an item too many or too few, a blank
// line where a record should be, a fraction, a negative number, text where a number should be)
// gives nothing: such a table must not be rewritten, or its records are lost.
std::optional<QList<ScoreRecord>> readScoreRecords(const QByteArray& bytes,
                                                   const ScoreLayout& layout);

// A table file as read from disk. A missing file is a new, empty table. A file that is there
// but cannot be opened (no access, a folder) must never be replaced. A file that does not read
// as clean records, or is larger than any table, is moved aside whole (`keptAs`, see
// media::keepAside) and a new, empty table starts; when it cannot be moved it is unreadable.
struct ScoreFile {
    using State = media::StoredFile::State;
    State state = State::Missing;
    QList<ScoreRecord> records;
    QString keptAs;

    bool unreadable() const { return state == State::Unreadable; }
};
ScoreFile loadScoreFile(const QString& path, const ScoreLayout& layout);

// The five rows a check compares with: the first five records, missing ones as empty records,
// so any positive score beats them.
QList<ScoreRecord> topRows(QList<ScoreRecord> records, const ScoreLayout& layout);

// Whether the score is strictly greater than the score of at least one of the rows.
bool beatsAnyRow(const QList<ScoreRecord>& rows, double score, const ScoreLayout& layout);

// The candidate becomes a sixth row; for k = 1 to 6, and within it for l = 1 to 6, rows k and
// l change places whole when the score of k is greater than that of l. This leaves the rows by
// falling score; the sixth is dropped.
QList<ScoreRecord> insertByScore(QList<ScoreRecord> rows, const ScoreRecord& candidate,
                                 const ScoreLayout& layout);

// The same, with the row the candidate ended in: 0 for the best, -1 when it was dropped.
struct PlacedScore {
    QList<ScoreRecord> rows;
    int row = -1;
};
PlacedScore placeByScore(QList<ScoreRecord> rows, const ScoreRecord& candidate,
                         const ScoreLayout& layout);

// A name as it can be stored so that it reads back whole and the file keeps its shape: one line,
// no blanks at either end, no double quotes (they become single quotes), only characters of
// the file's code page (accents dropped where a letter has no place in it), at most
// kLongestName characters.
QString storableName(const QString& name);

// The records by the print rule: a name line, then a line per number (" 12 "). A name holding a
// comma stands in double quotes, which the item rules read as one item.
QByteArray printScoreRecords(const QList<ScoreRecord>& records, const ScoreLayout& layout);
// Replaces the file atomically; false when it could not be written, or when what would be
// written would not read back as the same records (too large, for one): the old table stays.
bool saveScoreRecords(const QString& path, const QList<ScoreRecord>& records,
                      const ScoreLayout& layout);

// The captions of a table row: the name, then each number as plain decimal text ("57").
QStringList rowCaptions(const ScoreRecord& record);

}  // namespace games
