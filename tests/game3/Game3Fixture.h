#pragma once

#include <QPointer>
#include <QStringList>
#include <QtTest>

#include "GameFixture.h"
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

// The program folder holds the list and the sounds; boxes are recorded by their title. `open`
// takes the draws of the words and of the bubble's phrases.
struct Game3Fixture : fakes::GameFixture<game3::frmRaadwoord3, &game3::frmRaadwoord3::lblLetter> {
    explicit Game3Fixture(const std::optional<QByteArray>& list = wordList(kWoorden))
        : GameFixture(fakes::BoxShown::Title) {
        if (list) fx.paths.writeProgramFile("Data/G3woord1.dat", *list);
        fx.paths.writeProgramFile("Geluid/yahoo.wav", kYahoo);
        fx.paths.writeProgramFile("Geluid/kreet.wav", kKreet);
    }

    game3::frmRaadwoord3& start(std::initializer_list<double> draws) {
        open(draws).mnuStart->trigger();
        return *screen;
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
