/*
 * Keeps the read-aloud choice as one boolean in the user's settings under organisation and
 * application "raadwoord", false when never saved; each write syncs at once. At start-up it only
 * ever switches speech on, and only when the speech service reports it is available.
 */
#include "app/VoorlezenKeuze.h"

#include <QSettings>

#include "media/Spraak.h"

namespace app {
namespace {

const QString kSleutel = QStringLiteral("voorlezen");

QSettings instellingen() {
    return QSettings(QStringLiteral("raadwoord"), QStringLiteral("raadwoord"));
}

}  // namespace

bool voorlezenBewaard() {
    return instellingen().value(kSleutel, false).toBool();
}

void bewaarVoorlezen(bool aan) {
    QSettings bestand = instellingen();
    bestand.setValue(kSleutel, aan);
    bestand.sync();
}

void startVoorlezen(media::Spraak& spraak, const QStringList& argumenten) {
    const bool aan = voorlezenBewaard() || argumenten.contains(kVoorlezenOptie);
    if (aan && spraak.beschikbaar()) spraak.zetAan(true);
}

}  // namespace app
