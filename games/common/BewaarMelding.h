#pragma once

#include <QString>

namespace ui {
class Dialogs;
}

namespace games {

// Tells the player that a result could not be stored (a full disk, a read-only folder), once
// per visit of a screen: a child who keeps winning should not get the box after every word.
class BewaarMelding {
public:
    void meld(ui::Dialogs& dialogs, const QString& path, const QString& title);
    bool gemeld() const { return gemeld_; }

private:
    bool gemeld_ = false;
};

// The text of that message, naming the file.
QString nietBewaardTekst(const QString& path);

}  // namespace games
