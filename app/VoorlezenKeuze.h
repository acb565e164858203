#pragma once

#include <QStringList>

namespace media {
class Spraak;
}

namespace app {

// Whether the program reads aloud, as each user left it: kept in the user's own settings, so
// that a child who needs it finds it on the next time, and others never meet it.
inline const QString kVoorlezenOptie = QStringLiteral("--voorlezen");

bool voorlezenBewaard();
void bewaarVoorlezen(bool aan);

// At the start: on when the user left it on, or when the program was started with
// --voorlezen (a school's desktop entry for its class computers).
void startVoorlezen(media::Spraak& spraak, const QStringList& argumenten);

}  // namespace app
