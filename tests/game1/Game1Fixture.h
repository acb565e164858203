#pragma once

#include <QPointer>
#include <QStringList>
#include <QtTest>

#include "GameFixture.h"
#include "games/game1/frmRaadwoord1.h"

namespace game1test {

// The word list every screen test plays with; item N is drawn by drawFor(N).
inline const QStringList kWoorden{"banaan", "t-shirt", "kat", "zon", "olifant"};

using fakes::wordList;

// A draw that picks item `item` (counting from 1) of `count`; the last item is drawn by 0.
inline double drawFor(int item, int count = kWoorden.size()) {
    return item == count ? 0.0 : (item + 0.5) / count;
}
inline double drawFor(const QString& word) {
    return drawFor(kWoorden.indexOf(word) + 1);
}

// Distinct stand-ins for the three sound effects.
inline const QByteArray kGoed("GOED-geluid");
inline const QByteArray kFout("FOUT-geluid");
inline const QByteArray kAlarm("ALARM-geluid");

// The program folder holds the list and the sounds; boxes are recorded by their text.
struct Game1Fixture : fakes::GameFixture<game1::frmRaadwoord1, &game1::frmRaadwoord1::cmdLetter> {
    explicit Game1Fixture(const std::optional<QByteArray>& list = wordList(kWoorden))
        : GameFixture(fakes::BoxShown::Text) {
        if (list) fx.paths.writeProgramFile("Data/G1woord1.dat", *list);
        fx.paths.writeProgramFile("Geluid/goed.wav", kGoed);
        fx.paths.writeProgramFile("Geluid/fout.wav", kFout);
        fx.paths.writeProgramFile("Geluid/alarm.wav", kAlarm);
    }

    QString sco() const { return currentFile("Raadwoord1.sco"); }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) screen->tmrTijd_Timer();
    }
};

}  // namespace game1test
