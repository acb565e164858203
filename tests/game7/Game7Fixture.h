#pragma once

#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QtTest>

#include "GameFixture.h"
#include "games/game7/frmRaadwoord7.h"
#include "games/game7/frmRaadwoord7Niveau.h"
#include "games/game7/frmScore2.h"

namespace game7test {

// The words of each level's list; the first is drawn by the draw 0.
inline const QStringList kLijst1{"kamelen", "olifant", "giraffe"};
inline const QStringList kLijst2{"schildpad", "nijlpaard"};
inline const QStringList kLijst3{"brandweerman", "sinterklaas"};

using fakes::wordList;

inline const QByteArray kYipee("YIPEE-geluid");
inline const QByteArray kLach("LACH-geluid");

// The three lists and the two sounds in the program folder; boxes are recorded by their title.
// The screen of open() is the level chooser; the level screens are opened by play(). Every
// screen left at the end is deleted with the fixture.
struct Game7Fixture : fakes::GameFixture<game7::frmRaadwoord7> {
    Game7Fixture() : GameFixture(fakes::BoxShown::Title) {
        fx.paths.writeProgramFile("Data/G7woord1.dat", wordList(kLijst1));
        fx.paths.writeProgramFile("Data/G7woord2.dat", wordList(kLijst2));
        fx.paths.writeProgramFile("Data/G7woord3.dat", wordList(kLijst3));
        fx.paths.writeProgramFile("Geluid/yipee.wav", kYipee);
        fx.paths.writeProgramFile("Geluid/lach3.wav", kLach);
        fx.paths.writePictures({"mann05.gif",   "mann04.gif",   "mann03.gif",   "mann02.gif",
                                "mann01.gif",   "man09.gif",    "man06.gif",    "man05.gif",
                                "man04.gif",    "man03.gif",    "man02.gif",    "man01.gif",
                                "hout4.gif",    "hout2.gif",    "hout3.gif",    "strop2.gif",
                                "Galgje12.jpg", "planten2.gif", "schedel3.gif", "strop.gif",
                                "Galgje11.jpg", "scores.gif"});
    }
    ~Game7Fixture() { deleteScreens(); }

    static void deleteScreens() {
        QList<QPointer<ui::Screen>> screens;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<ui::Screen*>(w)) screens << s;
        for (const QPointer<ui::Screen>& s : screens) delete s.data();
    }

    // A level screen with its first round started on the word drawn by `draw`.
    game7::frmRaadwoord7Niveau& play(int niveau, double draw = 0) {
        auto* s = game7::toonNiveau(fx.services, niveau);
        fx.random.draws = {draw};
        s->cmdStarten_Click();
        return *s;
    }

    static void type(game7::frmRaadwoord7Niveau& s, const QString& keys) {
        for (QChar k : keys) QTest::keyClick(&s, k.toLatin1());
    }
    static void click(game7::frmRaadwoord7Niveau& s, QChar letter) {
        QTest::mouseClick(s.cmdLetter.at(letter.toUpper().unicode() - u'A'), Qt::LeftButton);
    }
    static void ticks(game7::frmRaadwoord7Niveau& s, int n) {
        for (int i = 0; i < n; ++i) s.tmrTijd_Timer();
    }

    QString sco() const { return currentFile("Raadwoord7.sco"); }
    void writeSco(const QByteArray& bytes) { fx.paths.writeCurrentFile("Raadwoord7.sco", bytes); }

    // The visible screens other than the one given, by object name.
    static QStringList shownScreens() {
        QStringList names;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<ui::Screen*>(w) && w->isVisible()) names << w->objectName();
        names.sort();
        return names;
    }
    template <class T>
    static T* shown() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<T*>(w); s && s->isVisible()) return s;
        return nullptr;
    }
};

inline QStringList visibleNames(const std::vector<ui::Image*>& images) {
    QStringList names;
    for (ui::Image* i : images)
        if (i->isVisible()) names << i->objectName();
    return names;
}

}  // namespace game7test
