#include "VelmoLogo.h"

#include <QtGlobal>

// A resource in a static library is only registered when something asks for it by name,
// and the macro must stand outside any namespace.
static void registerLogoResource() {
    Q_INIT_RESOURCE(velmo);
}

namespace resources {

QPixmap velmoLogo() {
    registerLogoResource();
    return QPixmap(QStringLiteral(":/logo/velmo.png"));
}

}  // namespace resources
