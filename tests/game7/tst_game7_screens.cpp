#include <QMenu>

#include "Game7Fixture.h"

using namespace game7test;

class Game7ScreensTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Game7Fixture::deleteScreens(); }
    void chooserBlinksAndOffersThreeLevels();
    void chooserOpensALevelAndCloses_data();
    void chooserOpensALevelAndCloses();
    void chooserAfsluitenShowsTheMenu();
    void scoresDuringARoundKeepTheScreenRunningBehindTheTable();
    void scoresAtLevelTwoThenSluitenThenLevelTwoAgain();
    void leavingGameSevenClosesItsLevelScreens();
    void leavingThroughALevelScreenClosesTheOthers();
    void aNewVisitClosesTheLevelsOfTheLast();
    void missingPictureNamedOncePerVisit();
};

void Game7ScreensTest::chooserBlinksAndOffersThreeLevels() {
    Game7Fixture f;
    auto* k = game7::toonKiezer(f.fx.services);
    QVERIFY(k->imgGalgje->isVisible());
    QCOMPARE(ui::twips(k->imgGalgje), QRect(-120, 0, 12015, 8415));
    QCOMPARE(k->lblMenu->caption(), QString("Maak je keuze bij 'Nieuw woord' in het menu."));
    QCOMPARE(ui::twips(k->lblMenu).topLeft(), QPoint(3960, 5400));
    QCOMPARE(k->lblMenu->foreColor(), QColor(0x00, 0xFF, 0x00));
    QVERIFY(k->Timer1->isEnabled());
    k->Timer1_Timer();
    QCOMPARE(k->lblMenu->foreColor(), QColor(0xFF, 0xFF, 0x00));
    k->Timer1_Timer();
    QCOMPARE(k->lblMenu->foreColor(), QColor(0x00, 0xFF, 0x00));

    // "Opnieuw beginnen" is there but does nothing.
    QVERIFY(!k->mnuOpnieuw->isEnabled());
    k->mnuOpnieuw->trigger();
    QCOMPARE(Game7Fixture::shownScreens(), QStringList{"frmRaadwoord7"});
    k->mnuMuziek->trigger();
    QCOMPARE(f.fx.menu.musicToggles, 1);
}

void Game7ScreensTest::chooserOpensALevelAndCloses_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QString>("scherm");
    QTest::newRow("1") << 1 << "frmRaadwoord7a";
    QTest::newRow("2") << 2 << "frmRaadwoord7b";
    QTest::newRow("3") << 3 << "frmRaadwoord7c";
}

void Game7ScreensTest::chooserOpensALevelAndCloses() {
    QFETCH(int, niveau);
    QFETCH(QString, scherm);
    Game7Fixture f;
    auto* k = game7::toonKiezer(f.fx.services);
    QPointer<game7::frmRaadwoord7> kiezer(k);
    QAction* items[] = {k->mnuNiveau1, k->mnuNiveau2, k->mnuNiveau3};
    items[niveau - 1]->trigger();
    QCOMPARE(Game7Fixture::shownScreens(), QStringList{scherm});
    auto* s = Game7Fixture::shown<game7::frmRaadwoord7Niveau>();
    QCOMPARE(s->niveau().nummer, niveau);
    QCOMPARE(s->lblNiveau->caption(), QString::number(niveau));
    QVERIFY(!kiezer || !kiezer->Timer1->isRunning());
}

void Game7ScreensTest::chooserAfsluitenShowsTheMenu() {
    Game7Fixture f;
    auto* k = game7::toonKiezer(f.fx.services);
    k->mnuSluiten->trigger();
    QCOMPARE(f.fx.menu.shown, 1);
    QCOMPARE(Game7Fixture::shownScreens(), QStringList());
}

void Game7ScreensTest::scoresDuringARoundKeepTheScreenRunningBehindTheTable() {
    Game7Fixture f;
    auto& s = f.play(1, 0.4);
    Game7Fixture::type(s, "ox");
    Game7Fixture::ticks(s, 30);
    s.mnuScores->trigger();
    QCOMPARE(Game7Fixture::shownScreens(), QStringList{"frmScore2"});
    auto* tabel = Game7Fixture::shown<game7::frmScore2>();
    QCOMPARE(tabel->txtSluiten, 0);
    QVERIFY(s.tmrTijd->isRunning());
    // The minute runs out behind the table: the word is lost there, with its sound and points.
    Game7Fixture::ticks(s, 30);
    QCOMPARE(f.fx.sound.played, QList<QByteArray>{kLach});
    QCOMPARE(s.lblAantalVerloren->caption(), QString("1"));
    QCOMPARE(s.laatstePunten().totaal, -5);
    QVERIFY(!s.isVisible());
    QCOMPARE(Game7Fixture::shownScreens(), QStringList{"frmScore2"});
}

