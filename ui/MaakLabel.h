#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include "ui/Controls.h"
#include "ui/Twips.h"

namespace ui {

// What sets one label apart beyond its place, letter and colour.
struct LabelVorm {
    LabelVorm(Qt::Alignment uitlijning = Qt::AlignLeft, QColor achter = QColor(),
              bool omslaan = true)
        : uitlijning(uitlijning), achter(achter), omslaan(omslaan) {}

    Qt::Alignment uitlijning;  // across; the text always starts at the top
    QColor achter;             // invalid: the label is transparent
    bool omslaan;              // words wrap at the label's width
};

// A label at its twips rectangle on `parent`. A rectangle without width makes a label that sizes
// itself to its text from its left and top; any other label shrinks a text too large to fit.
Label* maakLabel(QWidget* parent, const QString& caption, const QRect& twips, const FontSpec& font,
                 QColor kleur, const LabelVorm& vorm = {});

}  // namespace ui
