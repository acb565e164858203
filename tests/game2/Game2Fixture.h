#pragma once

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QtTest>

#include "GameFixture.h"
#include "games/game2/frmRaadwoord2.h"

namespace game2test {

using fakes::wordList;

// Draws that pick category k of n, and item `item` of `count` (numbered from one).
inline double categoryDraw(int k, int n) {
    return (k - 0.5) / n;
}
inline double itemDraw(int item, int count) {
    return (item - 0.5) / count;
}

inline const QByteArray kToon("TOON-geluid");
inline const QByteArray kUhoh("UHOH-geluid");
inline const QColor kRust(0x00, 0x00, 0x80);
inline const QColor kHover(0x00, 0x00, 0xFF);

// A one-pixel GIF of one colour, so a test can tell which file an image shows.
inline QByteArray colourPicture(QColor colour) {
    QByteArray gif("GIF89a\x01\x00\x01\x00\x80\x00\x00", 13);
    gif += char(colour.red());
    gif += char(colour.green());
    gif += char(colour.blue());
    gif += QByteArray(
        "\x00\x00\x00\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3b", 19);
    return gif;
}
inline QColor trainColour(int n) {
    return QColor(40 * n, 200, 250 - 40 * n);
}

// Fake services with a program folder holding every list of game 2 (the same words in each,
// unless a test writes its own), the two sounds and the six train frames in their own colours.
// Boxes are recorded by their text.
struct Game2Fixture : fakes::GameFixture<game2::frmRaadwoord2, &game2::frmRaadwoord2::Letters> {
    explicit Game2Fixture(const QStringList& words = {"banaan", "kat", "konijn"})
        : GameFixture(fakes::BoxShown::Text) {
        for (int n = 1; n <= 24; ++n) writeList(QStringLiteral("G2woord%1.dat").arg(n), words);
        fx.paths.writeProgramFile("Geluid/toon.wav", kToon);
        fx.paths.writeProgramFile("Geluid/uhoh.wav", kUhoh);
        for (int n = 1; n <= 6; ++n)
            fx.paths.writeProgramFile(QStringLiteral("Beeld/trein%1b.gif").arg(n),
                                      colourPicture(trainColour(n)));
    }

    void writeList(const QString& name, const QStringList& words) {
        fx.paths.writeProgramFile(QStringLiteral("Data/") + name, wordList(words));
    }

    // Opens the screen and plays level `niveau` with category 1 and the given item.
    game2::frmRaadwoord2& play(int niveau, int item, int count = 3) {
        open();
        fx.random.draws = {categoryDraw(1, niveau <= 2 ? 8 : 16), itemDraw(item, count)};
        screen->mnuNiveaus[niveau - 1]->trigger();
        return *screen;
    }
};

}  // namespace game2test
