#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The program's text files: read item by item or line by line, written by the print rule.
namespace media {

// The program's text files are small; anything larger than these is not one of them, and
// reading it whole would freeze the screen.
inline constexpr qint64 kLargestTextFile = 16LL * 1024 * 1024;  // word lists, proverbs
inline constexpr qint64 kLargestScoreFile = 64LL * 1024;        // score files

// The whole file's bytes, or nothing when it cannot be opened or holds more than `maxBytes`.
std::optional<QByteArray> readFileBytes(const QString& path, qint64 maxBytes = kLargestTextFile);

// A file saved as UTF-8 with a byte-order mark (as some editors do) is read as UTF-8, the mark
// left out; any other file is Windows-1252. Both readers read both.
class TextDecoding {
public:
    explicit TextDecoding(const QByteArray& bytes);
    // Where the text begins: after the mark, if there is one.
    qsizetype start() const { return utf8_ ? 3 : 0; }
    QString decode(const QByteArray& bytes) const;

private:
    bool utf8_ = false;
};

// Reads items: a value up to a comma or line end; a value in double quotes may hold both.
class ItemReader {
public:
    explicit ItemReader(QByteArray bytes)
        : bytes_(std::move(bytes)), decoding_(bytes_), pos_(decoding_.start()) {}
    // A part of a file, such as one line of it, read as the whole file is.
    ItemReader(QByteArray part, TextDecoding decoding)
        : bytes_(std::move(part)), decoding_(decoding) {}
    static std::optional<ItemReader> open(const QString& path);

    bool atEnd() const { return pos_ >= bytes_.size(); }
    // Nothing when the end was already reached (reading past the end).
    std::optional<QString> readItem();
    std::optional<double> readNumber();

private:
    bool atLineEnd() const;
    void skipLineEnd();
    void skipSeparator();

    QByteArray bytes_;
    TextDecoding decoding_;
    qsizetype pos_ = 0;
};

// Reads whole lines, without their CR LF; quotes and commas belong to the line.
class LineReader {
public:
    explicit LineReader(QByteArray bytes)
        : bytes_(std::move(bytes)), decoding_(bytes_), pos_(decoding_.start()) {}
    static std::optional<LineReader> open(const QString& path);

    bool atEnd() const { return pos_ >= bytes_.size(); }
    std::optional<QString> readLine();

private:
    QByteArray bytes_;
    TextDecoding decoding_;
    qsizetype pos_ = 0;
};

// Whether `text` is 1 to `most` digits 0 to 9 and nothing else.
bool isDigits(QStringView text, int most);

// The numeric value of an item's text: its leading number, or 0 when it holds none.
double numericValue(const QString& text);

// Writes one value per line, ended by CR LF: text unchanged, numbers as " 12 ".
class PrintWriter {
public:
    void printText(const QString& text);
    void printNumber(double value);
    const QByteArray& bytes() const { return bytes_; }
    // Replaces the file atomically: a failed write (a full disk included) leaves the old file
    // whole and returns false.
    bool save(const QString& path) const;

private:
    QByteArray bytes_;
};

// The text of a number as the print rule writes it, without the line end.
QString printedNumber(double value);

}  // namespace media
