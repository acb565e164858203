#pragma once

#include <QString>

namespace game7 {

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
