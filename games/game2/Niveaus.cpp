#include "games/game2/Niveaus.h"

#include <algorithm>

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

const std::vector<Categorie>& categorieen(bool setB) {
    static const std::vector<Categorie> setA{
        {QStringLiteral("G2woord1.dat"), QStringLiteral("allerlei werkwoorden")},
        {QStringLiteral("G2woord3.dat"), QStringLiteral("groenten en fruit")},
        {QStringLiteral("G2woord4.dat"), QStringLiteral("voorwerpen allerhande")},
        {QStringLiteral("G2woord9.dat"), QStringLiteral("mensen en beroepen")},
        {QStringLiteral("G2woord11.dat"), QStringLiteral("planten en dieren")},
        {QStringLiteral("G2woord14.dat"), QStringLiteral("voeding en levensmiddelen")},
        {QStringLiteral("G2woord18.dat"), QStringLiteral("plaatsen en gebouwen")},
        {QStringLiteral("G2woord24.dat"), QStringLiteral("allerlei werkwoorden")},
    };
    static const std::vector<Categorie> setBTabel{
        {QStringLiteral("G2woord2.dat"), QStringLiteral("allerlei werkwoorden")},
        {QStringLiteral("G2woord5.dat"), QStringLiteral("voorwerpen allerhande")},
        {QStringLiteral("G2woord6.dat"), QStringLiteral("muziek en instrumenten")},
        {QStringLiteral("G2woord7.dat"), QStringLiteral("meten allerhande")},
        {QStringLiteral("G2woord8.dat"), QStringLiteral("allerlei vervoermiddelen")},
        {QStringLiteral("G2woord10.dat"), QStringLiteral("mensen en beroepen")},
        {QStringLiteral("G2woord12.dat"), QStringLiteral("planten en dieren")},
        {QStringLiteral("G2woord13.dat"), QStringLiteral("allerlei dranken")},
        {QStringLiteral("G2woord15.dat"), QStringLiteral("voeding en levensmiddelen")},
        {QStringLiteral("G2woord16.dat"), QStringLiteral("sport en vrijetijdsbesteding")},
        {QStringLiteral("G2woord17.dat"), QStringLiteral("kleding allerhande")},
        {QStringLiteral("G2woord19.dat"), QStringLiteral("plaatsen en gebouwen")},
        {QStringLiteral("G2woord20.dat"), QStringLiteral("allerlei werkwoorden")},
        {QStringLiteral("G2woord21.dat"), QStringLiteral("mensen en beroepen")},
        {QStringLiteral("G2woord22.dat"), QStringLiteral("allerlei werkwoorden")},
        {QStringLiteral("G2woord23.dat"), QStringLiteral("planten en dieren")},
    };
    return setB ? setBTabel : setA;
}

int trekCategorie(double r, int aantal) {
    const float enkel = static_cast<float>(r);
    const int k = static_cast<int>(enkel * static_cast<float>(aantal) + 1.0f);
    return std::clamp(k, 1, aantal);
}

}  // namespace game2
