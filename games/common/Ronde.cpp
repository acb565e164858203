/*
 * Plays one word under a game's rules: begin marks which characters show from the start,
 * controleer takes each letter index once, shows every matching position and counts misses against
 * kansen, and the state leaves Bezig only once, for Gewonnen or Verloren. masker and klaar read
 * the same getoond_ flags, so a character counts as found exactly when it shows.
 */
#include "games/common/Ronde.h"

namespace games {

RondeRegels hoofdlettersMetStreepjes(int kansen, RondeRegels::Overig overig) {
    RondeRegels regels;
    regels.kansen = kansen;
    regels.hoofdletters = true;
    regels.verborgen = QStringLiteral(" - ");
    regels.overig = overig;
    return regels;
}

int Ronde::letterIndex(int code) {
    if (code >= 'A' && code <= 'Z') return code - 'A';
    if (code >= 'a' && code <= 'z') return code - 'a';
    return -1;
}

QChar Ronde::letter(int index) const {
    return QChar((regels_.hoofdletters ? u'A' : u'a') + index);
}

bool Ronde::isLetter(QChar c) const {
    const char16_t eerste = regels_.hoofdletters ? u'A' : u'a';
    return c.unicode() >= eerste && c.unicode() < eerste + kLetters;
}

void Ronde::begin(const QString& woord) {
    woord_ = woord;
    getoond_.assign(size_t(woord_.size()), false);
    for (qsizetype i = 0; i < woord_.size(); ++i) {
        const QChar c = woord_.at(i);
        getoond_[size_t(i)] = !isLetter(c) && (regels_.open.contains(c) ||
                                               regels_.overig == RondeRegels::Overig::Getoond);
    }
    geprobeerd_.fill(false);
    fouten_ = 0;
    toestand_ = Toestand::Bezig;
}

void Ronde::stop() {
    // Only a word in play can be lost; a won word stays won.
    if (bezig()) toestand_ = Toestand::Verloren;
}

bool Ronde::geprobeerd(int letter) const {
    return letter >= 0 && letter < kLetters && geprobeerd_[size_t(letter)];
}

Ronde::Uitkomst Ronde::controleer(int letter) {
    if (!bezig() || letter < 0 || letter >= kLetters || geprobeerd_[size_t(letter)])
        return Uitkomst::Genegeerd;
    geprobeerd_[size_t(letter)] = true;
    const QChar l = this->letter(letter);
    bool gevonden = false;
    for (qsizetype i = 0; i < woord_.size(); ++i) {
        if (woord_.at(i) != l) continue;
        getoond_[size_t(i)] = true;
        gevonden = true;
    }
    if (!gevonden) {
        ++fouten_;
        // With kansen 6, misses one to five answer Fout and the sixth answers Verloren.
        if (fouten_ < regels_.kansen) return Uitkomst::Fout;
        toestand_ = Toestand::Verloren;
        return Uitkomst::Verloren;
    }
    if (!klaar()) return Uitkomst::Juist;
    toestand_ = Toestand::Gewonnen;
    return Uitkomst::Gewonnen;
}

bool Ronde::klaar() const {
    for (qsizetype i = 0; i < woord_.size(); ++i) {
        if (getoond_[size_t(i)]) continue;
        // A hidden non-letter blocks the win unless overig is NietNodig; no letter ever shows it,
        // so under Verborgen such a word can only be lost.
        if (isLetter(woord_.at(i)) || regels_.overig != RondeRegels::Overig::NietNodig)
            return false;
    }
    return true;
}

QString Ronde::masker() const {
    QString masker;
    for (qsizetype i = 0; i < woord_.size(); ++i) {
        if (getoond_[size_t(i)])
            masker += woord_.at(i);
        else
            masker += regels_.verborgen;
    }
    return masker;
}

}  // namespace games
