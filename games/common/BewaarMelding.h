#pragma once

#include <QString>

#include "media/SaveFile.h"

namespace ui {
class Dialogs;
}

namespace games {

// Tells the player that a result could not be stored (a full disk, a read-only folder), that a
// score table on disk cannot be read, once per visit of a game: a child who keeps winning should
// not get the box after every word. A damaged results file that was kept aside is told each
// time, which is once: the file is no longer there.
class BewaarMelding {
public:
    void meld(ui::Dialogs& dialogs, const QString& path, const QString& title);
    void meldOnleesbaar(ui::Dialogs& dialogs, const QString& path, const QString& title);
    void meldApartGezet(ui::Dialogs& dialogs, const QString& path, const QString& keptAs,
                        const QString& title);
    // Tells of a file that could not be read or was kept aside, as `state` says.
    void meldGelezen(ui::Dialogs& dialogs, const QString& path, media::StoredFile::State state,
                     const QString& keptAs, const QString& title);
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
// The text for a results file that was damaged and now stands whole under `keptAs`.
QString apartGezetTekst(const QString& path, const QString& keptAs);

}  // namespace games
