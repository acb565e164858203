/*
 * Keeps what the player sees of a word: one hidden mark per character, with matching characters
 * then copied in place.
 */
#include "games/common/Mask.h"

namespace games {

QString hiddenMask(const QString& word, QChar hiddenMark) {
    return QString(word.size(), hiddenMark);
}

int revealMarks(const QString& word, QString& mask, const QString& marks) {
    int shown = 0;
    // Each match is counted, even a position shown before, and a mask shorter than the word is
    // left alone past its end.
    for (qsizetype i = 0; i < word.size() && i < mask.size(); ++i) {
        if (marks.contains(word[i])) {
            mask[i] = word[i];
            ++shown;
        }
    }
    return shown;
}

int fillLetter(const QString& word, QString& mask, QChar letter) {
    int filled = 0;
    for (qsizetype i = 0; i < word.size() && i < mask.size(); ++i) {
        if (word[i] == letter) {
            mask[i] = letter;
            ++filled;
        }
    }
    return filled;
}

}  // namespace games
