#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "media/SaveFile.h"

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

// The record a file holds: the last of its groups of four whole numbers (the program writes
// one), minutes and seconds below 60. An empty file holds no record (0 words at 00:00:00), and
// blank lines after the last group are harmless. A file that is anything else (a group cut
// short, text, a negative or too large number) gives nothing: it is not a record the program
// can read, and must not be written over.
std::optional<Record> readRecord(const QByteArray& bytes);

// The record file as read from disk. A missing file is no record yet. One that is there but
// cannot be opened is never replaced; one that holds no readable record, or is far larger than
// a record can be, is kept aside whole (`keptAs`) and counts as no record.
struct RecordBestand {
    using Staat = media::StoredFile::State;
    Staat staat = Staat::Missing;
    Record record;
    QString keptAs;
};
RecordBestand loadRecord(const QString& path);

// The four numbers by the print rule (" 4 ", CR LF).
QByteArray printRecord(const Record& record);
// Replaces the file atomically; false when it could not be written.
bool saveRecord(const QString& path, const Record& record);

enum class Bewaren { NietNodig, Bewaard, Mislukt };
struct BewaarUitkomst {
    Bewaren bewaren = Bewaren::NietNodig;
    QString keptAs;  // a damaged record file found on the way, now kept aside here
};

// Writes the file when `current` holds more words than the stored record. A failed write
// leaves the stored record as it was, and a file that cannot be read is never written over.
BewaarUitkomst bewaarAlsRecord(const QString& path, const Record& current);

// The text of "Enkele gegevens": times in two digits.
QString gegevensTekst(const Record& record);

}  // namespace game1
