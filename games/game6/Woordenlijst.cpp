#include "games/game6/Woordenlijst.h"

#include "media/TextFile.h"

namespace game6 {

const std::array<Niveau, kNiveaus>& niveaus() {
    static const std::array<Niveau, kNiveaus> tabel{{
        {6, QStringLiteral("G6woord1.dat"), 225},
        {7, QStringLiteral("G6woord2.dat"), 544},
        {8, QStringLiteral("G6woord3.dat"), 450},
        {9, QStringLiteral("G6woord4.dat"), 517},
        {10, QStringLiteral("G6woord5.dat"), 349},
        {11, QStringLiteral("G6woord6.dat"), 282},
        {12, QStringLiteral("G6woord7.dat"), 134},
    }};
    return tabel;
}

Woordenlijst leesWoorden(const QByteArray& lijst, int aantal) {
    QStringList woorden;
    media::ItemReader reader(lijst);
    while (woorden.size() < aantal) {
        const auto item = reader.readItem();
        if (!item) return LijstTeKort{static_cast<int>(woorden.size())};
        woorden << item->toLower();
    }
    return woorden;
}

Woordenlijst leesWoordenBestand(const QString& pad, int aantal) {
    const auto bytes = media::readFileBytes(pad);
    if (!bytes) return LijstOntbreekt{};
    return leesWoorden(*bytes, aantal);
}

}  // namespace game6
