/*
 * Advances the play clock one second per tick, carrying into minutes and hours. It builds the
 * label texts, showing minutes and hours only after their first carry.
 */
#include "games/game1/Speelklok.h"

namespace game1 {
namespace {
const QString kSuffix = QStringLiteral(" : ");
}

QString twoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

Speelklok::Tick Speelklok::tick() {
    // Once two hours are counted the clock stands still, returning the warning, until
    // warningClosed resets the count.
    if (hourCount_ >= kHoursPerWarning) return {true, display()};

    if (++seconds_ == 60) {
        seconds_ = 0;
        // The flag stays set from then on, so the minutes label keeps showing even at 00.
        minuteCounted_ = true;
        if (++minutes_ == 60) {
            minutes_ = 0;
            hourCounted_ = true;
            ++hours_;
            ++hourCount_;
        }
    }
    return {false, display()};
}

Speelklok::Display Speelklok::display() const {
    Display d;
    d.tijd1 = hourCounted_ ? hoursText() + kSuffix : QString();
    d.tijd2 = minuteCounted_ ? minutesText() + kSuffix : QString();
    d.tijd3 = secondsText();
    d.hourPlaceholder = !hourCounted_;
    d.minutePlaceholder = !minuteCounted_;
    return d;
}

QString Speelklok::hoursText() const {
    return twoDigits(hours_);
}
QString Speelklok::minutesText() const {
    return twoDigits(minutes_);
}
QString Speelklok::secondsText() const {
    return twoDigits(seconds_);
}

}  // namespace game1
