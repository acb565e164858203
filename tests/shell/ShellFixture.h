#pragma once

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QtTest>

#include "Fakes.h"
#include "app/Shell.h"
#include "app/frmMenu.h"
#include "ui/Screen.h"

// A shell on fake services; the program's end is counted instead of leaving the event loop.
struct ShellFixture {
    fakes::FakeServices fake;
    app::Shell shell{fake.dialogs, fake.sound, fake.music, fake.random, fake.paths};
    int ends = 0;

    ShellFixture() {
        shell.setEndAction([this] { ++ends; });
    }
    ~ShellFixture() { deleteScreens(); }

    // The menu as the splash leaves it: loaded and shown.
    app::frmMenu& menu() {
        app::frmMenu& m = shell.createMenu();
        if (!m.isVisible()) {
            m.showScreen();
            if (!QTest::qWaitForWindowExposed(&m)) qWarning("menu not exposed");
        }
        return m;
    }

    static void deleteScreens() {
        QList<QPointer<ui::Screen>> screens;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<ui::Screen*>(w)) screens << s;
        for (const QPointer<ui::Screen>& s : screens) delete s.data();
    }
};

// The one visible screen other than the menu, if it is of type T.
template <class T = ui::Screen>
T* shownScreen() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* s = qobject_cast<T*>(w);
        if (s && s->isVisible() && !qobject_cast<app::frmMenu*>(w)) return s;
    }
    return nullptr;
}

inline QAction* menuItem(QWidget* screen, const QString& caption) {
    for (QAction* a : screen->findChildren<QAction*>())
        if (a->text().remove(QLatin1Char('&')) == caption) return a;
    return nullptr;
}
