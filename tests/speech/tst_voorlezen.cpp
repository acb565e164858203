// The reading-aloud switch on the menu, remembered per user, and the "Lees voor" buttons.
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include "Fakes.h"
#include "app/Shell.h"
#include "app/VoorlezenKeuze.h"
#include "app/frmGebruik.h"
#include "app/frmHelp.h"
#include "app/frmMenu.h"

namespace {

struct Menu {
    fakes::FakeServices fx;
    app::Shell shell{fx.dialogs, fx.sound, fx.music, fx.random, fx.paths, fx.spraak};
    app::frmMenu& menu = shell.createMenu();
};

bool opnieuwGestart(const QStringList& argumenten = {}) {
    fakes::FakeSpraak spraak;
    app::startVoorlezen(spraak, argumenten);
    return spraak.aan();
}

}  // namespace

class TestVoorlezen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { QSettings(QStringLiteral("raadwoord"), QStringLiteral("raadwoord")).clear(); }

    void schakelaarOnthouden() {
        QVERIFY(!opnieuwGestart());
        {
            Menu m;
            m.menu.showScreen();
            QVERIFY(m.menu.chkVoorlezen->isVisible());
            QVERIFY(!m.menu.chkVoorlezen->isChecked());
            QTest::mouseClick(m.menu.chkVoorlezen, Qt::LeftButton);
            QVERIFY(m.fx.spraak.aan());
        }
        QVERIFY(opnieuwGestart());
        {
            // The menu shows the switch as the program started.
            fakes::FakeServices fx;
            app::startVoorlezen(fx.spraak, {});
            app::Shell shell(fx.dialogs, fx.sound, fx.music, fx.random, fx.paths, fx.spraak);
            app::frmMenu& menu = shell.createMenu();
            QVERIFY(menu.chkVoorlezen->isChecked());
            QTest::mouseClick(menu.chkVoorlezen, Qt::LeftButton);
            QVERIFY(!fx.spraak.aan());
        }
        QVERIFY(!opnieuwGestart());
        QVERIFY(opnieuwGestart({QStringLiteral("raadwoord"), app::kVoorlezenOptie}));
        // The option turns it on for this time only.
        QVERIFY(!opnieuwGestart());
    }

    // Where the computer has no Dutch voice there is no switch, and asking for it changes
    // nothing.
    void zonderStem() {
        fakes::FakeServices fx;
        fx.spraak.stem = false;
        app::startVoorlezen(fx.spraak, {QStringLiteral("raadwoord"), app::kVoorlezenOptie});
        QVERIFY(!fx.spraak.aan());
        app::Shell shell(fx.dialogs, fx.sound, fx.music, fx.random, fx.paths, fx.spraak);
        app::frmMenu& menu = shell.createMenu();
        menu.showScreen();
        QVERIFY(!menu.chkVoorlezen->isVisible());
    }

    // "Lees voor" reads the whole text of the help and of the information screen, and only
    // while reading aloud is on.
    void leesVoor() {
        Menu m;
        auto* uit = new app::frmHelp(m.shell, 1);
        uit->showScreen();
        QVERIFY(!uit->cmdLeesVoor->isVisible());
        uit->unload();

        m.fx.spraak.zetAan(true);
        auto* help = new app::frmHelp(m.shell, 1);
        help->showScreen();
        QVERIFY(help->cmdLeesVoor->isVisible());
        QTest::mouseClick(help->cmdLeesVoor, Qt::LeftButton);
        QCOMPARE(m.fx.spraak.gezegd.size(), 1);
        for (const ui::Label* zin : help->zinnen)
            QVERIFY(m.fx.spraak.gezegd.last().contains(zin->text()));
        QVERIFY(m.fx.spraak.gezegd.last().endsWith(QStringLiteral("Veel plezier !")));
        help->unload();

        auto* info = new app::frmGebruik(m.shell.services());
        info->showScreen();
        QTest::mouseClick(info->cmdLeesVoor, Qt::LeftButton);
        QVERIFY(m.fx.spraak.gezegd.last().startsWith(QStringLiteral("GEBRUIKSOVEREENKOMST\n")));
        QVERIFY(m.fx.spraak.gezegd.last().endsWith(info->Text2->toPlainText()));
        info->unload();
    }
};

QTEST_MAIN(TestVoorlezen)
#include "tst_voorlezen.moc"
