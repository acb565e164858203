/*
 * Builds a Label from caption, twips rectangle, letter, colour and LabelVorm. It sets colours,
 * alignment and wrapping, then letter and place, and makes a widthless one size itself.
 */
#include "ui/MaakLabel.h"

namespace ui {

Label* maakLabel(QWidget* parent, const QString& caption, const QRect& twips, const FontSpec& font,
                 QColor kleur, const LabelVorm& vorm) {
    auto* label = new Label(parent, caption);
    label->setForeColor(kleur);
    if (vorm.achter.isValid()) label->setBackColor(vorm.achter);
    label->setAlignment(vorm.uitlijning | Qt::AlignTop);
    label->setWordWrap(vorm.omslaan);
    setFont(label, font);
    setTwips(label, twips);
    if (twips.width() == 0) setAutoSize(label, true);
    return label;
}

}  // namespace ui
