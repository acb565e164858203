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

Record readRecord(const QByteArray& bytes) {
    QList<QString> items;
    media::ItemReader reader(bytes);
    while (!reader.atEnd()) items.append(reader.readItem().value_or(QString()));
    if (items.size() < 4) return {};

    // The program writes one group; of several, the last whole group counts.
    const qsizetype first = (items.size() / 4 - 1) * 4;
    std::optional<int> values[4];
    for (int i = 0; i < 4; ++i) values[i] = wholeNumber(items[first + i]);
    for (const auto& value : values)
        if (!value) return {};
    if (*values[2] >= 60 || *values[3] >= 60) return {};
    return Record{*values[0], *values[1], *values[2], *values[3]};
}

Record loadRecord(const QString& path) {
    const auto bytes = media::readFileBytes(path, media::kLargestScoreFile);
    return bytes ? readRecord(*bytes) : Record{};
}

QByteArray printRecord(const Record& record) {
    return recordWriter(record).bytes();
}

bool saveRecord(const QString& path, const Record& record) {
    return recordWriter(record).save(path);
}

Bewaren bewaarAlsRecord(const QString& path, const Record& current) {
    if (current.woorden <= loadRecord(path).woorden) return Bewaren::NietNodig;
    return saveRecord(path, current) ? Bewaren::Bewaard : Bewaren::Mislukt;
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
