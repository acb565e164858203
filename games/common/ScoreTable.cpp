#include "games/common/ScoreTable.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>
#include <utility>

#include "media/Cp1252.h"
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
    const QString text = QString::fromUcs4(&ch, 1);
    if (ch < 0x20 || (ch >= 0x7F && ch < 0xA0) || ch == 0x2028 || ch == 0x2029)
        return QStringLiteral(" ");
    if (inCodePage(text)) return text;
    // A letter with an accent the code page lacks keeps its base letter.
    const QString base = baseLetter(ch);
    if (!base.isEmpty() && base != text && inCodePage(base)) return base;
    return QStringLiteral("?");
}

media::PrintWriter scoreWriter(const QList<ScoreRecord>& records, const ScoreLayout& layout) {
    media::PrintWriter writer;
    for (const ScoreRecord& record : records) {
        const QString name = storableName(record.name);
        writer.printText(
            name.contains(QLatin1Char(',')) ? QLatin1Char('"') + name + QLatin1Char('"') : name);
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

QList<ScoreRecord> readScoreRecords(const QByteArray& bytes, const ScoreLayout& layout) {
    QList<ScoreRecord> records;
    media::ItemReader reader(bytes);
    while (!reader.atEnd()) {
        ScoreRecord record;
        record.name = *reader.readItem();
        for (int i = 0; i < layout.numbers; ++i) {
            const auto item = reader.readItem();
            if (!item) return records;
            record.numbers.append(wholeScoreNumber(*item));
        }
        records.append(std::move(record));
    }
    return records;
}

double wholeScoreNumber(const QString& item) {
    const double value = std::trunc(media::numericValue(item));
    return std::fabs(value) <= kLargestScoreNumber ? value : 0.0;
}

ScoreFile loadScoreFile(const QString& path, const ScoreLayout& layout) {
    removeSaveLeftovers(path);
    ScoreFile file;
    if (const auto bytes = media::readFileBytes(path, media::kLargestScoreFile)) {
        file.state = ScoreFile::State::Read;
        file.records = readScoreRecords(*bytes, layout);
    } else {
        // A symbolic link to nowhere is there too: writing through it is not ours to do.
        const QFileInfo info(path);
        file.state = info.exists() || info.isSymLink() ? ScoreFile::State::Unreadable
                                                       : ScoreFile::State::Missing;
    }
    return file;
}

void removeSaveLeftovers(const QString& path) {
    const QFileInfo table(path);
    const QDir folder = table.absoluteDir();
    const QRegularExpression leftover(QStringLiteral("^") +
                                      QRegularExpression::escape(table.fileName()) +
                                      QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    const QStringList candidates =
        folder.entryList({table.fileName() + QStringLiteral(".??????")},
                         QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::System);
    for (const QString& name : candidates) {
        const QFileInfo info(folder.filePath(name));
        if (leftover.match(name).hasMatch() && info.isFile() && !info.isSymLink())
            QFile::remove(info.filePath());
    }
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
    rows = topRows(std::move(rows), layout);
    rows.append(candidate);
    for (qsizetype k = 0; k < rows.size(); ++k)
        for (qsizetype l = 0; l < rows.size(); ++l)
            if (rows[k].score(layout) > rows[l].score(layout)) std::swap(rows[k], rows[l]);
    rows.removeLast();
    return rows;
}

QString storableName(const QString& name) {
    QString stored;
    stored.reserve(name.size());
    for (char32_t ch : name.toUcs4()) stored.append(storableChar(ch));
    return stored.trimmed();
}

QByteArray printScoreRecords(const QList<ScoreRecord>& records, const ScoreLayout& layout) {
    return scoreWriter(records, layout).bytes();
}

bool saveScoreRecords(const QString& path, const QList<ScoreRecord>& records,
                      const ScoreLayout& layout) {
    removeSaveLeftovers(path);
    return scoreWriter(records, layout).save(path);
}

QStringList rowCaptions(const ScoreRecord& record) {
    QStringList captions{record.name};
    for (double number : record.numbers) captions << media::printedNumber(number).trimmed();
    return captions;
}

}  // namespace games
