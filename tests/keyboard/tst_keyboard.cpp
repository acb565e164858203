// Each game played to a won word by typed keys alone, bad keys that play nothing, and the
// keys that close a screen or open its menu.

#include <QMenu>
#include <QMenuBar>
#include <QtTest>
#include <memory>

#include "../game1/Game1Fixture.h"
#include "../game2/Game2Fixture.h"
#include "../game3/Game3Fixture.h"
#include "../game4/Game4Fixture.h"
#include "../game5/Game5Fixture.h"
#include "../game6/Game6Fixture.h"
#include "../game7/Game7Fixture.h"
#include "ShellFixture.h"
#include "app/frmGebruik.h"
#include "app/frmHelp.h"
#include "games/common/TypedLetter.h"
#include "games/game6/frmScore1.h"
#include "games/game7/frmScore2.h"

namespace {

// One game's screen with a round running, on fake services kept alive with it.
struct Ronde {
    std::shared_ptr<void> fixture;
    QPointer<ui::Screen> screen;
    const QStringList* events = nullptr;
    QString woord;                                       // the letters that win the round
    QByteArray gewonnen;                                 // the sound of a won round
    std::function<int()> speelbaar = [] { return -1; };  // letters a click would play now
};

template <class Controls>
std::function<int()> telSpeelbaar(const Controls& controls) {
    return [&controls] {
        int n = 0;
        for (QWidget* c : controls) n += games::takesClick(c) ? 1 : 0;
        return n;
    };
}

// Opens game N, and starts a round unless `starten` is false.
Ronde open(int game, bool starten = true) {
    Ronde r;
    switch (game) {
        case 1: {
            auto f = std::make_shared<game1test::Game1Fixture>(fakes::wordList({"kat"}));
            auto& s = f->open();
            if (starten) s.mnuStart->trigger();
            r = {f, &s, &f->events, "kat", game1test::kGoed, telSpeelbaar(s.cmdLetter)};
            break;
        }
        case 2: {
            auto f = std::make_shared<game2test::Game2Fixture>(QStringList{"konijn"});
            auto& s = f->open();
            if (starten) {
                f->fx.random.draws = {game2test::categoryDraw(1, 8), 0.0};
                s.mnuNiveaus[0]->trigger();
            }
            r = {f, &s, &f->events, "konijn", game2test::kToon, telSpeelbaar(s.Letters)};
            break;
        }
        case 3: {
            auto f = std::make_shared<game3test::Game3Fixture>(fakes::wordList({"KAT"}));
            auto& s = f->open();
            if (starten) s.mnuStart->trigger();
            r = {f, &s, &f->events, "kat", game3test::kYahoo};
            break;
        }
        case 4: {
            auto f = std::make_shared<game4test::Game4Fixture>();
            auto& s = starten ? f->start() : f->open();
            r = {f, &s, &f->events, "kasteel", game4test::kApplaus};
            break;
        }
        case 5: {
            auto f = std::make_shared<game5test::Game5Fixture>();
            auto& s = f->open({game5test::drawFor(1)});
            if (starten) s.mnuGemakkelijk->trigger();
            r = {f,
                 &s,
                 &f->events,
                 "de appel valt niet ver van de boom",
                 game5test::kHallelujah,
                 telSpeelbaar(s.cmdLetter)};
            break;
        }
        case 6: {
            auto f = std::make_shared<game6test::Game6Fixture>();
            auto& s = f->open();
            if (starten) f->kies(1, 1);
            r = {f, &s, &f->events, "kermis", game6test::kFanfare, telSpeelbaar(s.imgLetter)};
            break;
        }
        case 7: {
            auto f = std::make_shared<game7test::Game7Fixture>();
            ui::Screen* s = &f->play(1, 0);
            r = {f, s, &f->events, "kamelen", game7test::kYipee};
            break;
        }
    }
    return r;
}

// A key as the window system hands it on: to the control with the keyboard, else the screen.
void druk(ui::Screen* screen, int key, const QString& text, Qt::KeyboardModifiers mods = {},
          bool autoRepeat = false) {
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != screen) target = screen;
    QKeyEvent press(QEvent::KeyPress, key, mods, text, autoRepeat);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text, autoRepeat);
    QApplication::sendEvent(target, &release);
}

void typ(ui::Screen* screen, const QString& letters) {
    for (QChar c : letters)
        if (c.isLetter()) druk(screen, Qt::Key_A + (c.toLower().unicode() - u'a'), QString(c));
}

