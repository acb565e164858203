#include "games/common/ScoreTable.h"

#include <utility>

#include "media/Cp1252.h"
#include "media/SaveFile.h"
#include "media/TextFile.h"

namespace games {
namespace {

bool inCodePage(const QString& ch) {
    return media::fromCp1252(media::toCp1252(ch)) == ch;
}

// Letters whose base letter no decomposition gives.
QString baseLetter(char32_t ch) {
    switch (ch) {
        case U'Ł':
            return QStringLiteral("L");
        case U'ł':
            return QStringLiteral("l");
        case U'Đ':
            return QStringLiteral("D");
        case U'đ':
            return QStringLiteral("d");
        case U'ı':
            return QStringLiteral("i");
        default:
            break;
    }
    const QString base = QString::fromUcs4(&ch, 1).normalized(QString::NormalizationForm_KD);
    return base.isEmpty() ? QString() : base.left(1);
}

QString storableChar(char32_t ch) {
    if (ch == U'"') return QStringLiteral("'");
    // Not const: returned, each is moved rather than copied.
    QString text = QString::fromUcs4(&ch, 1);
    if (ch < 0x20 || (ch >= 0x7F && ch < 0xA0) || ch == 0x2028 || ch == 0x2029)
        return QStringLiteral(" ");
    if (inCodePage(text)) return text;
    // A letter with an accent the code page lacks keeps its base letter.
    QString base = baseLetter(ch);
    if (!base.isEmpty() && base != text && inCodePage(base)) return base;
    return QStringLiteral("?");
}

bool hasControlCharacter(const QString& text) {
    for (QChar ch : text)
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7F) return true;
    return false;
}

// A number as the program writes it: digits only, blanks around them, within the range.
std::optional<double> wholeNumber(const QString& item) {
    const QString text = item.trimmed();
    if (!media::isDigits(text, 10)) return std::nullopt;
    const double value = text.toDouble();
    if (value > kLargestScoreNumber) return std::nullopt;
    return value;
}

// The bytes EF BB BF, as the code page the file is written in reads them.
constexpr QStringView kByteOrderMark(u"\u00EF\u00BB\u00BF");

media::PrintWriter scoreWriter(const QList<ScoreRecord>& records, const ScoreLayout& layout) {
    media::PrintWriter writer;
    for (const ScoreRecord& record : records) {
        const QString name = storableName(record.name);
        // Quotes keep a comma inside the name, and keep a name that starts with the three
        // letters whose bytes mark a UTF-8 file from turning the whole file into UTF-8.
        const bool quoted = name.contains(QLatin1Char(',')) || name.startsWith(kByteOrderMark);
        writer.printText(quoted ? QLatin1Char('"') + name + QLatin1Char('"') : name);
        for (int i = 0; i < layout.numbers; ++i)
            writer.printNumber(i < record.numbers.size() ? record.numbers.at(i) : 0.0);
    }
    return writer;
}

}  // namespace

double ScoreRecord::score(const ScoreLayout& layout) const {
    return layout.scoreIndex < numbers.size() ? numbers.at(layout.scoreIndex) : 0.0;
}

ScoreRecord emptyRecord(const ScoreLayout& layout) {
    return ScoreRecord{QString(), QList<double>(layout.numbers, 0.0)};
}

std::optional<QList<ScoreRecord>> readScoreRecords(const QByteArray& bytes,
                                                   const ScoreLayout& layout) {
    // Blank lines after the last record hold no item of it.
    qsizetype end = bytes.size();
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (end > 0 && blank(bytes[end - 1])) --end;
    QList<ScoreRecord> records;
    media::ItemReader reader(bytes.left(end));
    while (!reader.atEnd()) {
        if (records.size() == kTopRows) return std::nullopt;
        ScoreRecord record;
        record.name = *reader.readItem();
        if (hasControlCharacter(record.name)) return std::nullopt;
        for (int i = 0; i < layout.numbers; ++i) {
            const auto item = reader.readItem();
            const auto number = item ? wholeNumber(*item) : std::nullopt;
            if (!number) return std::nullopt;
            record.numbers.append(*number);
        }
        records.append(std::move(record));
    }
    return records;
}

ScoreFile loadScoreFile(const QString& path, const ScoreLayout& layout) {
    std::optional<QList<ScoreRecord>> records;
    const media::StoredFile stored =
        media::readStoredFile(path, media::kLargestScoreFile, [&](const QByteArray& bytes) {
            records = readScoreRecords(bytes, layout);
            return records.has_value();
        });
    ScoreFile file{stored.state, {}, stored.keptAs};
    if (file.state == ScoreFile::State::Read) file.records = *records;
    return file;
}

QList<ScoreRecord> topRows(QList<ScoreRecord> records, const ScoreLayout& layout) {
    if (records.size() > kTopRows) records.resize(kTopRows);
    while (records.size() < kTopRows) records.append(emptyRecord(layout));
    return records;
}

bool beatsAnyRow(const QList<ScoreRecord>& rows, double score, const ScoreLayout& layout) {
    for (const ScoreRecord& row : rows)
        if (score > row.score(layout)) return true;
    return false;
}

QList<ScoreRecord> insertByScore(QList<ScoreRecord> rows, const ScoreRecord& candidate,
                                 const ScoreLayout& layout) {
    return placeByScore(std::move(rows), candidate, layout).rows;
}

PlacedScore placeByScore(QList<ScoreRecord> rows, const ScoreRecord& candidate,
                         const ScoreLayout& layout) {
    rows = topRows(std::move(rows), layout);
    rows.append(candidate);
    // The candidate is followed through the exchanges, so an equal row is never taken for it.
    qsizetype placed = rows.size() - 1;
    for (qsizetype k = 0; k < rows.size(); ++k)
        for (qsizetype l = 0; l < rows.size(); ++l)
            if (rows[k].score(layout) > rows[l].score(layout)) {
                std::swap(rows[k], rows[l]);
                if (placed == k)
                    placed = l;
                else if (placed == l)
                    placed = k;
            }
    rows.removeLast();
    return {rows, placed < rows.size() ? int(placed) : -1};
}

QString storableName(const QString& name) {
    QString stored;
    stored.reserve(name.size());
    for (char32_t ch : name.toUcs4()) stored.append(storableChar(ch));
    return stored.trimmed().left(kLongestName).trimmed();
}

QByteArray printScoreRecords(const QList<ScoreRecord>& records, const ScoreLayout& layout) {
    return scoreWriter(records, layout).bytes();
}

bool saveScoreRecords(const QString& path, const QList<ScoreRecord>& records,
                      const ScoreLayout& layout) {
    const QByteArray bytes = printScoreRecords(records, layout);
    // A table the next read would refuse would lock every later score out.
    QList<ScoreRecord> stored = records;
    for (ScoreRecord& record : stored) {
        record.name = storableName(record.name);
        record.numbers.resize(layout.numbers, 0.0);
    }
    if (bytes.size() > media::kLargestScoreFile || readScoreRecords(bytes, layout) != stored)
        return false;
    return media::saveFileAtomically(path, bytes);
}

QStringList rowCaptions(const ScoreRecord& record) {
    QStringList captions{record.name};
    for (double number : record.numbers) captions << media::printedNumber(number).trimmed();
    return captions;
}

}  // namespace games
