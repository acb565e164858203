#include "games/game6/Woordenlijst.h"

#include "games/common/PlayableWord.h"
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

Woordenlijst leesWoorden(const QByteArray& lijst, const Niveau& niveau) {
    QStringList woorden;
    media::ItemReader reader(lijst);
    while (woorden.size() < niveau.aantal && !reader.atEnd()) {
        const auto item = reader.readItem();
        if (!item) break;
        if (auto woord = games::playableLowerWord(*item, niveau.letters, niveau.letters))
            woorden << *woord;
    }
    if (woorden.isEmpty()) return LijstZonderWoorden{};
    return woorden;
}

Woordenlijst leesWoordenBestand(const QString& pad, const Niveau& niveau) {
    const auto bytes = media::readFileBytes(pad);
    if (!bytes) return LijstOntbreekt{};
    return leesWoorden(*bytes, niveau);
}

QString lijstMelding(const Woordenlijst& fout, const QString& naam, const Niveau& niveau) {
    if (std::holds_alternative<LijstOntbreekt>(fout))
        return QStringLiteral(
                   "Het bestand met woorden '%1' ontbreekt.\r\n"
                   "Kies een ander aantal letters.")
            .arg(naam);
    return QStringLiteral(
               "Het bestand met woorden '%1' bevat geen woord van %2 letters.\r\n"
               "Kies een ander aantal letters.")
        .arg(naam)
        .arg(niveau.letters);
}

}  // namespace game6
