#include "games/game2/Niveaus.h"

#include <algorithm>
#include <initializer_list>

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
    regels.staandeStadia = galgStaat ? 6 : 0;
    return regels;
}

// The category names come from the one table of list rules, which the list editor shows too.
const std::vector<Categorie>& categorieen(bool setB) {
    const auto maak = [](std::initializer_list<int> nummers) {
        std::vector<Categorie> set;
        for (const int n : nummers) {
            const QString bestand = QStringLiteral("G2woord%1.dat").arg(n);
            set.push_back({bestand, lists::listRulesFor(bestand)->category});
        }
        return set;
    };
    static const std::vector<Categorie> setA = maak({1, 3, 4, 9, 11, 14, 18, 24});
    static const std::vector<Categorie> setBTabel =
        maak({2, 5, 6, 7, 8, 10, 12, 13, 15, 16, 17, 19, 20, 21, 22, 23});
    return setB ? setBTabel : setA;
}

int trekCategorie(double r, int aantal) {
    const float enkel = static_cast<float>(r);
    const int k = static_cast<int>(enkel * static_cast<float>(aantal) + 1.0f);
    return std::clamp(k, 1, aantal);
}

}  // namespace game2
