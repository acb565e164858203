#include "media/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "media/Cp1252.h"
#include "media/SaveFile.h"

namespace media {
namespace {

constexpr qint64 kReadPart = 4096;

}  // namespace

std::optional<QByteArray> readFileBytes(const QString& path, qint64 maxBytes) {
    // Only a regular file: opening a named pipe or a device put in a list's place would block
    // the game for good, or never end.
    if (!QFileInfo(path).isFile()) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxBytes) return std::nullopt;
    // Read by the size the file has, not the limit: a buffer of the limit is megabytes for a list
    // of a few words. A file that grows meanwhile, or tells no size, is read on in parts until
    // its end, or one byte past the limit, which tells a file that is too large without reading
    // it all.
    QByteArray bytes;
    qint64 wanted = file.size() + 1;
    for (;;) {
        const QByteArray part = file.read(std::min(wanted, maxBytes + 1 - bytes.size()));
        if (file.error() != QFileDevice::NoError) return std::nullopt;
        bytes += part;
        if (bytes.size() > maxBytes) return std::nullopt;
        if (part.isEmpty()) return bytes;
        wanted = kReadPart;
    }
}

TextDecoding::TextDecoding(const QByteArray& bytes) : utf8_(bytes.startsWith("\xEF\xBB\xBF")) {}

QString TextDecoding::decode(const QByteArray& bytes) const {
    return utf8_ ? QString::fromUtf8(bytes) : fromCp1252(bytes);
}

std::optional<ItemReader> ItemReader::open(const QString& path) {
    auto bytes = readFileBytes(path);
    if (!bytes) return std::nullopt;
    return ItemReader(std::move(*bytes));
}

bool ItemReader::atLineEnd() const {
    return !atEnd() && (bytes_[pos_] == '\r' || bytes_[pos_] == '\n');
}

void ItemReader::skipLineEnd() {
    if (atEnd()) return;
    if (bytes_[pos_] == '\r') {
        ++pos_;
        if (!atEnd() && bytes_[pos_] == '\n') ++pos_;
    } else if (bytes_[pos_] == '\n') {
        ++pos_;
    }
}

void ItemReader::skipSeparator() {
    if (!atEnd() && bytes_[pos_] == ',') {
        ++pos_;
        // "word," at the end of a line is the word alone, not the word and an empty item.
        if (atLineEnd()) skipLineEnd();
        return;
    }
    skipLineEnd();
}

std::optional<QString> ItemReader::readItem() {
    if (atEnd()) return std::nullopt;
    while (!atEnd() && (bytes_[pos_] == ' ' || bytes_[pos_] == '\t')) ++pos_;

    QByteArray item;
    if (!atEnd() && bytes_[pos_] == '"') {
        ++pos_;
        const qsizetype close = bytes_.indexOf('"', pos_);
        const qsizetype end = close < 0 ? bytes_.size() : close;
        item = bytes_.mid(pos_, end - pos_);
        pos_ = close < 0 ? end : end + 1;
        // Whatever follows the closing quote up to the separator is dropped with it.
        while (!atEnd() && bytes_[pos_] != ',' && !atLineEnd()) ++pos_;
        skipSeparator();
        return decoding_.decode(item);
    }

    const qsizetype start = pos_;
    while (!atEnd() && bytes_[pos_] != ',' && !atLineEnd()) ++pos_;
    item = bytes_.mid(start, pos_ - start);
    skipSeparator();
    while (!item.isEmpty() && (item.back() == ' ' || item.back() == '\t')) item.chop(1);
    return decoding_.decode(item);
}

std::optional<double> ItemReader::readNumber() {
    auto item = readItem();
    if (!item) return std::nullopt;
    return numericValue(*item);
}

std::optional<LineReader> LineReader::open(const QString& path) {
    auto bytes = readFileBytes(path);
    if (!bytes) return std::nullopt;
    return LineReader(std::move(*bytes));
}

std::optional<QString> LineReader::readLine() {
    if (atEnd()) return std::nullopt;
    qsizetype end = bytes_.indexOf('\n', pos_);
    const qsizetype next = end < 0 ? bytes_.size() : end + 1;
    if (end < 0) end = bytes_.size();
    if (end > pos_ && bytes_[end - 1] == '\r') --end;
    const QString line = decoding_.decode(bytes_.mid(pos_, end - pos_));
    pos_ = next;
    return line;
}

bool isDigits(QStringView text, int most) {
    return !text.isEmpty() && text.size() <= most &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

double numericValue(const QString& text) {
    static const QRegularExpression leadingNumber(
        QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    const auto match = leadingNumber.match(text.trimmed());
    if (!match.hasMatch()) return 0;
    bool ok = false;
    const double value = match.captured(0).toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

QString printedNumber(double value) {
    QString digits;
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        digits = QString::number(static_cast<long long>(value));
    else
        digits = QString::number(value, 'g', 15);
    // A blank stands where a minus sign would, and one follows the number.
    if (!digits.startsWith(QLatin1Char('-'))) digits.prepend(QLatin1Char(' '));
    return digits + QLatin1Char(' ');
}

void PrintWriter::printText(const QString& text) {
    bytes_ += toCp1252(text) + "\r\n";
}

void PrintWriter::printNumber(double value) {
    bytes_ += toCp1252(printedNumber(value)) + "\r\n";
}

bool PrintWriter::save(const QString& path) const {
    return saveFileAtomically(path, bytes_);
}

}  // namespace media
