/*
 * Builds a screen's grey read-aloud button in twips at the given font size and connects its click
 * to the callback. It is shown only if speech is already on when the button is made; later changes
 * do not update it.
 */
#include "app/LeesVoor.h"

#include "media/Spraak.h"
#include "ui/Controls.h"
#include "ui/Twips.h"

namespace app {

ui::CommandButton* maakLeesVoor(QWidget* parent, const media::Spraak& spraak, QRect twips,
                                double punten, std::function<void()> klik) {
    auto* knop =
        new ui::CommandButton(parent, QStringLiteral("Lees voor"), QColor(0xC0, 0xC0, 0xC0));
    ui::setTwips(knop, twips);
    ui::setFont(knop, {QStringLiteral("Arial"), punten});
    knop->setAccessibleDescription(QStringLiteral("Leest de tekst hardop voor."));
    QObject::connect(knop, &QPushButton::clicked, knop, std::move(klik));
    knop->setVisible(spraak.aan());
    return knop;
}

}  // namespace app
