#pragma once

#include <QSet>
#include <QString>

namespace media {
class Paths;
}
namespace ui {
class Dialogs;
}

// A parent's or teacher's own word list, in the Data folder of the current directory, wins over
// the supplied list of the same name in the program folder, as long as it holds a word the game
// can play.
namespace games {

struct GekozenLijst {
    QString pad;                      // the file the game reads
    bool eigenZonderWoorden = false;  // an own list was set aside: no word in it can be played
};

GekozenLijst kiesLijst(const media::Paths& paths, const QString& naam);

// What the player is told when their own list is set aside; `naam` as the player finds it.
QString eigenLijstZonderWoorden(const QString& naam);

// The lists of one screen: tells the player once per list, while the screen is open, that their
// own list was set aside.
class Woordenlijsten {
public:
    Woordenlijsten(const media::Paths& paths, ui::Dialogs& dialogs)
        : paths_(paths), dialogs_(dialogs) {}
    QString pad(const QString& naam);

private:
    const media::Paths& paths_;
    ui::Dialogs& dialogs_;
    QSet<QString> gemeld_;
};

}  // namespace games
