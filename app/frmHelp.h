#pragma once

#include <QList>

#include "ui/Controls.h"
#include "ui/Image.h"
#include "ui/Screen.h"

namespace app {

class Shell;

// The help before game N: numbered sentences on a parchment; "Sluiten" opens the game.
class frmHelp : public ui::Screen {
    Q_OBJECT
public:
    // The parchment, in twips; the sentences stay inside it.
    static constexpr QRect kPerkament{3240, 120, 5895, 8175};
    static constexpr int kZinLeft = 3720;
    // A little wider than the classic 4935, so that help 2 and 7 fit above their button.
    static constexpr int kZinWidth = 5055;

    frmHelp(Shell& shell, int n);

    int nummer() const { return nummer_; }

    ui::Image* imgHelp;
    QList<ui::Label*> zinnen;     // the numbered sentences, top to bottom
    ui::Label* Label7 = nullptr;  // "Veel plezier !" (not on help 7)
    ui::CommandButton* cmdSluiten;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Form_Load();
    void cmdSluiten_Click();
    // Stacks the sentences at the heights their words take at the current scale.
    void StapelZinnen();

    Shell& shell_;
    int nummer_;
};

}  // namespace app
