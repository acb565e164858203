/*
 * Loads the logo as a pixmap from the program's Qt resources.
 */
#include "VelmoLogo.h"

namespace resources {

QPixmap velmoLogo() {
    // The ":/" prefix reads from Qt resources; a failed load yields a null pixmap.
    return QPixmap(QStringLiteral(":/logo/velmo.png"));
}

}  // namespace resources
