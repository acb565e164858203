#pragma once

#include <QString>
#include <array>
#include <vector>

// One word in play: the word, what the player sees of it, the letters tried, the chances and
// the outcome. No widgets: every game's screen shows what its round says.
namespace games {

// What the games differ in when a word is played.
struct RondeRegels {
    // How a character shows that no letter can find (a hyphen, a digit, an accent).
    enum class Overig {
        Verborgen,  // hidden for good: such a word can only be lost
        Getoond,    // stands as it is from the start
        NietNodig,  // stays hidden, but the word is won without it
    };

    int kansen = 6;             // wrong letters that lose the word
    bool hoofdletters = false;  // the letters are A to Z, else a to z; compared exactly
    QString verborgen = QStringLiteral("?");  // what a character still to find shows
    QString open;                             // characters shown from the start, as found
    Overig overig = Overig::Verborgen;
    int staandeStadia = 0;  // stages of the figure that stand before the first wrong letter
};

// Capitals, and " - " for every letter still hidden.
RondeRegels hoofdlettersMetStreepjes(int kansen, RondeRegels::Overig overig);

class Ronde {
public:
    static constexpr int kLetters = 26;

    enum class Uitkomst {
        Genegeerd,  // no letter, a letter tried before, or no word in play
        Fout,       // a wrong letter, chances remain
        Juist,      // a right letter, letters remain to be found
        Gewonnen,   // the last letter to find
        Verloren,   // a wrong letter with no chance left
    };

    // The index 0 to 25 of the letter a key stands for, upper or lower case; -1 for any other.
    static int letterIndex(int code);

    explicit Ronde(RondeRegels regels = {}) : regels_(std::move(regels)) {}

    // Starts a word as the game gives it: the letters are compared with it exactly.
    void begin(const QString& woord);
    // The word is lost without a letter: the time ran out, or the player left it.
    void stop();

    Uitkomst controleer(int letter);

    const RondeRegels& regels() const { return regels_; }
    const QString& woord() const { return woord_; }
    // The letter with this index, in the case the round compares.
    QChar letter(int index) const;
    bool geprobeerd(int letter) const;

    bool bezig() const { return toestand_ == Toestand::Bezig; }
    bool gewonnen() const { return toestand_ == Toestand::Gewonnen; }
    bool verloren() const { return toestand_ == Toestand::Verloren; }
    int fouten() const { return fouten_; }
    int kansen() const { return regels_.kansen - fouten_; }
    // The stage of the figure after the wrong letters so far: 0 while none stands.
    int stadium() const { return fouten_ == 0 ? 0 : regels_.staandeStadia + fouten_; }

    // Every character as the player sees it: itself once found, else the hidden mark.
    QString masker() const;

private:
    enum class Toestand { Wacht, Bezig, Gewonnen, Verloren };

    bool isLetter(QChar c) const;
    bool klaar() const;

    RondeRegels regels_;
    QString woord_;
    std::vector<bool> getoond_;  // per character of the word
    std::array<bool, kLetters> geprobeerd_{};
    int fouten_ = 0;
    Toestand toestand_ = Toestand::Wacht;
};

}  // namespace games