void Game7ScreensTest::scoresAtLevelTwoThenSluitenThenLevelTwoAgain() {
    Game7Fixture f;
    auto& s = f.play(2);  // schildpad
    QPointer<game7::frmRaadwoord7Niveau> niveau2(&s);
    Game7Fixture::type(s, "sx");
    Game7Fixture::ticks(s, 12);
    s.mnuScores_Click();
    Game7Fixture::shown<game7::frmScore2>()->cmdSluiten->click();
    QCOMPARE(Game7Fixture::shownScreens(), QStringList{"frmRaadwoord7"});
    QVERIFY(niveau2 && !niveau2->isVisible());
    Game7Fixture::shown<game7::frmRaadwoord7>()->mnuNiveau2->trigger();
    QCOMPARE(Game7Fixture::shownScreens(), QStringList{"frmRaadwoord7b"});
    QCOMPARE(Game7Fixture::shown<game7::frmRaadwoord7Niveau>(), niveau2.data());
    QCOMPARE(s.lblWoord->caption(), "S" + QString(" - ").repeated(8));
    QCOMPARE(s.lblKansen->caption(), QString("4"));
    QCOMPARE(s.txtTijd->text(), QString("De tijd : 00:12"));
    QVERIFY(s.ronde().bezig());
    // Another level is loaded afresh beside it.
    auto* niveau1 = game7::toonNiveau(f.fx.services, 1);
    QVERIFY(niveau1 != niveau2.data());
    QCOMPARE(niveau1->lblPunten->caption(), QString("0"));
}

namespace {

QByteArray tabelVan(const QString& naam, int punten, int niveau) {
    QByteArray bytes = naam.toLatin1() + "\r\n " + QByteArray::number(punten) + " \r\n " +
                       QByteArray::number(niveau) + " \r\n";
    for (int i = 0; i < 4; ++i) bytes += "\r\n 0 \r\n 0 \r\n";
    return bytes;
}

}  // namespace

// Piet plays, looks at the scores in the middle of a round and leaves through the chooser; then
// Anna comes. Piet's screen must not tick on behind the menu, his points are offered under his
// name, and Anna starts on a fresh screen of her own.
void Game7ScreensTest::leavingGameSevenClosesItsLevelScreens() {
    Game7Fixture f;
    f.fx.menu.name = "Piet";
    auto* kiezer = new game7::frmRaadwoord7(f.fx.services);  // as the main menu opens it
    const std::shared_ptr<game7::Bezoek> bezoek = kiezer->bezoek();
    kiezer->showScreen();
    kiezer->mnuNiveau1->trigger();
    QPointer<game7::frmRaadwoord7Niveau> piet = Game7Fixture::shown<game7::frmRaadwoord7Niveau>();
    f.fx.random.draws = {0};
    QTest::mouseClick(piet->cmdStarten, Qt::LeftButton);
    Game7Fixture::type(*piet, "zkameln");  // 10 points
    f.fx.random.draws = {0};
    QTest::mouseClick(piet->cmdStarten, Qt::LeftButton);  // "Volgende"
    Game7Fixture::type(*piet, "k");
    piet->mnuScores->trigger();
    QTest::mouseClick(Game7Fixture::shown<game7::frmScore2>()->cmdSluiten, Qt::LeftButton);
    f.events.clear();
    f.fx.sound.played.clear();
    f.fx.dialogs.answers = {ui::vbYes};
    Game7Fixture::shown<game7::frmRaadwoord7>()->mnuSluiten->trigger();

    QCOMPARE(f.fx.menu.shown, 1);
    QCOMPARE(f.events, QStringList{"box   PRIMA.  JE HAALDE EEN HOGE SCORE."});
    QCOMPARE(f.sco().toLatin1(), tabelVan("Piet", 10, 1));
    QVERIFY(!piet || piet->afgesloten());
    QVERIFY(!game7::geladenNiveau(*bezoek, 1));
    QCOMPARE(Game7Fixture::shownScreens(), QStringList{});
    // The minute runs out with nobody there: no laugh, nothing on the score.
    if (piet) Game7Fixture::ticks(*piet, 60);
    QVERIFY(f.fx.sound.played.isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!piet);

    // Anna's visit starts clean and her score goes under her name.
    f.fx.menu.name = "Anna";
    kiezer = new game7::frmRaadwoord7(f.fx.services);
    kiezer->showScreen();
    kiezer->mnuNiveau1->trigger();
    auto* anna = Game7Fixture::shown<game7::frmRaadwoord7Niveau>();
    QCOMPARE(anna->lblNaam->caption(), QString("Anna"));
    QCOMPARE(anna->lblAantalGewonnen->caption(), QString("0"));
    QCOMPARE(anna->lblPunten->caption(), QString("0"));
    QCOMPARE(anna->cmdStarten->text(), QString("Starten"));
    f.fx.random.draws = {0};
    anna->cmdStarten_Click();
    Game7Fixture::type(*anna, "kameln");  // 15: no wrong letter
    f.fx.dialogs.answers = {ui::vbYes, ui::vbNo};
    anna->mnuSluiten->trigger();
    QCOMPARE(f.sco().left(17).toLatin1(), QByteArray("Anna\r\n 15 \r\n 1 \r\n"));
    QVERIFY(f.sco().contains("Piet\r\n 10 \r\n 1 \r\n"));
}

