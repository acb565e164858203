/*
 * Counts ticks into seconds and minutes, reports the tick that reaches 1:00, and formats the time
 * as "De tijd : mm:ss".
 */
#include "games/game7/RondeKlok.h"

namespace game7 {

bool RondeKlok::tik() {
    if (++seconden_ == 60) {
        seconden_ = 0;
        ++minuten_;
    }
    return minuten_ == 1 && seconden_ == 0;
}

QString RondeKlok::tekst() const {
    return QStringLiteral("De tijd : %1:%2")
        .arg(minuten_, 2, 10, QLatin1Char('0'))
        .arg(seconden_, 2, 10, QLatin1Char('0'));
}

}  // namespace game7