void gamesTable(bool alleenKlikspellen = false) {
    QTest::addColumn<int>("game");
    for (int n = 1; n <= 7; ++n)
        if (!alleenKlikspellen || n == 1 || n == 2 || n == 5 || n == 6)
            QTest::addRow("game %d", n) << n;
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { ShellFixture::deleteScreens(); }
    void everyGameIsWonByTypedKeys_data() { gamesTable(); }
    void everyGameIsWonByTypedKeys();
    void keysThatAreNoLetterPlayNothing_data() { gamesTable(true); }
    void keysThatAreNoLetterPlayNothing();
    void returnClosesTheScreensThatOnlyClose_data();
    void returnClosesTheScreensThatOnlyClose();
};

// F10 opens the menu and Escape closes it; Space and Return play nothing; the word's letters,
// typed, win the round.
void KeyboardTest::everyGameIsWonByTypedKeys() {
    QFETCH(int, game);
    Ronde r = open(game);
    QVERIFY(r.screen);
    QVERIFY(QTest::qWaitForWindowActive(r.screen));

    QMenu* menu = r.screen->menuBar()->actions().constFirst()->menu();
    druk(r.screen, Qt::Key_F10, {});
    QTRY_VERIFY(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());

    const QStringList voor = *r.events;
    druk(r.screen, Qt::Key_Space, " ");
    druk(r.screen, Qt::Key_Return, "\r");
    if (game != 4) QCOMPARE(*r.events, voor);  // game 4 clicks its camera at every key

    typ(r.screen, r.woord);
    QVERIFY2(r.events->contains("play " + QString::fromLatin1(r.gewonnen)),
             qPrintable(r.events->join('\n')));
}

// Before a round, and with Ctrl, Alt, a dead key, an accented letter, a digit or a key held
// down, nothing plays; a plain letter plays once.
void KeyboardTest::keysThatAreNoLetterPlayNothing() {
    QFETCH(int, game);
    {
        Ronde dicht = open(game, false);
        typ(dicht.screen, "abcdefghijklmnopqrstuvwxyz");
        QCOMPARE(dicht.speelbaar(), 0);
        QCOMPARE(*dicht.events, QStringList());
    }
    Ronde r = open(game);
    const int speelbaar = r.speelbaar();
    QVERIFY(speelbaar > 20);
    const QStringList voor = *r.events;

    druk(r.screen, Qt::Key_E, "e", Qt::ControlModifier);
    druk(r.screen, Qt::Key_E, "\x05", Qt::ControlModifier);
    druk(r.screen, Qt::Key_E, "e", Qt::AltModifier);
    druk(r.screen, Qt::Key_Dead_Acute, {});
    druk(r.screen, Qt::Key_Eacute, QStringLiteral("é"));
    druk(r.screen, Qt::Key_Ediaeresis, QStringLiteral("ë"));
    druk(r.screen, Qt::Key_1, "1");
    druk(r.screen, Qt::Key_E, "e", {}, true);  // a repeat whose first press went elsewhere
    QCOMPARE(r.speelbaar(), speelbaar);
    QCOMPARE(*r.events, voor);

    // Held down: the first press plays, its repeats do not.
    druk(r.screen, Qt::Key_Q, "Q", Qt::ShiftModifier);
    for (int i = 0; i < 3; ++i) druk(r.screen, Qt::Key_Q, "q", {}, true);
    QCOMPARE(r.speelbaar(), speelbaar - 1);
}

void KeyboardTest::returnClosesTheScreensThatOnlyClose_data() {
    QTest::addColumn<QString>("scherm");
    for (int n = 1; n <= 7; ++n) QTest::addRow("help %d", n) << QStringLiteral("help %1").arg(n);
    QTest::newRow("information") << QStringLiteral("informatie");
    QTest::newRow("top 5 of game 6") << QStringLiteral("top 6");
    QTest::newRow("top 5 of game 7") << QStringLiteral("top 7");
}

void KeyboardTest::returnClosesTheScreensThatOnlyClose() {
    QFETCH(QString, scherm);
    ShellFixture f;
    QPointer<ui::Screen> s;
    if (scherm.startsWith("help"))
        s = new app::frmHelp(f.shell, scherm.back().digitValue());
    else if (scherm == "informatie")
        s = new app::frmGebruik(f.fake.services);
    else if (scherm == "top 6")
        s = new game6::frmScore1(f.fake.services, nullptr);
    else
        s = new game7::frmScore2(f.fake.services);
    s->showScreen();
    QVERIFY(QTest::qWaitForWindowActive(s));

    druk(s, Qt::Key_Return, "\r");
    QTRY_VERIFY(s.isNull() || !s->isVisible());
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
