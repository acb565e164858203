#pragma once

#include "ui/Controls.h"
#include "ui/Image.h"
#include "ui/Screen.h"
#include "ui/Timer.h"

namespace app {

class Shell;

// The splash: the maker's logo and the product's name for three seconds, then the menu.
// It has no handlers for clicks or keys.
class frmIntro : public ui::Screen {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 7095;
    static constexpr int kHeightTwips = 5415;

    explicit frmIntro(Shell& shell);

    // A fixed-size window in the middle of the screen, not maximised.
    void showSplash();

    ui::Frame* FrameIntro;
    ui::Image* imgVelmo;
    ui::Label* Label1;
    ui::Label* Label3;
    ui::Label* lblVersion;
    ui::Label* lblIntro3;
    ui::Label* lblDank;
    ui::Timer* Timer1;

private:
    void Timer1_Timer();

    Shell& shell_;
};

}  // namespace app
