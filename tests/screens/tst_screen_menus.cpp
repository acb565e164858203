/*
 * Checks, for each screen a game's tests open, its window title, design size and menu bar against
 * a table of expected values. shown() opens the screen through that game's own fixture, and
 * menuLines() flattens the menu bar into indented text lines, so a whole menu compares as one
 * QStringList. Game 7 adds a row for its chooser and one for each of its three level screens. Each
 * row's tag is also the key that shown() dispatches on, so tags and dispatch strings must match
 * exactly.
 */
#include <QMenu>
#include <QMenuBar>
#include <QtTest>
#include <functional>

#include "tests/game1/Game1Fixture.h"
#include "tests/game2/Game2Fixture.h"
#include "tests/game3/Game3Fixture.h"
#include "tests/game4/Game4Fixture.h"
#include "tests/game5/Game5Fixture.h"
#include "tests/game6/Game6Fixture.h"
#include "tests/game7/Game7Fixture.h"

namespace {

// A menu bar as lines: each menu's title, its items one step in ("-" a separator, "[ ] " before
// an item that can be ticked, "[x] " when it is), a submenu's items one step further.
QStringList menuLines(const QWidget* screen) {
    QStringList lines;
    // Declared as std::function, not auto, so the lambda can call itself for submenus; [&]
    // captures the name items itself.
    const std::function<void(const QMenu*, const QString&)> items = [&](const QMenu* menu,
                                                                        const QString& indent) {
        for (const QAction* a : menu->actions()) {
            QString mark;
            // Items that cannot be ticked get no mark, so they read as bare text, e.g. "
            // Starten".
            if (a->isCheckable()) mark = a->isChecked() ? "[x] " : "[ ] ";
            // A separator shows as "-" whatever its text is.
            lines << indent + (a->isSeparator() ? QStringLiteral("-") : mark + a->text());
            // Each nesting adds two spaces: a submenu item under a top menu starts four spaces in,
            // as in "    [ ] Gemakkelijk".
            if (a->menu()) items(a->menu(), indent + "  ");
        }
    };
    // Top-level titles are unindented, and their items start two spaces in.
    for (const QAction* top : screen->findChild<QMenuBar*>()->actions()) {
        lines << top->text();
        if (top->menu()) items(top->menu(), "  ");
    }
    return lines;
}

// The three things a row compares, each in a form QCOMPARE can print on mismatch.
struct Shown {
    QString title;
    QSize design;
    QStringList menu;
};

// Each screen opened as its game's tests open it.
Shown shown(const QString& screen) {
    // The temporary fixture lives until the end of its return statement, so the screen is read
    // before the fixture is destroyed.
    const auto of = [](const ui::Screen& s) {
        return Shown{s.windowTitle(), s.designSize(), menuLines(&s)};
    };
    if (screen == "game 1") return of(game1test::Game1Fixture().open());
    if (screen == "game 2") return of(game2test::Game2Fixture().open());
    if (screen == "game 3") return of(game3test::Game3Fixture().open());
    if (screen == "game 4") return of(game4test::Game4Fixture().open());
    if (screen == "game 5") return of(game5test::Game5Fixture().open());
    if (screen == "game 6") return of(game6test::Game6Fixture().open());
    // Every tag other than "game 1" to "game 6" reaches this point, and this fixture stays alive
    // until the Shown is built.
    game7test::Game7Fixture f;
    if (screen == "game 7") return of(*game7::toonKiezer(f.fx.services));
    // The only tags left are "level 1" to "level 3". The digit value of the last character picks
    // the level, so "level 2" gives 2.
    return of(*game7::toonNiveau(f.fx.services, screen.back().digitValue()));
}

}  // namespace

class ScreenMenusTest : public QObject {
    Q_OBJECT
private slots:
    void titleDesignSizeAndMenu_data();
    void titleDesignSizeAndMenu();
};

