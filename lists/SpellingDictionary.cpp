/*
 * Loads a word list into a case-folded hash that remembers, for each lower-case form, whether the
 * list also spelled it in small letters.
 */
#include "lists/SpellingDictionary.h"

#include <QFile>

namespace lists {

std::optional<SpellingDictionary> SpellingDictionary::load(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read dictionary %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    QStringList words;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // Trimming removes a CR before the LF as well as blanks, so Windows line ends read the
        // same.
        const QString word = QString::fromUtf8(line).trimmed();
        if (!word.isEmpty()) words << word;
    }
    if (words.isEmpty()) {
        if (error) *error = QStringLiteral("dictionary %1 holds no words").arg(path);
        return std::nullopt;
    }
    return fromWords(words);
}

SpellingDictionary SpellingDictionary::fromWords(const QStringList& words) {
    SpellingDictionary dictionary;
    dictionary.words_.reserve(words.size());
    for (const QString& word : words) {
        const QString lower = word.toLower();
        bool& inLowerCase = dictionary.words_[lower];
        // An entry becomes true once any spelling of it is all lower case. "Kuik" alone gives
        // false, while "Kuik" and "kuik" in either order give true.
        inLowerCase = inLowerCase || word == lower;
    }
    return dictionary;
}

bool SpellingDictionary::contains(const QString& word) const {
    return words_.contains(word.toLower());
}

bool SpellingDictionary::containsInLowerCase(const QString& word) const {
    // A word never seen gives false, since value falls back to the default passed.
    return words_.value(word.toLower(), false);
}

}  // namespace lists
