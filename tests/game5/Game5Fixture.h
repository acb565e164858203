#pragma once

#include <QBuffer>
#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QtTest>

#include "GameFixture.h"
#include "TinyGif.h"
#include "games/game5/frmRaadwoord5.h"

namespace game5test {

inline const QString kLang =
    QStringLiteral("wie het onderste uit de kan wil hebben, krijgt het lid op de neus");

// A list of 135 proverbs: the ones given first, then fillers.
inline QByteArray proverbList(const QStringList& first, int count = 135) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        const QString item =
            i < first.size() ? first[i] : QStringLiteral("oost west thuis best %1").arg(i);
        const QString line = item.contains(',') ? '"' + item + '"' : item;
        bytes += line.toLatin1() + "\r\n";
    }
    return bytes;
}

// The draw that picks item `item` (counting from 1) of 135.
inline double drawFor(int item) {
    return (item - 0.5) / 135.0;
}

// A fire of three frames, shown 100, 200 and 300 ms; all of one colour, so that no change
// between them is a flash, which the player would show for longer.
inline QByteArray fire() {
    return tinygif::build({{.delayCs = 10}, {.delayCs = 20}, {.delayCs = 30}});
}

inline const QByteArray kHallelujah("HALLELUJAH-geluid");
inline const QByteArray kSorry("SORRY-geluid");

inline const QStringList kPrenten{"Galgje8.jpg",  "Galgje7.gif",  "galg0.gif",   "galg1.gif",
                                  "galg2.gif",    "galg3.gif",    "galg4.gif",   "galg5.gif",
                                  "galg6.gif",    "galg7.gif",    "galg8.gif",   "geest.gif",
                                  "bloemen2.gif", "bloemen3.gif", "schedel.gif", "schedel2.gif"};

// Both lists, the sounds and every picture in the program folder; boxes are recorded by title
// and text.
struct Game5Fixture : fakes::GameFixture<game5::frmRaadwoord5, &game5::frmRaadwoord5::cmdLetter> {
    explicit Game5Fixture(const QStringList& easy = {"de appel valt niet ver van de boom"},
                          const QStringList& hard = {kLang})
        : GameFixture(fakes::BoxShown::TitleAndText) {
        fx.paths.writeProgramFile("Data/G5woord1.dat", proverbList(easy));
        fx.paths.writeProgramFile("Data/G5woord2.dat", proverbList(hard));
        fx.paths.writeProgramFile("Geluid/hallelujah.wav", kHallelujah);
        fx.paths.writeProgramFile("Geluid/sorry.wav", kSorry);
        fx.paths.writeProgramFile("Beeld2/vuur.gif", fire());
        for (const QString& prent : kPrenten)
            fx.paths.writeProgramFile("Beeld/" + prent, fakes::tinyPicture());
    }

    // Seven letters none of which occurs in "de appel valt niet ver van de boom".
    void loseEasy() { clickAll("cghjkqs"); }
    int score() const { return screen->lblScore->caption().toInt(); }
    int board() const { return ui::twips(screen->imgLetters).height(); }
};

}  // namespace game5test
