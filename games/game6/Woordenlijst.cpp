/*
 * Builds game 6's level table from the shared list rules and reads a level's word file into the
 * words the game can play. Reading yields either the word list or one of two failure markers, so
 * callers can tell a missing file from a list with no usable words.
 */
#include "games/game6/Woordenlijst.h"

#include "games/game6/Punten.h"
#include "lists/ListRules.h"
#include "lists/PlayableWord.h"
#include "media/TextFile.h"

namespace game6 {

// Lengths and counts come from the one table of list rules that the list editor shares.
const std::array<Niveau, kNiveaus>& niveaus() {
    // Built once, on the first call, and shared by every later call.
    static const std::array<Niveau, kNiveaus> tabel = [] {
        std::array<Niveau, kNiveaus> rijen{};
        for (int n = 1; n <= kNiveaus; ++n) {
            const QString bestand = QStringLiteral("G6woord%1.dat").arg(n);
            const lists::ListRules* regels = lists::listRulesFor(bestand);
            // A level's word length is the rule's minimum length; the rule's count caps how many
            // words are read.
            rijen[n - 1] = {regels->minLength, bestand, regels->count};
        }
        return rijen;
    }();
    return tabel;
}

Woordenlijst leesWoorden(const QByteArray& lijst, const Niveau& niveau) {
    QStringList woorden;
    media::ItemReader reader(lijst);
    // Stops once `aantal` playable words are held or the data runs out.
    while (woorden.size() < niveau.aantal && !reader.atEnd()) {
        const auto item = reader.readItem();
        // An item that cannot be read ends the reading, but the words already taken are kept.
        if (!item) break;
        // Minimum and maximum are both the level's length, so only words of exactly that length
        // pass.
        if (auto woord = lists::playableLowerWord(*item, niveau.letters, niveau.letters))
            woorden << *woord;
    }
    if (woorden.isEmpty()) return LijstZonderWoorden{};
    return woorden;
}

Woordenlijst leesWoordenBestand(const QString& pad, const Niveau& niveau) {
    const auto bytes = media::readFileBytes(pad);
    // An unreadable file is reported as missing, apart from a readable file with no playable
    // words.
    if (!bytes) return LijstOntbreekt{};
    return leesWoorden(*bytes, niveau);
}

games::RondeRegels rondeRegels() {
    games::RondeRegels regels;
    regels.kansen = kKansen;
    regels.verborgen = QStringLiteral("-");
    regels.open = QStringLiteral(" ");
    return regels;
}

}  // namespace game6
