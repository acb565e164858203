#pragma once

#include <QString>

// The word as the player sees it: a hidden mark for every character still to be found.
namespace games {

QString hiddenMask(const QString& word, QChar hiddenMark);

// Shows every character of `marks` (a hyphen, an apostrophe) where the word holds it; these
// count as found. Returns how many positions were shown.
int revealMarks(const QString& word, QString& mask, const QString& marks);

// Puts the letter at every position where the word holds exactly that character; returns
// how many positions were filled.
int fillLetter(const QString& word, QString& mask, QChar letter);

}  // namespace games
