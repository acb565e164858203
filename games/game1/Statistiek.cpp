#include "games/game1/Statistiek.h"

#include <QList>
#include <QRegularExpression>
#include <optional>

#include "games/game1/Speelklok.h"
#include "media/TextFile.h"

namespace game1 {
namespace {

std::optional<int> wholeNumber(const QString& item) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    const QString text = item.trimmed();
    if (!digits.match(text).hasMatch()) return std::nullopt;
    return text.toInt();
}

media::PrintWriter recordWriter(const Record& record) {
    media::PrintWriter writer;
    for (int value : {record.woorden, record.uren, record.minuten, record.seconden})
        writer.printNumber(value);
    return writer;
}

}  // namespace

std::optional<Record> readRecord(const QByteArray& bytes) {
    QList<QString> items;
    media::ItemReader reader(bytes);
    while (!reader.atEnd()) items.append(reader.readItem().value_or(QString()));
    // Blank lines after the last group hold no item of it.
    while (!items.isEmpty() && items.last().trimmed().isEmpty()) items.removeLast();
    if (items.size() % 4 != 0) return std::nullopt;

    Record record;
    for (qsizetype first = 0; first < items.size(); first += 4) {
        std::optional<int> values[4];
        for (int i = 0; i < 4; ++i) values[i] = wholeNumber(items[first + i]);
        for (const auto& value : values)
            if (!value) return std::nullopt;
        if (*values[2] >= 60 || *values[3] >= 60) return std::nullopt;
        // Of several groups the last counts.
        record = Record{*values[0], *values[1], *values[2], *values[3]};
    }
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
    if (current.woorden <= bestand.record.woorden) return uitkomst;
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
