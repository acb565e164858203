#pragma once

#include "ui/Controls.h"
#include "ui/Image.h"
#include "ui/Screen.h"

namespace games {
struct Services;
}

namespace app {

// The maker's logo, how to reach the maker and the usage agreement.
class frmGebruik : public ui::Screen {
    Q_OBJECT
public:
    static inline const QString kEmail = QStringLiteral("info@velmo.example");
    static inline const QString kWebsite = QStringLiteral("www.velmo.example");

    explicit frmGebruik(const games::Services& services);

    ui::Image* imgVelmo;
    ui::Label* lblEmail;
    ui::Label* lblEmailAdres;
    ui::Label* lblWebsite;
    ui::Label* lblWebsiteAdres;
    ui::Label* lblGebruik;
    ui::MultiLineTextBox* Text2;
    ui::CommandButton* cmdSluit;
    ui::CommandButton* cmdLeesVoor;  // only while reading aloud is on

private:
    void cmdSluit_Click();
    void cmdLeesVoor_Click();

    const games::Services& services_;
};

}  // namespace app
