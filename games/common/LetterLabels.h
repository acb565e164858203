#pragma once

#include <QColor>
#include <QRect>
#include <array>
#include <functional>

#include "games/common/LetterButtons.h"
#include "ui/Twips.h"

class QWidget;

namespace ui {
class Label;
}

// The 26 letters a .. z as clickable labels, highlighted while the pointer is on them.
namespace games {

using LetterLabels = std::array<ui::Label*, kLetterCount>;

struct LetterLabelStyle {
    ui::FontSpec font;
    QColor fore;       // the colour of a letter at rest
    QColor back;       // an invalid colour leaves the label transparent
    QColor highlight;  // the colour of the letter under the pointer
    bool upperCase = false;
};

// Label N stands at placeOf(N) in twips. A click calls onClick(N). Moving the pointer onto a
// label gives every label its resting colour and that one the highlight; moving it off a label
// changes nothing, so the owner decides where the highlight is cleared (resetLetterColours).
LetterLabels makeLetterLabels(QWidget* parent, const LetterLabelStyle& style,
                              const std::function<QRect(int index)>& placeOf,
                              const std::function<void(int index)>& onClick);

// Every label back in its resting colour.
void resetLetterColours(const LetterLabels& labels, QColor fore);
void showAllLetterLabels(const LetterLabels& labels);
void hideAllLetterLabels(const LetterLabels& labels);

}  // namespace games
