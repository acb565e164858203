#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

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

// The largest number a table holds; a number beyond it reads as 0, as any item that does not
// read as a number.
inline constexpr double kLargestScoreNumber = 2147483647.0;

// An item's number as the table keeps it: a plain whole number (the fraction dropped), 0 when
// it is no number or lies out of range.
double wholeScoreNumber(const QString& item);

// Every whole record of the file, in file order, more than five included. An incomplete last
// record is left out.
QList<ScoreRecord> readScoreRecords(const QByteArray& bytes, const ScoreLayout& layout);

// A table file as read from disk. A missing file is a new, empty table; a file that is there
// but cannot be read (too large, no access) must never be replaced, or its records are lost.
struct ScoreFile {
    enum class State { Read, Missing, Unreadable };
    State state = State::Missing;
    QList<ScoreRecord> records;

    bool unreadable() const { return state == State::Unreadable; }
};
ScoreFile loadScoreFile(const QString& path, const ScoreLayout& layout);

// Removes the copies an interrupted save can leave beside the table ("Raadwoord6.sco.AbCdEf"):
// only regular files whose name is the table's name, a dot and six letters or digits.
void removeSaveLeftovers(const QString& path);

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

// A name as it can be stored so that it reads back whole and the file keeps its shape: one line,
// no blanks at either end, no double quotes (they become single quotes), only characters of
// the file's code page (accents dropped where a letter has no place in it).
QString storableName(const QString& name);

// The records by the print rule: a name line, then a line per number (" 12 "). A name holding a
// comma stands in double quotes, which the item rules read as one item.
QByteArray printScoreRecords(const QList<ScoreRecord>& records, const ScoreLayout& layout);
// Replaces the file atomically, clearing earlier leftovers first; false when it could not be
// written.
bool saveScoreRecords(const QString& path, const QList<ScoreRecord>& records,
                      const ScoreLayout& layout);

// The captions of a table row: the name, then each number as plain decimal text ("57").
QStringList rowCaptions(const ScoreRecord& record);

}  // namespace games
