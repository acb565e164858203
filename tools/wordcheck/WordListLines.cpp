/*
 * Splits the raw bytes of a word list into numbered lines at CR LF and decodes each byte as
 * Windows-1252, still returning every line while appending a failure for each stray line end,
 * undefined byte or control character. splitLines scans the bytes and hands each finished line to
 * decodeLine; both append to the same failure list under the current line number.
 */
#include "WordListLines.h"

#include "media/Cp1252.h"

namespace wordcheck {

namespace {

// Two upper-case digits, zero-padded: byte 0x9 gives "0x09".
QString hex(unsigned char byte) {
    return QStringLiteral("0x") +
           QString::number(byte, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

QString decodeLine(const QByteArray& raw, int number, Failures* failures) {
    QString text;
    text.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const auto byte = static_cast<unsigned char>(raw[i]);
        const int column = int(i) + 1;
        const auto decoded = media::decodeCp1252(byte);
        if (!decoded) {
            failures->append({number, QStringLiteral("byte %1 at column %2 is not a Windows-1252 "
                                                     "character")
                                          .arg(hex(byte))
                                          .arg(column)});
            // One character still stands for the byte, so the columns of later bytes match their
            // places in the text.
            text += QChar::ReplacementCharacter;
        } else if (byte < 0x20 || byte == 0x7F) {
            failures->append(
                {number,
                 QStringLiteral("control character %1 at column %2").arg(hex(byte)).arg(column)});
            // A control character is reported but kept, so the entry reads as it stands in the
            // file.
            text += *decoded;
        } else {
            text += *decoded;
        }
    }
    return text;
}

}  // namespace

QList<DecodedLine> splitLines(const QByteArray& bytes, Failures* failures) {
    QByteArray data = bytes;
    if (data.startsWith("\xEF\xBB\xBF")) {
        failures->append({1, QStringLiteral("file starts with a UTF-8 byte order mark")});
        // Stripped so the mark does not decode into the first entry as well.
        data.remove(0, 3);
    }

    QList<DecodedLine> lines;
    QByteArray current;
    int number = 1;
    auto finishLine = [&] {
        lines.append({number, decodeLine(current, number, failures)});
        current.clear();
        ++number;
    };
    for (qsizetype i = 0; i < data.size(); ++i) {
        const char byte = data[i];
        if (byte == '\r' && i + 1 < data.size() && data[i + 1] == '\n') {
            // Skips the LF so the pair ends one line, not two.
            ++i;
            finishLine();
        } else if (byte == '\n') {
            failures->append({number, QStringLiteral("line ends in LF without CR")});
            finishLine();
        } else if (byte == '\r') {
            // A lone CR is dropped from the text and does not start a new line.
            failures->append({number, QStringLiteral("CR without LF")});
        } else {
            current.append(byte);
        }
    }
    // Trailing bytes without CR LF still become a last line; a file ending in CR LF, or an empty
    // file, adds no empty line.
    if (!current.isEmpty()) {
        failures->append({number, QStringLiteral("last line does not end in CR LF")});
        finishLine();
    }
    return lines;
}

}  // namespace wordcheck
