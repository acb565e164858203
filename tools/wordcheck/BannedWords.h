#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace wordcheck {

// Words no list may hold, however well they are spelled: the spelling dictionary knows unfit,
// rare and old-fashioned words too. One pattern a line, compared without regard to case:
//   word      that word only
//   word*     every word that starts with it      *word   every word that ends with it
//   *word*    every word that holds it
// Blank lines are skipped; "#" starts a comment that runs to the end of the line.
class BannedWords {
public:
    // Reads the UTF-8 pattern file; fails (with a reason) when it is missing or unreadable, or
    // when a line is not a pattern. An empty file is fine: nothing is banned.
    static std::optional<BannedWords> load(const QString& path, QString* error);
    static std::optional<BannedWords> fromText(const QString& text, QString* error);

    // The line of the first pattern the word matches, 0 when it is allowed.
    int matchingLine(const QString& word) const;
    bool isEmpty() const { return patterns_.isEmpty(); }

private:
    struct Pattern {
        QString text;  // lower case, without the stars
        bool anyStart = false;
        bool anyEnd = false;
        int line = 0;
    };
    QList<Pattern> patterns_;
};

}  // namespace wordcheck
