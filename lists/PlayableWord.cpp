/*
 * Reduces a list item to the lower-case word a letter-picture game plays, or to nothing: " Kuiken
 * " becomes "kuiken" and is kept when 6 lies in the range.
 */
#include "lists/PlayableWord.h"

#include <algorithm>

namespace lists {

std::optional<QString> playableLowerWord(const QString& item, int minLength, int maxLength) {
    const QString word = item.trimmed().toLower();
    if (word.size() < minLength || word.size() > maxLength) return std::nullopt;
    const bool lettersOnly =
        std::all_of(word.begin(), word.end(), [](QChar c) { return c >= u'a' && c <= u'z'; });
    if (!lettersOnly) return std::nullopt;
    return word;
}

}  // namespace lists
