/*
 * Reads, writes and updates game 1's record file of four numbers: words found in a row, then
 * hours, minutes and seconds. loadRecord passes readRecord to readStoredFile, which adds the size
 * limit and moving a bad file aside. bewaarAlsRecord rewrites the file only when the current word
 * count is higher and the file was not unreadable. gegevensTekst formats a record for display.
 */
#include "games/game1/Statistiek.h"

#include <optional>

#include "games/game1/Speelklok.h"
#include "media/TextFile.h"

namespace game1 {
namespace {

std::optional<int> wholeNumber(const QString& item) {
    const QString text = item.trimmed();
    // An item must pass isDigits with the limit 9 before toInt reads it. Nine decimal digits
    // always stay below int's largest value.
    if (!media::isDigits(text, 9)) return std::nullopt;
    return text.toInt();
}

media::PrintWriter recordWriter(const Record& record) {
    media::PrintWriter writer;
    for (int value : {record.woorden, record.uren, record.minuten, record.seconden})
        writer.printNumber(value);
    return writer;
}

}  // namespace

// Read item by item, so a file that is not a record is refused at its first item that is not a
// number, not after every item of it has been gathered.
std::optional<Record> readRecord(const QByteArray& bytes) {
    Record record;
    int group[4] = {};
    int filled = 0;
    bool blankSeen = false;
    media::ItemReader reader(bytes);
    while (!reader.atEnd()) {
        const QString item = reader.readItem().value_or(QString());
        // Blank lines after the last group hold no item of it; anywhere else a blank is no number.
        if (item.trimmed().isEmpty()) {
            blankSeen = true;
            continue;
        }
        const std::optional<int> value = wholeNumber(item);
        // A number after a blank means the blank stood inside the records, so the whole file is
        // refused.
        if (blankSeen || !value) return std::nullopt;
        group[filled++] = *value;
        if (filled < 4) continue;
        filled = 0;
        // The clock wraps at 60, so minutes or seconds of 60 or more cannot be a record.
        if (group[2] >= 60 || group[3] >= 60) return std::nullopt;
        // Of several groups the last counts.
        record = Record{group[0], group[1], group[2], group[3]};
    }
    // A trailing partial group, such as three numbers, refuses the file. A file with no numbers
    // gives a default Record.
    if (filled != 0) return std::nullopt;
    return record;
}

RecordBestand loadRecord(const QString& path) {
    std::optional<Record> record;
    const media::StoredFile stored =
        media::readStoredFile(path, media::kLargestScoreFile, [&](const QByteArray& bytes) {
            record = readRecord(bytes);
            return record.has_value();
        });
    RecordBestand bestand{stored.state, {}, stored.keptAs};
    if (bestand.staat == RecordBestand::Staat::Read) bestand.record = *record;
    return bestand;
}

QByteArray printRecord(const Record& record) {
    return recordWriter(record).bytes();
}

bool saveRecord(const QString& path, const Record& record) {
    return recordWriter(record).save(path);
}

BewaarUitkomst bewaarAlsRecord(const QString& path, const Record& current) {
    const RecordBestand bestand = loadRecord(path);
    BewaarUitkomst uitkomst{Bewaren::NietNodig, bestand.keptAs};
    // An equal word count does not replace the stored record.
    if (current.woorden <= bestand.record.woorden) return uitkomst;
    // An unreadable file is never overwritten. The outcome is then Mislukt, the same as for a
    // failed save.
    const bool mag = bestand.staat != RecordBestand::Staat::Unreadable;
    uitkomst.bewaren = mag && saveRecord(path, current) ? Bewaren::Bewaard : Bewaren::Mislukt;
    return uitkomst;
}

QString gegevensTekst(const Record& record) {
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Enkele gegevens :") + crlf + crlf +
           QStringLiteral("Het langst werd er ") + crlf + twoDigits(record.uren) +
           QStringLiteral(" uur, ") + twoDigits(record.minuten) + QStringLiteral(" minuten en ") +
           twoDigits(record.seconden) + QStringLiteral(" seconden naar woorden gezocht.") + crlf +
           crlf + QStringLiteral("Er werden reeds ") + QString::number(record.woorden) +
           QStringLiteral(" juiste woorden achtereenvolgens gevonden.") + crlf + crlf;
}

}  // namespace game1
