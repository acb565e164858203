#pragma once

#include <QString>

namespace game1 {

// The play clock: hours, minutes and seconds since the first "Starten", and the warning that
// comes once every two hours of play.
class Speelklok {
public:
    static constexpr int kHoursPerWarning = 2;

    // What the clock labels show. Until the first minute (hour) is counted its label shows the
    // empty text and a placeholder "00 :" stands in for it.
    struct Display {
        QString tijd1;  // hours and " : "
        QString tijd2;  // minutes and " : "
        QString tijd3;  // seconds
        bool hourPlaceholder = true;
        bool minutePlaceholder = true;
    };
    struct Tick {
        bool warning = false;  // warn now; the clock did not advance
        Display display;
    };

    // One second of play, or the warning when two hours were counted since the last one.
    Tick tick();
    // The warning was read: the next is due two counted hours later.
    void warningClosed() { hourCount_ = 0; }

    Display display() const;
    int hours() const { return hours_; }
    int minutes() const { return minutes_; }
    int seconds() const { return seconds_; }
    int hourCount() const { return hourCount_; }

    // Always two digits ("00" before the first tick, minute or hour).
    QString hoursText() const;
    QString minutesText() const;
    QString secondsText() const;

private:
    int seconds_ = 0;
    int minutes_ = 0;
    int hours_ = 0;
    int hourCount_ = 0;
    bool minuteCounted_ = false;
    bool hourCounted_ = false;
};

QString twoDigits(int value);

}  // namespace game1
