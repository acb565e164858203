// Controls meant for the mouse take no keyboard focus, so no key presses them by accident.

#include <QAbstractButton>
#include <QtTest>
#include <memory>

#include "../game5/Game5Fixture.h"
#include "Fakes.h"
#include "games/game1/frmRaadwoord1.h"
#include "games/game2/frmRaadwoord2.h"
#include "games/game4/frmRaadwoord4.h"
#include "games/game6/frmRaadwoord6.h"
#include "games/game7/frmRaadwoord7.h"
#include "games/game7/frmRaadwoord7Niveau.h"

namespace {

using Maker = std::function<std::unique_ptr<ui::Screen>(const games::Services&)>;

// Wraps a screen type as a Maker, so a data row can name the screen while building it waits until
// the test function has its fake services.
template <typename Scherm>
Maker maker() {
    return [](const games::Services& s) { return std::make_unique<Scherm>(s); };
}

// The buttons of a screen that the keyboard may reach: those the game reads keys through.
QList<QAbstractButton*> keyboardButtons(ui::Screen* screen) {
    // Only these two screens keep buttons the keyboard may reach; qobject_cast gives null for
    // every other screen type, so they fall through to an empty list and every one of their
    // buttons must be Qt::NoFocus.
    if (auto* s4 = qobject_cast<game4::frmRaadwoord4*>(screen)) return {s4->cmdKiezen};
    if (auto* s7 = qobject_cast<game7::frmRaadwoord7Niveau*>(screen))
        return {s7->cmdKiezen, s7->cmdStarten};
    return {};
}

}  // namespace

// Needed so Maker, a std::function, can be a QTest column type for addColumn and QFETCH.
Q_DECLARE_METATYPE(Maker)

class MouseControlsFocusTest : public QObject {
    Q_OBJECT
private slots:
    void buttonsTakeNoFocus_data();
    void buttonsTakeNoFocus();
    void game5SpaceAfterAClickPressesNoButton();
};

void MouseControlsFocusTest::buttonsTakeNoFocus_data() {
    QTest::addColumn<Maker>("make");
    QTest::newRow("game 1") << maker<game1::frmRaadwoord1>();
    QTest::newRow("game 2") << maker<game2::frmRaadwoord2>();
    QTest::newRow("game 4") << maker<game4::frmRaadwoord4>();
    QTest::newRow("game 5") << maker<game5::frmRaadwoord5>();
    QTest::newRow("game 6") << maker<game6::frmRaadwoord6>();
    QTest::newRow("game 7") << maker<game7::frmRaadwoord7>();
    // The level screen also takes a level number, so it needs its own lambda in place of
    // maker<>(); level 1 is used.
    QTest::newRow("game 7, a level") << Maker([](const games::Services& s) {
        return std::make_unique<game7::frmRaadwoord7Niveau>(s, 1);
    });
}

void MouseControlsFocusTest::buttonsTakeNoFocus() {
    QFETCH(Maker, make);
    fakes::FakeServices fx;
    // Declared after fx, so the screen is destroyed before the services it was built with.
    const std::unique_ptr<ui::Screen> screen = make(fx.services);
    const QList<QAbstractButton*> allowed = keyboardButtons(screen.get());
    // findChildren searches recursively, so buttons nested inside frames are checked too; the
    // failure message is the button's text, which tells which one kept its focus.
    for (QAbstractButton* button : screen->findChildren<QAbstractButton*>()) {
        if (allowed.contains(button)) continue;
        QVERIFY2(button->focusPolicy() == Qt::NoFocus, qPrintable(button->text()));
    }
}

void MouseControlsFocusTest::game5SpaceAfterAClickPressesNoButton() {
    game5test::Game5Fixture f;
    auto& s = f.open({game5test::drawFor(1)});
    s.mnuGemakkelijk->trigger();
    QVERIFY(QTest::qWaitForWindowActive(&s));
    f.click('b');
    // Nine keys, eight Spaces and a Return, against the nine letters c to k: if each press hid a
    // focused letter button and passed the focus on to the next, every one of these would be
    // caught.
    for (int i = 0; i < 8; ++i) QTest::keyClick(s.windowHandle(), Qt::Key_Space);
    QTest::keyClick(s.windowHandle(), Qt::Key_Return);
    for (char c = 'c'; c <= 'k'; ++c)
        QVERIFY2(s.cmdLetter.at(c - 'a')->isVisible(), "a key pressed a letter button");
}

QTEST_MAIN(MouseControlsFocusTest)
#include "tst_mouse_controls_focus.moc"
