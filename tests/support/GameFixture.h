#pragma once

#include <QFile>
#include <QPointer>
#include <QStringList>
#include <QtTest>
#include <initializer_list>

#include "Fakes.h"

namespace fakes {

// What a game's screen test starts from: fake services, what the screen played and showed,
// and the screen, opened by open() and deleted with the fixture unless it unloaded itself.
// `Keys` names the screen's row of letter keys, a to z, when it has one. A game's own fixture
// adds the files its screen reads and what only that game needs.
template <class Screen, auto Keys = nullptr>
struct GameFixture {
    FakeServices fx;
    QPointer<Screen> screen;
    QStringList events;  // "play <sound>" and "box <what>", in order (see BoxShown)

    explicit GameFixture(BoxShown shown) { recordEvents(fx, events, shown); }
    ~GameFixture() { delete screen.data(); }
    GameFixture(const GameFixture&) = delete;
    GameFixture& operator=(const GameFixture&) = delete;

    // Opens the screen; `draws`, when given, are all the draws it will get.
    Screen& open(std::initializer_list<double> draws = {}) {
        if (draws.size() > 0) fx.random.draws.assign(draws.begin(), draws.end());
        screen = new Screen(fx.services);
        screen->showScreen();
        return *screen;
    }

    // Clicks the key of a letter, in either case.
    void click(QChar letter) requires(Keys != nullptr) {
        const auto& keys = (*screen).*Keys;
        QTest::mouseClick(keys.at(letter.toLower().unicode() - u'a'), Qt::LeftButton);
    }
    void clickAll(const QString& letters) requires(Keys != nullptr) {
        for (QChar l : letters) click(l);
    }

    // A file the game wrote in the current folder (its scores), or "<geen>".
    QString currentFile(const QString& name) const {
        QFile f(fx.paths.currentDirectory() + QLatin1Char('/') + name);
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll())
                                           : QStringLiteral("<geen>");
    }
};

}  // namespace fakes
