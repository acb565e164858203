#pragma once

#include <QString>

namespace app {

// The usage agreement shown on the information screen, in paragraphs.
QString gebruiksovereenkomst();

}  // namespace app
