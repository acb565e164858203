#pragma once

#include <QRect>
#include <functional>

class QWidget;

namespace media {
class Spraak;
}
namespace ui {
class CommandButton;
}

namespace app {

// The "Lees voor" button of a screen with text to read: there only while reading aloud is
// on, so a child who never asked for speech never meets it.
ui::CommandButton* maakLeesVoor(QWidget* parent, const media::Spraak& spraak, QRect twips,
                                double punten, std::function<void()> klik);

}  // namespace app
