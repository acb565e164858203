// Real key events, through the window system's path, after a game's menu has closed.

#include <QMenuBar>
#include <QtTest>

#include "../game3/Game3Fixture.h"
#include "../game4/Game4Fixture.h"

namespace {

// One key, typed to a window as the window system hands it on. Every key goes through here, so
// each is built where the one before it was, as the event loop builds them.
void key(QWindow* window, char c) {
    QTest::keyClick(window, c);
}

enum class Sluit { Escape, EscapeTwice, KlikErnaast };

// Opens the screen's first menu with a click on its title, then closes it as `how` says.
void openAndCloseMenu(ui::Screen& screen, Sluit how) {
    QMenuBar* bar = screen.menuBar();
    QAction* title = bar->actions().constFirst();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
    QMenu* menu = title->menu();
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    if (how == Sluit::KlikErnaast) {
        const QPoint elders =
            menu->mapFromGlobal(screen.mapToGlobal(screen.rect().bottomRight() - QPoint(20, 20)));
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, elders);
    } else {
        key(menu->windowHandle(), '\x1b');
        if (how == Sluit::EscapeTwice) key(screen.windowHandle(), '\x1b');
    }
    QTRY_VERIFY(!menu->isVisible());
    // The menu bar no longer holds the keyboard: its title is not lit for keys.
    QTRY_VERIFY(!bar->hasFocus());
    QCOMPARE(bar->activeAction(), nullptr);
}

// Types on the keyboard: the key goes to the active window, as a real one does.
void type(ui::Screen& screen, const QString& keys) {
    for (QChar c : keys) key(screen.windowHandle(), c.toLatin1());
}

}  // namespace

class KeysAfterMenuTest : public QObject {
    Q_OBJECT
private slots:
    void firstLetterAfterAMenuCounts_data();
    void firstLetterAfterAMenuCounts();
    void game4FirstLetterAfterAMenuCounts();
    void game3NAfterAFinishedWordStartsTheNext();
};

void KeysAfterMenuTest::firstLetterAfterAMenuCounts_data() {
    QTest::addColumn<Sluit>("how");
    QTest::newRow("Escape") << Sluit::Escape;
    QTest::newRow("Escape twice") << Sluit::EscapeTwice;
    QTest::newRow("a click beside it") << Sluit::KlikErnaast;
}

void KeysAfterMenuTest::firstLetterAfterAMenuCounts() {
    QFETCH(Sluit, how);
    game3test::Game3Fixture f;
    auto& s = f.start({game3test::drawFor("KAT")});
    QVERIFY(QTest::qWaitForWindowActive(&s));
    openAndCloseMenu(s, how);
    type(s, "k");
    QCOMPARE(f.boxes(), QString("K__|||||||||"));
    type(s, " ");  // to the menu bar, Space would open the menu again
    QVERIFY(!s.menuBar()->actions().constFirst()->menu()->isVisible());
    type(s, "a");
    QCOMPARE(f.boxes(), QString("KA_|||||||||"));
}

void KeysAfterMenuTest::game4FirstLetterAfterAMenuCounts() {
    game4test::Game4Fixture f;
    auto& s = f.start();  // "kasteel"
    QVERIFY(QTest::qWaitForWindowActive(&s));
    QVERIFY(s.cmdKiezen->hasFocus());
    openAndCloseMenu(s, Sluit::Escape);
    QVERIFY(s.cmdKiezen->hasFocus());
    type(s, "k");
    QVERIFY(s.cmdLetter['K' - 'A']->isHidden());
    type(s, "x");
    QVERIFY(s.cmdLetter['X' - 'A']->isHidden());
}

void KeysAfterMenuTest::game3NAfterAFinishedWordStartsTheNext() {
    game3test::Game3Fixture f;
    auto& s = f.start({game3test::drawFor("KAT"), game3test::phrase(1), game3test::drawFor("ZON")});
    QVERIFY(QTest::qWaitForWindowActive(&s));
    type(s, "kat");
    QCOMPARE(f.boxes(), QString("KAT|||||||||"));
    type(s, "n");
    QCOMPARE(s.woord(), QString("ZON"));
    QCOMPARE(f.boxes(), QString("___|||||||||"));
}

QTEST_MAIN(KeysAfterMenuTest)
#include "tst_keys_after_menu.moc"
