/*
 * Shows the information screen: the logo, contact lines, the usage agreement in a pale yellow text
 * box, an agree button that returns to the main menu, and the read-aloud button. Reading aloud
 * speaks the heading and then the agreement text.
 */
#include "app/frmGebruik.h"

#include "app/Gebruiksovereenkomst.h"
#include "app/LeesVoor.h"
#include "games/common/Services.h"
#include "resources/logo/VelmoLogo.h"
#include "ui/Palette.h"
#include "ui/Twips.h"

namespace app {
namespace {

using namespace ui::palet;

// Makes one bold blue Arial 12 label, 360 twips high, at the given place; the caption labels and
// the address labels share it. The captions are 1320 twips wide at left 4320, and the addresses
// 4200 wide directly after them at 4320 + 1320 = 5640.
ui::Label* contactLabel(QWidget* parent, const QString& caption, int left, int top, int width) {
    auto* label = new ui::Label(parent, caption);
    ui::setTwips(label, left, top, width, 360);
    ui::setFont(label, {QStringLiteral("Arial"), 12, true});
    label->setForeColor(kBlauw);
    return label;
}

}  // namespace

frmGebruik::frmGebruik(const games::Services& services)
    : ui::Screen(QStringLiteral("   VELMO - Uw partner in educatieve software"),
                 QColor(0xE0, 0xE0, 0xE0)),
      services_(services) {
    imgVelmo = new ui::Image(canvas(), true);
    ui::setTwips(imgVelmo, 360, 240, 3240, 2220);
    imgVelmo->setPicture(resources::velmoLogo().toImage());

    lblEmail = contactLabel(canvas(), QStringLiteral("E-mail : "), 4320, 960, 1320);
    lblEmailAdres = contactLabel(canvas(), kEmail, 5640, 960, 4200);
    lblWebsite = contactLabel(canvas(), QStringLiteral("Website : "), 4320, 1440, 1320);
    lblWebsiteAdres = contactLabel(canvas(), kWebsite, 5640, 1440, 4200);

    lblGebruik = new ui::Label(canvas(), QStringLiteral("GEBRUIKSOVEREENKOMST"));
    ui::setTwips(lblGebruik, 360, 2880, 6000, 420);
    ui::setFont(lblGebruik, {QStringLiteral("Arial"), 14.25, true, false, true});
    lblGebruik->setForeColor(QColor(0xFF, 0x00, 0x00));

    Text2 =
        new ui::MultiLineTextBox(canvas(), gebruiksovereenkomst(), true, QColor(0xFF, 0xFF, 0xC0));
    ui::setTwips(Text2, 360, 3360, 11535, 3735);
    ui::setFont(Text2, {QStringLiteral("Arial"), 9.75});

    cmdSluit = new ui::CommandButton(
        canvas(), QStringLiteral("Ik heb de overeenkomst gelezen en ga &akkoord"));
    ui::setTwips(cmdSluit, 4680, 7440, 3375, 615);
    ui::setFont(cmdSluit, {QStringLiteral("Arial"), 9.75, true});
    cmdSluit->setWordWrap(true);
    connect(cmdSluit, &QPushButton::clicked, this, [this] { cmdSluit_Click(); });
    setDefaultButton(cmdSluit);

    cmdLeesVoor = maakLeesVoor(canvas(), services_.spraak, {360, 7440, 1935, 615}, 9.75,
                               [this] { cmdLeesVoor_Click(); });
}

void frmGebruik::cmdLeesVoor_Click() {
    // The heading and the agreement are joined with a newline so they are spoken as one text,
    // heading first.
    services_.spraak.zeg(lblGebruik->text() + QLatin1Char('\n') + Text2->toPlainText(), this);
}

void frmGebruik::cmdSluit_Click() {
    // Agreeing only brings back the menu and closes this screen; nothing here records the
    // agreement.
    services_.menu.showMenu();
    unload();
}

}  // namespace app
