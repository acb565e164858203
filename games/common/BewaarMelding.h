#pragma once

#include <QString>

namespace ui {
class Dialogs;
}

namespace games {

// Tells the player that a result could not be stored (a full disk, a read-only folder), or
// that a score table on disk cannot be read, once per visit of a game: a child who keeps
// winning should not get the box after every word.
class BewaarMelding {
public:
    void meld(ui::Dialogs& dialogs, const QString& path, const QString& title);
    void meldOnleesbaar(ui::Dialogs& dialogs, const QString& path, const QString& title);
    bool gemeld() const { return gemeld_; }
    bool onleesbaarGemeld() const { return onleesbaarGemeld_; }

private:
    bool gemeld_ = false;
    bool onleesbaarGemeld_ = false;
};

// The text of that message, naming the file.
QString nietBewaardTekst(const QString& path);
// The text for a score table that is there but cannot be read; it is left as it is.
QString onleesbaarTekst(const QString& path);

}  // namespace games
