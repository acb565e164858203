#pragma once

#include <QList>
#include <QString>
#include <limits>

// What every word list of the games may hold: one row per file, read by the games, the list
// editor and the word-list checker alike.
namespace lists {

// How the game reads the file: items (quotes and commas have a meaning) or whole lines.
enum class ListReading { Items, Lines };

// The case the game plays a word in; the editor converts what is typed.
enum class ListCase { Lower, Upper };

// Game 2 draws a category at random for every word: from set A at levels 1 and 2, from set B at
// levels 3 and 4.
enum class CategorySet { None, A, B };

inline constexpr int kNoLimit = std::numeric_limits<int>::max();

struct ListRules {
    QString file;   // in "Data", such as "G1woord1.dat"
    QString group;  // the heading the editor shows it under, such as "Spel 6"
    QString title;  // the list's own name in that group, such as "woorden van 9 letters"
    QString rule;   // the rules in one plain Dutch sentence
    ListReading readAs = ListReading::Items;
    bool quotesAllowed = false;  // an entry with a comma stands in double quotation marks
    int minLength = 1;           // characters
    int maxLength = kNoLimit;
    bool boardLimit = false;  // the longest entry is what the screen has room for
    // Letters a to z in an entry; blanks and punctuation do not count.
    int minLetters = 0;
    int maxLetters = kNoLimit;
    ListCase letterCase = ListCase::Lower;
    // The game puts every entry in its case itself; otherwise a letter in the wrong case is one
    // no button finds.
    bool gameConvertsCase = false;
    QString extraChars;  // allowed besides the letters a to z
    // The most the game reads (0: all); the draw picks among at most this many.
    int count = 0;
    QString category;  // game 2's hint for this list
    CategorySet categorySet = CategorySet::None;
    // Where the games play the list: in short, as the editor shows it beside the list
    // ("niveau 1"), and in a sentence for a parent or teacher.
    QString playedAt;
    QString playedWhen;
};

// Every list of the games, in the order the editor shows them.
const QList<ListRules>& allListRules();
// The row of a list by file name (case as stored); nullptr for a file no game reads.
const ListRules* listRulesFor(const QString& file);
// Game 2's lists of one set, numbered as the draw numbers them: category k at index k - 1.
QList<const ListRules*> categoryLists(CategorySet set);

}  // namespace lists
