/*
 * Builds 26 clickable letter labels and keeps the one under the pointer highlighted. Each label
 * shows its letter, in upper case if the style asks for it, but acts as a button under the
 * lower-case letter, and a click calls onClick(N). Mouse moves are wired in a second loop, after
 * the array is full, because each handler holds a copy of the whole array so that it can reset
 * every label before it highlights its own.
 */
#include "games/common/LetterLabels.h"

#include "ui/Accessibility.h"
#include "ui/Controls.h"
#include "ui/Events.h"

namespace games {

LetterLabels makeLetterLabels(QWidget* parent, const LetterLabelStyle& style,
                              const std::function<QRect(int index)>& placeOf,
                              const std::function<void(int index)>& onClick) {
    LetterLabels labels{};
    for (int i = 0; i < kLetterCount; ++i) {
        const QString letter = style.upperCase ? letterOf(i).toUpper() : letterOf(i);
        auto* label = new ui::Label(parent, letter);
        label->setWordWrap(false);
        label->setForeColor(style.fore);
        // Without a valid back colour, the label keeps whatever background it had.
        if (style.back.isValid()) label->setBackColor(style.back);
        ui::setFont(label, style.font);
        ui::setTwips(label, placeOf(i));
        label->setCursor(Qt::PointingHandCursor);
        ui::actAsButton(label, letterOf(i));
        QObject::connect(label, &ui::Label::clicked, label, [onClick, i] { onClick(i); });
        labels[i] = label;
    }
    for (ui::Label* label : labels) {
        // The style is copied too, so the handler does not depend on the caller's style object.
        ui::onMouseMove(label, [labels, label, style] {
            resetLetterColours(labels, style.fore);
            label->setForeColor(style.highlight);
        });
    }
    return labels;
}

void resetLetterColours(const LetterLabels& labels, QColor fore) {
    for (ui::Label* label : labels) label->setForeColor(fore);
}

void showAllLetterLabels(const LetterLabels& labels) {
    for (ui::Label* label : labels) label->show();
}

void hideAllLetterLabels(const LetterLabels& labels) {
    for (ui::Label* label : labels) label->hide();
}

}  // namespace games
