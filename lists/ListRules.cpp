/*
 * Builds the single fixed table of list rules that allListRules hands out, in editor order: game
 * 1, game 2's 24 category lists, game 3, game 5's two levels, game 6's seven lengths and game 7's
 * three levels. Each gameN helper starts from a default ListRules and sets only what differs.
 * Anything unset keeps the header's defaults: item reading, lower case, no quotes, no extra
 * characters and no letter range. The table is built once and never changed afterwards, so the
 * pointers that listRulesFor and categoryLists return into it stay valid for the rest of the run.
 */
#include "lists/ListRules.h"

#include <utility>

namespace lists {
namespace {

// Games 1 and 4 read the same list: game 4 line by line, so no quotes, commas or blanks.
ListRules game1() {
    // gameConvertsCase stays false, so checkListFile keeps a capital in this list as typed and
    // reports it as a letter no button finds.
    ListRules r;
    r.file = QStringLiteral("G1woord1.dat");
    r.group = QStringLiteral("Spel 1 en 4");
    r.title = QStringLiteral("woorden van 7 letters");
    r.rule = QStringLiteral("Spel 1 en 4: woorden van 7 letters, alleen a tot z.");
    r.minLength = r.maxLength = 7;
    r.playedAt = QStringLiteral("spel 1 en spel 4");
    r.playedWhen = QStringLiteral("Spel 1 en spel 4 trekken al hun woorden uit deze lijst.");
    return r;
}

// Game 2's lists: words the 26 letter labels can spell. The game puts a word in lower case.
ListRules game2(int number, const QString& category, CategorySet set) {
    ListRules r;
    r.file = QStringLiteral("G2woord%1.dat").arg(number);
    r.group = QStringLiteral("Spel 2");
    r.title = QStringLiteral("%1 (lijst %2)").arg(category).arg(number);
    r.rule =
        QStringLiteral("Spel 2, %1: woorden van 5 tot 12 letters, alleen a tot z.").arg(category);
    r.minLength = 5;
    r.maxLength = 12;
    // With boardLimit, a word over 12 characters is reported as too long for the board rather than
    // through lengthReason.
    r.boardLimit = true;
    r.gameConvertsCase = true;
    r.category = category;
    r.categorySet = set;
    const bool setA = set == CategorySet::A;
    r.playedAt =
        setA ? QStringLiteral("niveau 1 en 2: 1 van 8") : QStringLiteral("niveau 3 en 4: 1 van 16");
    r.playedWhen = QStringLiteral(
                       "Spel 2 trekt op niveau %1 voor elk woord een van %2 categorieën: deze "
                       "lijst komt dus ongeveer één keer op de %2 aan de beurt.")
                       .arg(setA ? QStringLiteral("1 en 2 (Gemakkelijk, Iets moeilijker)")
                                 : QStringLiteral("3 en 4 (Cool en super, Voor experts)"))
                       .arg(setA ? 8 : 16);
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
    // minLength stays 1 and the 6 to 12 range goes on letters, since a blank counts toward the 12
    // characters but not as a letter. For example, "KAT HOND" is 8 characters and 7 letters.
    r.maxLength = 12;
    r.minLetters = 6;
    r.maxLetters = 12;
    r.boardLimit = true;
    r.letterCase = ListCase::Upper;
    r.gameConvertsCase = true;
    r.extraChars = QStringLiteral(" ");
    r.count = 500;
    r.playedAt = QStringLiteral("altijd");
    r.playedWhen = QStringLiteral("Spel 3 trekt al zijn woorden uit deze lijst.");
    return r;
}

// Blanks, hyphens and commas are given away from the start; a comma needs quotes in the file.
// The masked proverb is one line on the board: 70 characters fill it.
ListRules game5(int level) {
    ListRules r;
    r.file = QStringLiteral("G5woord%1.dat").arg(level);
    r.group = QStringLiteral("Spel 5");
    // quotesAllowed switches checkEntry to the proverb wordings for the letter range and lets a
    // quoted comma through checkListFile.
    r.quotesAllowed = true;
    r.gameConvertsCase = true;
    r.maxLength = 70;
    r.boardLimit = true;
    r.extraChars = QStringLiteral(" ,-");
    r.count = 135;
    // Any level other than 1 gets the hard-level texts and letter range.
    r.playedAt = level == 1 ? QStringLiteral("Gemakkelijk") : QStringLiteral("Moeilijk");
    r.playedWhen = QStringLiteral("Spel 5 speelt deze lijst bij Nieuw woord, %1.").arg(r.playedAt);
    if (level == 1) {
        r.title = QStringLiteral("gemakkelijk: korte spreekwoorden");
        r.rule = QStringLiteral(
            "Spel 5: spreekwoorden van hoogstens 30 letters, alleen a tot z, spaties, "
            "koppeltekens en komma's; het spel leest er hoogstens 135.");
        // minLetters 1 rules out only an entry with nothing to guess.
        r.minLetters = 1;
        r.maxLetters = 30;
    } else {
        r.title = QStringLiteral("moeilijk: lange spreekwoorden");
        r.rule = QStringLiteral(
            "Spel 5: spreekwoorden van meer dan 30 letters en hoogstens 70 tekens, alleen a tot "
            "z, spaties, koppeltekens en komma's; het spel leest er hoogstens 135.");
        // maxLetters stays kNoLimit, so the 70-character board limit is what bounds a long
        // proverb.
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
    r.playedAt = QStringLiteral("met %1 letters").arg(length);
    r.playedWhen = QStringLiteral("Spel 6 speelt deze lijst bij Nieuw woord, %1.").arg(r.playedAt);
    return r;
}

// The game puts the word in capitals itself.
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
    // Game 7 is the only list in this table read line by line, so its entries are never split at a
    // comma or written with quotes.
    r.readAs = ListReading::Lines;
    r.minLength = minLength;
    r.maxLength = maxLength;
    r.gameConvertsCase = true;
    r.playedAt = QStringLiteral("niveau %1").arg(level);
    r.playedWhen = QStringLiteral("Spel 7 speelt deze lijst op niveau %1 (met %2 of %3 letters).")
                       .arg(level)
                       .arg(minLength)
                       .arg(maxLength);
    return r;
}

QList<ListRules> makeTable() {
    QList<ListRules> rows{game1()};
    // Game 2's categories by list number, and the set each is drawn from.
    using Set = CategorySet;
    // Index n - 1 is list n. A name can recur: "allerlei werkwoorden" is lists 1, 2, 20, 22 and
    // 24, each its own file.
    static const std::pair<const char*, Set> categories[] = {
        {"allerlei werkwoorden", Set::A},      {"allerlei werkwoorden", Set::B},
        {"groenten en fruit", Set::A},         {"voorwerpen allerhande", Set::A},
        {"voorwerpen allerhande", Set::B},     {"muziek en instrumenten", Set::B},
        {"meten allerhande", Set::B},          {"allerlei vervoermiddelen", Set::B},
        {"mensen en beroepen", Set::A},        {"mensen en beroepen", Set::B},
        {"planten en dieren", Set::A},         {"planten en dieren", Set::B},
        {"allerlei dranken", Set::B},          {"voeding en levensmiddelen", Set::A},
        {"voeding en levensmiddelen", Set::B}, {"sport en vrijetijdsbesteding", Set::B},
        {"kleding allerhande", Set::B},        {"plaatsen en gebouwen", Set::A},
        {"plaatsen en gebouwen", Set::B},      {"allerlei werkwoorden", Set::B},
        {"mensen en beroepen", Set::B},        {"allerlei werkwoorden", Set::B},
        {"planten en dieren", Set::B},         {"allerlei werkwoorden", Set::A},
    };
    // The loop reads exactly 24 rows, the size of the array, so adding a category means changing
    // both.
    for (int n = 1; n <= 24; ++n) {
        const auto& [name, set] = categories[n - 1];
        rows << game2(n, QString::fromUtf8(name), set);
    }
    rows << game3() << game5(1) << game5(2);
    // Length and the count the game reads, shortest words first.
    static const int game6Counts[] = {225, 544, 450, 517, 349, 282, 134};
    // List n holds words of n + 5 letters: G6woord1.dat has 6-letter words with 225 read, and
    // G6woord7.dat has 12-letter words with 134 read.
    for (int n = 1; n <= 7; ++n) rows << game6(n, n + 5, game6Counts[n - 1]);
    rows << game7(1, 7, 8) << game7(2, 9, 10) << game7(3, 11, 12);
    return rows;
}

}  // namespace

const QList<ListRules>& allListRules() {
    // A function-local static, built on the first call only and shared by every caller afterwards.
    static const QList<ListRules> table = makeTable();
    return table;
}

const ListRules* listRulesFor(const QString& file) {
    for (const ListRules& rules : allListRules()) {
        // Compared exactly, case included; the first row with that name wins.
        if (rules.file == file) return &rules;
    }
    return nullptr;
}

// In list number order, which is the order of the draw within a set.
QList<const ListRules*> categoryLists(CategorySet set) {
    QList<const ListRules*> lists;
    for (const ListRules& rules : allListRules()) {
        // CategorySet::None gives an empty list, even though every row outside game 2 carries
        // None.
        if (set != CategorySet::None && rules.categorySet == set) lists << &rules;
    }
    return lists;
}

}  // namespace lists
