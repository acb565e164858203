#include "lists/ListRules.h"

namespace lists {
namespace {

// Games 1 and 4 read the same list: game 4 line by line, so no quotes, commas or blanks.
ListRules game1() {
    ListRules r;
    r.file = QStringLiteral("G1woord1.dat");
    r.group = QStringLiteral("Spel 1 en 4");
    r.title = QStringLiteral("woorden van 7 letters");
    r.rule = QStringLiteral("Spel 1 en 4: woorden van 7 letters, alleen a tot z.");
    r.minLength = r.maxLength = 7;
    return r;
}

// Game 2's lists: words the 26 letter labels can spell.
ListRules game2(int number, const QString& category) {
    ListRules r;
    r.file = QStringLiteral("G2woord%1.dat").arg(number);
    r.group = QStringLiteral("Spel 2");
    r.title = QStringLiteral("%1 (lijst %2)").arg(category).arg(number);
    r.rule =
        QStringLiteral("Spel 2, %1: woorden van 5 tot 12 letters, alleen a tot z.").arg(category);
    r.minLength = 5;
    r.maxLength = 12;
    r.boardLimit = true;
    r.category = category;
    return r;
}

// One box per character; a blank parts two words.
ListRules game3() {
    ListRules r;
    r.file = QStringLiteral("G3woord1.dat");
    r.group = QStringLiteral("Spel 3");
    r.title = QStringLiteral("woorden in hoofdletters");
    r.rule = QStringLiteral(
        "Spel 3: woorden van 6 tot 12 letters in hoofdletters A tot Z, hoogstens 12 tekens; een "
        "spatie tussen twee woorden mag; het spel leest er hoogstens 500.");
    r.maxLength = 12;
    r.minLetters = 6;
    r.maxLetters = 12;
    r.boardLimit = true;
    r.letterCase = ListCase::Upper;
    r.gameConvertsCase = true;
    r.extraChars = QStringLiteral(" ");
    r.count = 500;
    return r;
}

// Blanks, hyphens and commas are given away from the start; a comma needs quotes in the file.
// The masked proverb is one line on the board: 70 characters fill it.
ListRules game5(int level) {
    ListRules r;
    r.file = QStringLiteral("G5woord%1.dat").arg(level);
    r.group = QStringLiteral("Spel 5");
    r.quotesAllowed = true;
    r.gameConvertsCase = true;
    r.maxLength = 70;
    r.boardLimit = true;
    r.extraChars = QStringLiteral(" ,-");
    r.count = 135;
    if (level == 1) {
        r.title = QStringLiteral("gemakkelijk: korte spreekwoorden");
        r.rule = QStringLiteral(
            "Spel 5: spreekwoorden van hoogstens 30 letters, alleen a tot z, spaties, "
            "koppeltekens en komma's; het spel leest er hoogstens 135.");
        r.minLetters = 1;
        r.maxLetters = 30;
    } else {
        r.title = QStringLiteral("moeilijk: lange spreekwoorden");
        r.rule = QStringLiteral(
            "Spel 5: spreekwoorden van meer dan 30 letters en hoogstens 70 tekens, alleen a tot "
            "z, spaties, koppeltekens en komma's; het spel leest er hoogstens 135.");
        r.minLetters = 31;
    }
    return r;
}

// Game 6 reads at most `count` words of each length.
ListRules game6(int number, int length, int count) {
    ListRules r;
    r.file = QStringLiteral("G6woord%1.dat").arg(number);
    r.group = QStringLiteral("Spel 6");
    r.title = QStringLiteral("woorden van %1 letters").arg(length);
    r.rule = QStringLiteral(
                 "Spel 6: woorden van %1 letters, alleen a tot z; het spel leest er "
                 "hoogstens %2.")
                 .arg(length)
                 .arg(count);
    r.minLength = r.maxLength = length;
    r.gameConvertsCase = true;
    r.count = count;
    return r;
}

ListRules game7(int level, int minLength, int maxLength) {
    ListRules r;
    r.file = QStringLiteral("G7woord%1.dat").arg(level);
    r.group = QStringLiteral("Spel 7");
    r.title = QStringLiteral("niveau %1: woorden van %2 of %3 letters")
                  .arg(level)
                  .arg(minLength)
                  .arg(maxLength);
    r.rule = QStringLiteral("Spel 7, niveau %1: woorden van %2 of %3 letters, alleen a tot z.")
                 .arg(level)
                 .arg(minLength)
                 .arg(maxLength);
    r.readAs = ListReading::Lines;
    r.minLength = minLength;
    r.maxLength = maxLength;
    return r;
}

QList<ListRules> makeTable() {
    QList<ListRules> rows{game1()};
    static const char* const categories[] = {
        "allerlei werkwoorden",      "allerlei werkwoorden",
        "groenten en fruit",         "voorwerpen allerhande",
        "voorwerpen allerhande",     "muziek en instrumenten",
        "meten allerhande",          "allerlei vervoermiddelen",
        "mensen en beroepen",        "mensen en beroepen",
        "planten en dieren",         "planten en dieren",
        "allerlei dranken",          "voeding en levensmiddelen",
        "voeding en levensmiddelen", "sport en vrijetijdsbesteding",
        "kleding allerhande",        "plaatsen en gebouwen",
        "plaatsen en gebouwen",      "allerlei werkwoorden",
        "mensen en beroepen",        "allerlei werkwoorden",
        "planten en dieren",         "allerlei werkwoorden",
    };
    for (int n = 1; n <= 24; ++n) rows << game2(n, QString::fromUtf8(categories[n - 1]));
    rows << game3() << game5(1) << game5(2);
    // Length and the count the game reads, shortest words first.
    static const int game6Counts[] = {225, 544, 450, 517, 349, 282, 134};
    for (int n = 1; n <= 7; ++n) rows << game6(n, n + 5, game6Counts[n - 1]);
    rows << game7(1, 7, 8) << game7(2, 9, 10) << game7(3, 11, 12);
    return rows;
}

}  // namespace

const QList<ListRules>& allListRules() {
    static const QList<ListRules> table = makeTable();
    return table;
}

const ListRules* listRulesFor(const QString& file) {
    for (const ListRules& rules : allListRules()) {
        if (rules.file == file) return &rules;
    }
    return nullptr;
}

}  // namespace lists
