#pragma once

#include <QPointer>
#include <QStringList>
#include <QtTest>

#include "Fakes.h"
#include "games/game3/frmRaadwoord3.h"

namespace game3test {

// The word list the screen tests play with.
inline const QStringList kWoorden{"RODE KOOL", "KAT", "BANAAN", "ZON", "EEND"};

using fakes::wordList;

// The draw that picks `word`: the whole part of (draw x count) is its index.
inline double drawFor(const QString& word, const QStringList& words = kWoorden) {
    return (words.indexOf(word) + 0.5) / words.size();
}
// The draw that picks phrase `number` (1 to 5) of the speech bubble.
inline double phrase(int number) {
    return (number - 0.5) / 5;
}

inline const QByteArray kYahoo("YAHOO-geluid");
inline const QByteArray kKreet("KREET-geluid");

// Fake services with a program folder holding the list and the sounds. The screen is opened by
// open() and deleted with the fixture unless it unloaded itself.
struct Game3Fixture {
    fakes::FakeServices fx;
    QPointer<game3::frmRaadwoord3> screen;
    QStringList events;  // "play <sound>" and "box <title>", in order

    explicit Game3Fixture(const std::optional<QByteArray>& list = wordList(kWoorden)) {
        if (list) fx.paths.writeProgramFile("Data/G3woord1.dat", *list);
        fx.paths.writeProgramFile("Geluid/yahoo.wav", kYahoo);
        fx.paths.writeProgramFile("Geluid/kreet.wav", kKreet);
        fakes::recordEvents(fx, events, fakes::BoxShown::Title);
    }
    ~Game3Fixture() { delete screen.data(); }

    // Opens the screen; `draws` are the draws of the words and of the bubble's phrases.
    game3::frmRaadwoord3& open(std::initializer_list<double> draws = {}) {
        fx.random.draws.assign(draws.begin(), draws.end());
        screen = new game3::frmRaadwoord3(fx.services);
        screen->showScreen();
        return *screen;
    }
    game3::frmRaadwoord3& start(std::initializer_list<double> draws) {
        open(draws).mnuStart->trigger();
        return *screen;
    }

    // Clicks the key of the picture.
    void click(QChar letter) {
        QTest::mouseClick(screen->lblLetter.at(letter.unicode() - u'A'), Qt::LeftButton);
    }
    void clickAll(const QString& letters) {
        for (QChar l : letters) click(l);
    }
    // Types on the real keyboard.
    void type(const QString& keys) { QTest::keyClicks(screen.data(), keys); }

    QString boxes() const {
        QString shown;
        for (ui::Label* box : screen->lblLetterWoord)
            shown += box->caption().isEmpty() ? QStringLiteral("|") : box->caption();
        return shown;
    }
    int keysShown() const {
        int n = 0;
        for (ui::Label* key : screen->lblLetter) n += key->isVisible() ? 1 : 0;
        return n;
    }
    QStringList partsShown() const {
        const QList<std::pair<QString, QWidget*>> parts{
            {"strop", screen->Shape2},        {"hoofd", screen->imgHoofd},
            {"lichaam", screen->lineLichaam}, {"larm", screen->lineLArm},
            {"rarm", screen->lineRArm},       {"lbeen", screen->lineLBeen},
            {"rbeen", screen->lineRBeen},     {"lvoet", screen->lineLVoet},
            {"rvoet", screen->lineRVoet}};
        QStringList shown;
        for (const auto& [name, part] : parts)
            if (part->isVisible()) shown << name;
        return shown;
    }
};

}  // namespace game3test
