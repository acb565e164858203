/*
 * Tracks one word of game 7. begin upper-cases the word and marks which of A to Z occur in it,
 * counting each distinct letter once. controleer records every letter tried and either spends a
 * chance or counts a found letter, ending the round on the last chance or the last letter. masker
 * shows the word's progress. RondeKlok counts seconds into minutes and flags the tick that reaches
 * one minute.
 */
#include "games/game7/Ronde.h"

namespace game7 {

namespace {
const QString kVerborgen = QStringLiteral(" - ");
}

int Ronde::letterIndex(int code) {
    // Key codes of either case map to the same index, so 'Q' and 'q' both give 16.
    if (code >= 'A' && code <= 'Z') return code - 'A';
    if (code >= 'a' && code <= 'z') return code - 'a';
    return -1;
}

int Ronde::indexVan(QChar c) {
    const char16_t u = c.unicode();
    // Only capitals count here, since woord_ is already upper-cased. Any other character, such as
    // a space or a digit, gives -1 and is never waited for.
    return u >= u'A' && u <= u'Z' ? u - u'A' : -1;
}

void Ronde::begin(const QString& woord, int kansen) {
    woord_ = woord.trimmed().toUpper();
    kansen_ = kansen;
    inWoord_.fill(false);
    gevonden_.fill(false);
    geprobeerd_.fill(false);
    aantalLetters_ = 0;
    for (QChar c : woord_) {
        const int i = indexVan(c);
        // A repeated letter is counted once: "KAART" has four letters to find, K, A, R and T.
        if (i < 0 || inWoord_[i]) continue;
        inWoord_[i] = true;
        ++aantalLetters_;
    }
    aantalGevonden_ = 0;
    bezig_ = true;
}

bool Ronde::geprobeerd(int letter) const {
    return letter >= 0 && letter < kLetters && geprobeerd_[letter];
}

Ronde::Uitkomst Ronde::controleer(int letter) {
    // A letter tried before returns Genegeerd and costs no chance.
    if (!bezig_ || letter < 0 || letter >= kLetters || geprobeerd_[letter])
        return Uitkomst::Genegeerd;
    geprobeerd_[letter] = true;
    if (!inWoord_[letter]) {
        --kansen_;
        // With 4 chances, the fourth wrong letter brings kansen_ to 0, which gives Verloren and
        // ends the round.
        if (kansen_ > 0) return Uitkomst::Fout;
        bezig_ = false;
        return Uitkomst::Verloren;
    }
    gevonden_[letter] = true;
    ++aantalGevonden_;
    // The word is won when every distinct letter is found, not every position.
    if (aantalGevonden_ < aantalLetters_) return Uitkomst::Juist;
    bezig_ = false;
    return Uitkomst::Gewonnen;
}

QString Ronde::masker() const {
    QString masker;
    for (QChar c : woord_) {
        const int i = indexVan(c);
        // Characters outside A to Z are never found, so they always show as " - ".
        if (i >= 0 && gevonden_[i])
            masker += c;
        else
            masker += kVerborgen;
    }
    return masker;
}

bool RondeKlok::tik() {
    // At 60 seconds the count rolls into the next minute. Only the tick that reaches 1:00 returns
    // true; the ticks after it return false again.
    if (++seconden_ == 60) {
        seconden_ = 0;
        ++minuten_;
    }
    return minuten_ == 1 && seconden_ == 0;
}

QString RondeKlok::tekst() const {
    // Both fields are padded to two digits: 0 minutes and 7 seconds gives "De tijd : 00:07".
    return QStringLiteral("De tijd : %1:%2")
        .arg(minuten_, 2, 10, QLatin1Char('0'))
        .arg(seconden_, 2, 10, QLatin1Char('0'));
}

}  // namespace game7
