/*
 * Holds game 2's four levels and its two category sets, and turns a random number into a category
 * number. The level table and both sets are built once, on the first call, and then shared.
 */
#include "games/game2/Niveaus.h"

#include <algorithm>

#include "lists/ListRules.h"

namespace game2 {

const std::array<Niveau, kAantalNiveaus>& niveaus() {
    static const std::array<Niveau, kAantalNiveaus> tabel{{
        {QStringLiteral("Gemakkelijk"), 12, false, false},
        {QStringLiteral("Iets moeilijker"), 6, false, true},
        {QStringLiteral("Cool en super"), 12, true, false},
        {QStringLiteral("Voor experts"), 6, true, true},
    }};
    return tabel;
}

games::RondeRegels Niveau::rondeRegels() const {
    games::RondeRegels regels;
    regels.kansen = kansen;
    regels.verborgen = QStringLiteral("?");
    // Six stages are drawn before the first letter only when the gallows already stand.
    regels.staandeStadia = galgStaat ? 6 : 0;
    return regels;
}

// The sets and their names come from the one table of list rules, which the list editor shows
// too.
const std::vector<Categorie>& categorieen(bool setB) {
    const auto maak = [](lists::CategorySet welke) {
        std::vector<Categorie> set;
        for (const lists::ListRules* rules : lists::categoryLists(welke))
            set.push_back({rules->file, rules->category});
        return set;
    };
    static const std::vector<Categorie> setA = maak(lists::CategorySet::A);
    static const std::vector<Categorie> setBTabel = maak(lists::CategorySet::B);
    return setB ? setBTabel : setA;
}

int trekCategorie(double r, int aantal) {
    const float enkel = static_cast<float>(r);
    // For example, r = 0.5 with 16 categories gives Int(8 + 1) = 9. r = 0.99999999 rounds to 1.0f,
    // giving 9 with 8 categories, which the clamp brings back to 8.
    const int k = static_cast<int>(enkel * static_cast<float>(aantal) + 1.0f);
    return std::clamp(k, 1, aantal);
}

}  // namespace game2
