#pragma once

#include <QByteArray>
#include <QString>

// The record of game 1: the most words guessed in one visit, and the play time at which that
// number was reached. Kept in "Raadwoord1.sco" as four numbers, one per line.
namespace game1 {

inline const QString kStatistiekBestand = QStringLiteral("Raadwoord1.sco");

struct Record {
    int woorden = 0;
    int uren = 0;
    int minuten = 0;
    int seconden = 0;

    bool operator==(const Record&) const = default;
};

// The last complete group of four whole numbers. A file that holds no such group, or whose
// last group is not four whole numbers (with minutes and seconds below 60), is no record at
// all: 0 words at 00:00:00.
Record readRecord(const QByteArray& bytes);
// A missing or unreadable file counts as no record, and so does one far larger than a record
// can be (it is not read whole).
Record loadRecord(const QString& path);

// The four numbers by the print rule (" 4 ", CR LF).
QByteArray printRecord(const Record& record);
// Replaces the file atomically; false when it could not be written.
bool saveRecord(const QString& path, const Record& record);

enum class Bewaren { NietNodig, Bewaard, Mislukt };

// Writes the file when `current` holds more words than the stored record. A failed write
// leaves the stored record as it was.
Bewaren bewaarAlsRecord(const QString& path, const Record& current);

// The text of "Enkele gegevens": times in two digits.
QString gegevensTekst(const Record& record);

}  // namespace game1
