#pragma once

#include <QColor>

// The colours the screens share, by the names they go by. A colour one screen alone uses stays
// with that screen.
namespace ui::palet {

inline const QColor kAchtergrond(0xFF, 0xE0, 0xC0);  // the warm peach of the screens
inline const QColor kZwart(0x00, 0x00, 0x00);
inline const QColor kRood(0xFF, 0x00, 0x00);
inline const QColor kDonkerrood(0xC0, 0x00, 0x00);
inline const QColor kBlauw(0x00, 0x00, 0xFF);
inline const QColor kDonkerblauw(0x00, 0x00, 0xC0);
inline const QColor kMarine(0x00, 0x00, 0x80);
inline const QColor kGeel(0xFF, 0xFF, 0x00);
inline const QColor kGroen(0x00, 0xFF, 0x00);
inline const QColor kDonkergroen(0x00, 0x80, 0x00);
inline const QColor kRoze(0xFF, 0xC0, 0xFF);
inline const QColor kPaars(0xFF, 0x00, 0xFF);
inline const QColor kBlauwgroen(0x00, 0x80, 0x80);
inline const QColor kGrijs(0xC0, 0xC0, 0xC0);  // the face of a plain button

}  // namespace ui::palet
