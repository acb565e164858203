#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <variant>

// The seven word lists of game 6, one per length.
namespace game6 {

struct Niveau {
    int letters;      // 6 to 12
    QString bestand;  // in "Data"
    int aantal;       // the items the game reads
};

inline constexpr int kNiveaus = 7;
// Level N (1 to 7) is element N - 1.
const std::array<Niveau, kNiveaus>& niveaus();

struct LijstOntbreekt {};
struct LijstTeKort {
    int gelezen = 0;
};
using Woordenlijst = std::variant<QStringList, LijstOntbreekt, LijstTeKort>;

// The first `aantal` items of the list, each in lower case; too short when the list holds
// fewer items.
Woordenlijst leesWoorden(const QByteArray& lijst, int aantal);
Woordenlijst leesWoordenBestand(const QString& pad, int aantal);

}  // namespace game6
