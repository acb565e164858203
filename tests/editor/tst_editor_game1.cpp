// Under a real display: a word typed for game 1 in the editor and saved is the word game 1 plays.

#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "../game1/Game1Fixture.h"
#include "editor/WoordenVak.h"
#include "editor/frmWoorden.h"

class EditorGame1Test : public QObject {
    Q_OBJECT

private slots:
    void typedWordIsPlayed();
};

void EditorGame1Test::typedWordIsPlayed() {
    game1test::Game1Fixture game;  // the supplied list holds other words
    const QString own = game.fx.paths.currentDirectory() + "/Data";
    const QString supplied = game.fx.paths.programFolder() + "/Data";
    {
        fakes::FakeDialogs dialogs;
        editor::frmWoorden window(dialogs, own, supplied);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.lijst()->file, QString("G1woord1.dat"));
        window.txtWoorden->setFocus();
        for (const char* line : {"Tractor", "appel", "bloemen"}) {
            QTest::keyClicks(window.txtWoorden, line);
            QTest::keyClick(window.txtWoorden, Qt::Key_Return);
        }
        QCOMPARE(window.reden(1), QString("7 letters nodig (dit woord heeft er 5)"));
        // RAADWOORD_SCHERMAFDRUK=file.png keeps the window as the README shows it.
        const QString afdruk = qEnvironmentVariable("RAADWOORD_SCHERMAFDRUK");
        if (!afdruk.isEmpty()) QVERIFY(window.grab().save(afdruk));
        QTest::mouseClick(window.cmdBewaren, Qt::LeftButton);
        QVERIFY(dialogs.boxes.isEmpty());
    }
    // Of the two words saved, this draw takes the first.
    auto& screen = game.open({0.7});
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QCOMPARE(screen.woord(), QString("tractor"));
    QCOMPARE(screen.lblWoord->caption().size(), 7);
    QVERIFY(game.fx.dialogs.boxes.isEmpty());
}

QTEST_MAIN(EditorGame1Test)
#include "tst_editor_game1.moc"
