#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace ui {
class Dialogs;
}

// One way to tell the player that a word list or a picture the game needs is not in order:
// one wording for every game, naming the file and the full path where the program looks.
namespace games {

enum class LijstFout {
    Geen,
    Ontbreekt,   // no file at that path
    Leeg,        // the file holds nothing to play
    TeKort,      // fewer items than the game needs
    LegeRegel,   // the item drawn is empty
    TeGroot,     // larger than any list of the program can be
    Onleesbaar,  // there, but it cannot be opened or read
};

// Why a file that could not be read was not read: missing, too large or unreadable.
LijstFout leesFout(const QString& path, qint64 maxBytes);

// The file's bytes, or why there are none.
struct GelezenBestand {
    std::optional<QByteArray> bytes;
    LijstFout fout = LijstFout::Geen;
};
GelezenBestand leesLijstBestand(const QString& path);

// The message for a list that cannot be played. `gelezen` and `nodig` count the items of a
// list that is too short.
QString lijstMeldingTekst(LijstFout fout, const QString& path, int gelezen = 0, int nodig = 0);
void meldLijst(ui::Dialogs& dialogs, LijstFout fout, const QString& path, int gelezen = 0,
               int nodig = 0);

// Pictures that could not be read, named in one box, each only once per visit of a screen.
class PrentMelding {
public:
    // Remembers a picture that failed, unless it was already named.
    void ontbreekt(const QString& path);
    // Names the pictures gathered since the last call, if any.
    void meld(ui::Dialogs& dialogs);
    bool gemeld(const QString& path) const { return gemeld_.contains(path); }

private:
    QStringList nieuw_;
    QSet<QString> gemeld_;
};

QString prentMeldingTekst(const QStringList& paths);

}  // namespace games
