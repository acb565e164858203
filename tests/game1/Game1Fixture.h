#pragma once

#include <QPointer>
#include <QStringList>
#include <QtTest>

#include "Fakes.h"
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

// Fake services with a program folder holding the list and the sounds; the screen is opened
// with open() and deleted with the fixture unless it unloaded itself.
struct Game1Fixture {
    fakes::FakeServices fx;
    QPointer<game1::frmRaadwoord1> screen;
    QStringList events;  // "play <sound>" and "box <text>", in order

    explicit Game1Fixture(const std::optional<QByteArray>& list = wordList(kWoorden)) {
        if (list) fx.paths.writeProgramFile("Data/G1woord1.dat", *list);
        fx.paths.writeProgramFile("Geluid/goed.wav", kGoed);
        fx.paths.writeProgramFile("Geluid/fout.wav", kFout);
        fx.paths.writeProgramFile("Geluid/alarm.wav", kAlarm);
        fakes::recordEvents(fx, events, fakes::BoxShown::Text);
    }
    ~Game1Fixture() { delete screen.data(); }

    // Opens the screen; `draws` are the draws of the word at load and of the later words.
    game1::frmRaadwoord1& open(std::initializer_list<double> draws = {}) {
        fx.random.draws.assign(draws.begin(), draws.end());
        screen = new game1::frmRaadwoord1(fx.services);
        screen->showScreen();
        return *screen;
    }

    void click(QChar letter) {
        QTest::mouseClick(screen->cmdLetter.at(letter.unicode() - u'a'), Qt::LeftButton);
    }
    void clickAll(const QString& letters) {
        for (QChar l : letters) click(l);
    }
    QString sco() const {
        QFile f(fx.paths.currentDirectory() + "/Raadwoord1.sco");
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString("<geen>");
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) screen->tmrTijd_Timer();
    }
};

}  // namespace game1test
