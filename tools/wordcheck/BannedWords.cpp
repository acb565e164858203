/*
 * Parses the banned-word pattern file into lower-case patterns, each keeping its source line, and
 * matches words against them. load reads the file and hands its text to fromText, which stops at
 * the first bad line. matchingLine then scans the patterns in file order.
 */
#include "BannedWords.h"

#include <QFile>

namespace wordcheck {

std::optional<BannedWords> BannedWords::load(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) {
            *error =
                QStringLiteral("cannot read banned words %1: %2").arg(path, file.errorString());
        }
        return std::nullopt;
    }
    QString reason;
    auto banned = fromText(QString::fromUtf8(file.readAll()), &reason);
    if (!banned && error) *error = QStringLiteral("banned words %1: %2").arg(path, reason);
    return banned;
}

std::optional<BannedWords> BannedWords::fromText(const QString& text, QString* error) {
    BannedWords banned;
    // Splitting on newlines alone still copes with CRLF files, since trimming removes the carriage
    // return.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int number = int(i) + 1;
        QString line = lines.at(i);
        // A '#' anywhere cuts the line, so no pattern can contain one.
        if (const qsizetype hash = line.indexOf(QLatin1Char('#')); hash >= 0) line.truncate(hash);
        line = line.trimmed();
        if (line.isEmpty()) continue;

        Pattern pattern;
        pattern.line = number;
        pattern.anyStart = line.startsWith(QLatin1Char('*'));
        // The size test keeps a lone * from counting as both ends; its text is then empty, and the
        // line is rejected below.
        pattern.anyEnd = line.size() > 1 && line.endsWith(QLatin1Char('*'));
        // For example, *word* gives mid(1, 4), which is word.
        pattern.text = line.mid(pattern.anyStart ? 1 : 0,
                                line.size() - int(pattern.anyStart) - int(pattern.anyEnd))
                           .toLower();
        // A pattern is one word: a blank or an inner star would silently match nothing.
        const bool oneWord = !pattern.text.isEmpty() && !pattern.text.contains(QLatin1Char('*')) &&
                             !pattern.text.contains(QLatin1Char(' ')) &&
                             !pattern.text.contains(QLatin1Char('\t'));
        if (!oneWord) {
            if (error) *error = QStringLiteral("line %1 is not one word or pattern").arg(number);
            return std::nullopt;
        }
        banned.patterns_.append(pattern);
    }
    return banned;
}

int BannedWords::matchingLine(const QString& word) const {
    const QString lower = word.toLower();
    for (const Pattern& p : patterns_) {
        bool hit = false;
        if (p.anyStart && p.anyEnd) {
            hit = lower.contains(p.text);
        } else if (p.anyStart) {
            hit = lower.endsWith(p.text);
        } else if (p.anyEnd) {
            hit = lower.startsWith(p.text);
        } else {
            hit = lower == p.text;
        }
        // Patterns are tried in file order and line numbers start at 1, so 0 can mean no match.
        if (hit) return p.line;
    }
    return 0;
}

}  // namespace wordcheck
