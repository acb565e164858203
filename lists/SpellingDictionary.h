#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace lists {

inline constexpr const char* kDefaultDictionaryPath = "/usr/share/dict/dutch";

// A set of correctly spelled words, compared without regard to case.
class SpellingDictionary {
public:
    // Reads a UTF-8 word list, one word a line. Fails (with a reason) when the file is missing,
    // unreadable or empty: a check against no words must never pass.
    static std::optional<SpellingDictionary> load(const QString& path, QString* error);
    static SpellingDictionary fromWords(const QStringList& words);

    bool contains(const QString& word) const;
    // The word is in the dictionary in small letters, not only as a name (Kuik beside kuiken).
    bool containsInLowerCase(const QString& word) const;
    qsizetype size() const { return words_.size(); }

private:
    QHash<QString, bool> words_;  // lower case: whether the dictionary spells it so
};

}  // namespace lists
