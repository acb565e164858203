#include "games/game7/TopVijf.h"

namespace game7 {

QList<QStringList> tabelRijen(const media::Paths&) {
    return {};
}

void controleerTopVijf(const app::Services&, const QString&, const QString&, int) {}

}  // namespace game7
