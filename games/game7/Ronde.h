#pragma once

#include <QString>
#include <array>

// One word of game 7: the letters in it, the letters found and tried, the chances left.
namespace game7 {

class Ronde {
public:
    static constexpr int kLetters = 26;

    enum class Uitkomst {
        Genegeerd,  // no letter, a letter tried before, or no round in progress
        Fout,       // a wrong letter, chances remain
        Juist,      // a right letter, letters remain to be found
        Gewonnen,   // the last letter to find
        Verloren,   // a wrong letter with no chance left
    };

    // The index 0 to 25 of the letter a key stands for, upper or lower case; -1 for any other key.
    static int letterIndex(int code);

    // Starts a round: the word trimmed and in upper case, the level's chances.
    void begin(const QString& woord, int kansen);
    // The round is over without a result (the time ran out).
    void stop() { bezig_ = false; }

    Uitkomst controleer(int letter);

    bool bezig() const { return bezig_; }
    const QString& woord() const { return woord_; }
    int kansen() const { return kansen_; }
    bool geprobeerd(int letter) const;
    int aantalLetters() const { return aantalLetters_; }
    int aantalGevonden() const { return aantalGevonden_; }

    // A found letter stands bare; every other character shows as " - ".
    QString masker() const;

private:
    static int indexVan(QChar c);

    QString woord_;
    int kansen_ = 0;
    std::array<bool, kLetters> inWoord_{};
    std::array<bool, kLetters> gevonden_{};
    std::array<bool, kLetters> geprobeerd_{};
    int aantalLetters_ = 0;
    int aantalGevonden_ = 0;
    bool bezig_ = false;
};

// The round clock: one tick a second; the word is lost when the minute is full.
class RondeKlok {
public:
    static constexpr int kTikkenPerWoord = 60;

    void reset() { seconden_ = minuten_ = 0; }
    // Returns true when this tick completes the minute.
    bool tik();
    int seconden() const { return seconden_; }
    int minuten() const { return minuten_; }
    // "De tijd : mm:ss".
    QString tekst() const;

private:
    int seconden_ = 0;
    int minuten_ = 0;
};

}  // namespace game7
