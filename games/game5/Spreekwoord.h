#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "lists/ListRules.h"

// The rules of a proverb round that need no screen: reading the list, the mask, the letters.
namespace game5 {

// The most the game reads of a list, the same for both levels: from the one table of list rules.
inline const int kAantalSpreekwoorden = lists::listRulesFor(QStringLiteral("G5woord1.dat"))->count;
inline constexpr int kKansen = 7;  // wrong letters before the proverb is lost
inline constexpr QChar kVerborgen = u'.';

// The first kAantalSpreekwoorden items of a list, in lower case; fewer when the list holds fewer.
QStringList leesSpreekwoorden(const QByteArray& lijst);

// Whether a letter button can reveal this character: a to z, and a letter with an accent,
// which its plain letter reveals.
bool isTeRaden(QChar teken);

// A dot for every character still to be found; blanks and hyphens show as blanks, and every
// character no button can reveal (a comma, an apostrophe, a digit) is given away as it stands.
QString maakMasker(const QString& spreekwoord);

// Puts every occurrence of the letter (plain or with an accent) into the mask; returns how many.
int vulLetter(const QString& spreekwoord, QString& masker, QChar letter);

// Whether every character a button can reveal has been found.
bool isGevonden(const QString& spreekwoord, const QString& masker);

// "punt" for a score of 1 or -1, "punten" otherwise.
QString puntenWoord(int score);

// What one letter does to the round. Each character it reveals is worth a point; a letter that
// reveals nothing costs a point and is a wrong letter, and the seventh wrong letter loses.
struct Beurt {
    enum class Uitkomst { Goed, Fout, Gevonden, Verloren };
    Uitkomst uitkomst = Uitkomst::Goed;
    int gevonden = 0;  // characters revealed by the letter
    int score = 0;     // the score after it
    int fouten = 0;    // the wrong letters after it
};

// Plays the letter into the mask, from the score and wrong letters so far.
Beurt speelLetter(const QString& spreekwoord, QString& masker, QChar letter, int score, int fouten);

}  // namespace game5