// A level left behind "Hoogste scores" closes too when another level's "Afsluiten" goes to the
// main menu; one without points closes without a box.
void Game7ScreensTest::leavingThroughALevelScreenClosesTheOthers() {
    Game7Fixture f;
    auto* kiezer = new game7::frmRaadwoord7(f.fx.services);
    kiezer->showScreen();
    kiezer->mnuNiveau1->trigger();
    QPointer<game7::frmRaadwoord7Niveau> eerste = Game7Fixture::shown<game7::frmRaadwoord7Niveau>();
    f.fx.random.draws = {0};
    eerste->cmdStarten_Click();
    eerste->mnuScores->trigger();
    Game7Fixture::shown<game7::frmScore2>()->cmdSluiten_Click();
    Game7Fixture::shown<game7::frmRaadwoord7>()->mnuNiveau2->trigger();
    auto* tweede = Game7Fixture::shown<game7::frmRaadwoord7Niveau>();
    QVERIFY(tweede != eerste.data());
    f.events.clear();
    f.fx.dialogs.answers = {ui::vbNo};
    tweede->mnuSluiten->trigger();
    // Only the second screen's own check and question.
    QCOMPARE(f.events,
             QStringList({"box SORRY. JE SCORE WAS ONVOLDOENDE.", "box   JE RESULTAAT ZIEN ?"}));
    QCOMPARE(f.fx.menu.shown, 1);
    QVERIFY(!eerste || eerste->afgesloten());
    QVERIFY(!eerste || !eerste->tmrTijd->isEnabled());
    QCOMPARE(Game7Fixture::shownScreens(), QStringList{});
}

// A level screen left loaded behind the table belongs to its visit: a new visit from the main
// menu closes it, and a level chosen now is a fresh screen.
void Game7ScreensTest::aNewVisitClosesTheLevelsOfTheLast() {
    Game7Fixture f;
    game7::toonKiezer(f.fx.services)->mnuNiveau1->trigger();
    QPointer<game7::frmRaadwoord7Niveau> oud = Game7Fixture::shown<game7::frmRaadwoord7Niveau>();
    f.fx.random.draws = {0};
    oud->cmdStarten_Click();
    oud->mnuScores->trigger();
    QVERIFY(!oud->afgesloten());

    auto* kiezer = game7::toonKiezer(f.fx.services);
    QVERIFY(!oud || oud->afgesloten());
    QVERIFY(!oud || !oud->tmrTijd->isEnabled());
    kiezer->mnuNiveau1->trigger();
    auto* nieuw = Game7Fixture::shown<game7::frmRaadwoord7Niveau>();
    QVERIFY(nieuw != oud.data());
    QCOMPARE(nieuw->cmdStarten->text(), QString("Starten"));
}

// A picture that cannot be read is named at the first start of a round, and not again in the
// same visit, not even by a fresh level screen.
void Game7ScreensTest::missingPictureNamedOncePerVisit() {
    Game7Fixture f;
    QVERIFY(QFile::remove(f.fx.paths.programFolder() + "/Beeld/hout4.gif"));
    auto* kiezer = new game7::frmRaadwoord7(f.fx.services);
    kiezer->showScreen();
    kiezer->mnuNiveau1->trigger();
    auto* s = Game7Fixture::shown<game7::frmRaadwoord7Niveau>();
    QVERIFY(f.fx.dialogs.boxes.isEmpty());
    f.fx.random.draws = {0};
    s->cmdStarten_Click();
    QCOMPARE(f.fx.dialogs.boxes.size(), 1);
    QVERIFY(f.fx.dialogs.boxes[0].text.contains(
        QDir::toNativeSeparators(f.fx.paths.programFolder() + "/Beeld/hout4.gif")));
    QVERIFY(s->ronde().bezig());  // the round goes on without the picture
    f.fx.dialogs.answers = {ui::vbNo};
    s->mnuOpnieuw_Click();  // SORRY, then the chooser
    Game7Fixture::shown<game7::frmRaadwoord7>()->mnuNiveau1->trigger();
    s = Game7Fixture::shown<game7::frmRaadwoord7Niveau>();
    f.fx.random.draws = {0};
    s->cmdStarten_Click();
    QCOMPARE(f.fx.dialogs.boxes.size(), 3);
    QVERIFY(s->ronde().bezig());
}

QTEST_MAIN(Game7ScreensTest)
#include "tst_game7_screens.moc"
