#pragma once

#include <QPixmap>

namespace resources {

// The maker's logo, compiled into the program (drawn at build time).
QPixmap velmoLogo();

}  // namespace resources
