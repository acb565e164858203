#pragma once

#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QStringList>
#include <QtTest>

#include "GameFixture.h"
#include "games/game4/frmRaadwoord4.h"

namespace game4test {

using fakes::wordList;

// The draw that picks word `index` (from 0) of `count`.
inline double drawFor(int index, int count) {
    return (index + 0.5) / count;
}

// Distinct stand-ins for the four sound effects.
inline const QByteArray kKlik("KLIK");
inline const QByteArray kApplaus("APPLAUS");
inline const QByteArray kLach("LACH");
inline const QByteArray kAuw("AUW");

// The program folder holds the list, the sounds and the real eyes; boxes are recorded by their
// text.
struct Game4Fixture : fakes::GameFixture<game4::frmRaadwoord4, &game4::frmRaadwoord4::cmdLetter> {
    explicit Game4Fixture(const std::optional<QByteArray>& list = wordList({"kasteel"}),
                          bool withEyes = true)
        : GameFixture(fakes::BoxShown::Text) {
        if (list) fx.paths.writeProgramFile("Data/G1woord1.dat", *list);
        fx.paths.writeProgramFile("Geluid/cameraclick.wav", kKlik);
        fx.paths.writeProgramFile("Geluid/applaus2.wav", kApplaus);
        fx.paths.writeProgramFile("Geluid/lach.wav", kLach);
        fx.paths.writeProgramFile("Geluid/auw.wav", kAuw);
        if (withEyes) {
            QFile eyes(QStringLiteral(RAADWOORD_BEELD2_DIR "/ogen.gif"));
            if (eyes.open(QIODevice::ReadOnly))
                fx.paths.writeProgramFile("Beeld2/ogen.gif", eyes.readAll());
        }
    }

    // Opens the screen and starts the word the draw picks.
    game4::frmRaadwoord4& start(double draw = 0) {
        open();
        newWord(draw);
        return *screen;
    }
    void newWord(double draw = 0) {
        fx.random.draws.push_back(draw);
        screen->mnuStart->trigger();
    }

    // A key typed on the real keyboard, to whatever holds the focus.
    void type(char key, bool autoRepeat = false) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : screen.data();
        const QString text(QChar::fromLatin1(key));
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text, autoRepeat);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, text, autoRepeat);
        QApplication::sendEvent(target, &release);
    }
    void typeAll(const char* keys) {
        for (; *keys; ++keys) type(*keys);
    }

    int clicks() const { return int(fx.sound.played.count(kKlik)); }
    void wonTicks(int n) {
        for (int i = 0; i < n; ++i) screen->tmrGewonnen_Timer();
    }
    void lostTicks(int n) {
        for (int i = 0; i < n; ++i) screen->tmrVerloren_Timer();
    }
};

}  // namespace game4test
