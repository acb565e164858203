#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>

// The word rules of game 4: the list read line by line, the letters to find, the dashes shown.
namespace game4 {

inline constexpr int kLetters = 26;
using LetterFlags = std::array<bool, kLetters>;

// Every line, without blanks at either end, in capitals. Lines without a letter A to Z give no
// word to guess and are left out.
QStringList leesWoorden(const QByteArray& list);

// The index 0 .. 25 of A .. Z, or -1 for any other character.
int letterIndex(QChar c);

// The different letters A .. Z the word holds; anything else is shown from the start.
LetterFlags lettersIn(const QString& woord);

// The word as the player sees it: each found letter itself, each letter still hidden " - ",
// every other character as it stands.
QString toonWoord(const QString& woord, const LetterFlags& gevonden);

}  // namespace game4
