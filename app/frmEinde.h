#pragma once

#include "ui/Controls.h"
#include "ui/Image.h"
#include "ui/Screen.h"
#include "ui/Timer.h"

namespace app {

class Shell;

// The farewell: thanks the player and ends the program 3500 ms after it is shown (a test may
// ask for a shorter wait). It reacts to nothing else.
class frmEinde : public ui::Screen {
    Q_OBJECT
public:
    static constexpr int kWachttijd = 3500;
    // The runs of blanks end the label's lines.
    static inline const QString kAfscheid =
        QStringLiteral("Vond je het de moeite waard ?") + QString(18, QLatin1Char(' ')) +
        QStringLiteral("Fijn zo !") + QString(16, QLatin1Char(' ')) +
        QStringLiteral("Bedankt voor je moeite en ...") + QString(10, QLatin1Char(' ')) +
        QStringLiteral("tot een volgende keer !");

    explicit frmEinde(Shell& shell, int wachttijd = kWachttijd);

    ui::Image* imgGalgje;
    ui::Label* Label2;
    ui::Label* Label1;
    ui::Timer* Timer1;

private:
    void Form_Load();
    void Timer1_Timer();

    Shell& shell_;
};

}  // namespace app