void ScreenMenusTest::titleDesignSizeAndMenu_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("design");
    QTest::addColumn<QStringList>("menu");
    // The unindented first line of every expected menu: the menu bar's single top-level title.
    const QString menu = QStringLiteral("Menu : RAADWOORD gebruiken");
    // How every game's menu ends.
    const QStringList einde{"  -", "  Muziek aan / uit", "  -", "  Afsluiten"};
    // Shared by games 1, 3, 4 and 6 and by game 7's chooser; game 2, game 5 and the level screens
    // differ.
    const QSize gewoon(12015, 8415);
    // Titles are compared exactly, leading spaces and doubled inner spaces included: games 2 and 3
    // put two spaces before the digit.
    QTest::newRow("game 1") << "   RAADWOORD 1" << gewoon
                            << QStringList{menu, "  Starten", "  -", "  Enkele gegevens"} + einde;
    // Game 2's four difficulty items can be ticked, and none is ticked when the screen opens.
    QTest::newRow("game 2") << "   RAADWOORD  2" << QSize(12045, 8415)
                            << QStringList{menu,
                                           "  Nieuw woord",
                                           "    [ ] Gemakkelijk",
                                           "    [ ] Iets moeilijker",
                                           "    [ ] Cool en super",
                                           "    [ ] Voor experts",
                                           "  -",
                                           "  Opnieuw beginnen"} +
                                   einde;
    QTest::newRow("game 3") << "   RAADWOORD  3" << gewoon
                            << QStringList{menu, "  Starten", "  -", "  Opnieuw beginnen"} + einde;
    QTest::newRow("game 4") << "   RAADWOORD 4" << gewoon << QStringList{menu, "  Starten"} + einde;
    // Game 5's submenu items cannot be ticked, so they carry no mark.
    QTest::newRow("game 5") << "   RAADWOORD 5" << QSize(13845, 9870)
                            << QStringList{menu, "  Nieuw woord", "    Gemakkelijk",
                                           "    Moeilijk"} +
                                   einde;
    QTest::newRow("game 6") << "   RAADWOORD 6" << gewoon
                            << QStringList{menu,
                                           "  Nieuw woord",
                                           "    met 6 letters",
                                           "    met 7 letters",
                                           "    met 8 letters",
                                           "    met 9 letters",
                                           "    met 10 letters",
                                           "    met 11 letters",
                                           "    met 12 letters",
                                           "  -",
                                           "  Hoogste scores",
                                           "  Puntenverdeling"} +
                                   einde;
    // Game 7 opens on its level chooser; each level has a screen of its own.
    QTest::newRow("game 7") << "   RAADWOORD 7" << gewoon
                            << QStringList{menu,
                                           "  Nieuw woord",
                                           "    niveau 1 = met 7 of 8 letters",
                                           "    niveau 2 = met 9 of 10 letters",
                                           "    niveau 3 = met 11 of 12 letters",
                                           "  Opnieuw beginnen"} +
                                   einde;
    // All three level screens share this menu and one design size, and they keep game 7's title.
    const QStringList niveau =
        QStringList{menu, "  Opnieuw beginnen", "  -", "  Hoogste scores", "  Puntenverdeling"} +
        einde;
    // shown() reads the level from these tags, so their last character must stay a digit.
    for (const char* level : {"level 1", "level 2", "level 3"})
        QTest::newRow(level) << "   RAADWOORD 7" << QSize(12030, 8800) << niveau;
}

void ScreenMenusTest::titleDesignSizeAndMenu() {
    QFETCH(QString, title);
    QFETCH(QSize, design);
    QFETCH(QStringList, menu);
    // The row's tag picks the screen that shown() opens.
    const Shown s = shown(QTest::currentDataTag());
    QCOMPARE(s.title, title);
    QCOMPARE(s.design, design);
    QCOMPARE(s.menu, menu);
}

// QTEST_MAIN supplies main() with an application object for the widgets. The .moc include that
// follows is needed because this .cpp declares a Q_OBJECT class.
QTEST_MAIN(ScreenMenusTest)
#include "tst_screen_menus.moc"
