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
    // The paper between its two rollers ("perkament.gif" is drawn to match): the sentences
    // and the button stand inside it.
    static constexpr QRect kPapier{3480, 340, 5415, 7735};
    // A little further left and wider than the classic 3720 and 4935, so that help 2 and 7
    // fit above their button with room between the sentences; as much paper stays free on the
    // right as on the left, clear of the sheet's wavy edge.
    static constexpr int kZinLeft = 3570;
    static constexpr int kZinMarge = kZinLeft - kPapier.left();
    static constexpr int kZinWidth = kPapier.left() + kPapier.width() - kZinMarge - kZinLeft;

    frmHelp(Shell& shell, int n);

    int nummer() const { return nummer_; }

    ui::Image* imgHelp;
    QList<ui::Label*> zinnen;     // the numbered sentences, top to bottom
    ui::Label* Label7 = nullptr;  // "Veel plezier !" (not on help 7)
    ui::CommandButton* cmdSluiten;
    ui::CommandButton* cmdLeesVoor;  // only while reading aloud is on

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Form_Load();
    void cmdSluiten_Click();
    void cmdLeesVoor_Click();
    // Stacks the sentences at the heights their words take at the current scale.
    void StapelZinnen();

    Shell& shell_;
    int nummer_;
};

}  // namespace app
