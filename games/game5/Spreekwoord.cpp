/*
 * Text rules of a proverb round, apart from any screen. speelLetter drives a turn: vulLetter
 * writes the letter into the caller's mask, isGevonden judges it, and the new score and
 * wrong-letter count come back in a Beurt, since nothing is kept here.
 */
#include "games/game5/Spreekwoord.h"

#include "media/TextFile.h"

namespace game5 {
namespace {

// The plain letter under an accented one ("e" for "é"); the character itself otherwise.
QChar grondLetter(QChar teken) {
    // Unicode decomposition splits "é" into "e" and a combining accent, so the front gives "e";
    // "a" has no decomposition and stays "a".
    const QString ontleed = teken.decomposition();
    return ontleed.isEmpty() ? teken : ontleed.front();
}

}  // namespace

QStringList leesSpreekwoorden(const QByteArray& lijst) {
    QStringList spreekwoorden;
    media::ItemReader reader(lijst);
    // Stops at the cap, at the end of the data, or at the first item that cannot be read.
    while (spreekwoorden.size() < kAantalSpreekwoorden && !reader.atEnd()) {
        const auto item = reader.readItem();
        if (!item) break;
        spreekwoorden << item->toLower();
    }
    return spreekwoorden;
}

bool isTeRaden(QChar teken) {
    const QChar letter = grondLetter(teken);
    return letter >= u'a' && letter <= u'z';
}

QString maakMasker(const QString& spreekwoord) {
    // Example: "zo, ik" gives ".., ..": letters hidden, the comma given away, the blank kept.
    QString masker(spreekwoord.size(), kVerborgen);
    for (qsizetype i = 0; i < spreekwoord.size(); ++i) {
        const QChar teken = spreekwoord[i];
        if (teken == u' ' || teken == u'-')
            masker[i] = u' ';
        else if (!isTeRaden(teken))
            masker[i] = teken;
    }
    return masker;
}

int vulLetter(const QString& spreekwoord, QString& masker, QChar letter) {
    int gevonden = 0;
    for (qsizetype i = 0; i < spreekwoord.size() && i < masker.size(); ++i) {
        // The letter is matched against the plain form, so "e" fills both "é" in "één" and counts
        // 2.
        if (isTeRaden(spreekwoord[i]) && grondLetter(spreekwoord[i]) == letter) {
            masker[i] = spreekwoord[i];
            ++gevonden;
        }
    }
    return gevonden;
}

bool isGevonden(const QString& spreekwoord, const QString& masker) {
    if (masker.size() != spreekwoord.size()) return false;
    for (qsizetype i = 0; i < spreekwoord.size(); ++i)
        if (isTeRaden(spreekwoord[i]) && masker[i] != spreekwoord[i]) return false;
    return true;
}

Beurt speelLetter(const QString& spreekwoord, QString& masker, QChar letter, int score,
                  int fouten) {
    Beurt beurt;
    beurt.gevonden = vulLetter(spreekwoord, masker, letter);
    beurt.score = score + beurt.gevonden;
    beurt.fouten = fouten;
    // A completing letter wins on its own turn; a hit that leaves letters hidden keeps Goed. With
    // score 3 and 6 wrong, a missing letter gives score 2 and 7 wrong, which reaches kKansen and
    // loses.
    if (isGevonden(spreekwoord, masker)) {
        beurt.uitkomst = Beurt::Uitkomst::Gevonden;
    } else if (beurt.gevonden == 0) {
        --beurt.score;
        ++beurt.fouten;
        beurt.uitkomst =
            beurt.fouten >= kKansen ? Beurt::Uitkomst::Verloren : Beurt::Uitkomst::Fout;
    }
    return beurt;
}

QString puntenWoord(int score) {
    return score == 1 || score == -1 ? QStringLiteral("punt") : QStringLiteral("punten");
}

}  // namespace game5
