/*
 * Tests game 7's score handling: the points a level screen has when it is left are checked against
 * a five-row table file, and the tests check which boxes appear, what the file holds afterwards
 * and which screen comes next. The helpers write table files row by row, play won words through
 * the fixture, and read the table screen's labels back as "name|score|level" strings. Each test
 * makes a Game7Fixture, writes the file and queues dialog answers and random draws before the
 * click that uses them, then compares. Boxes are recorded in order, so first() is the verdict and
 * last() is the closing question.
 */
#include "Game7Fixture.h"
#include "games/game7/Niveau.h"
#include "games/game7/Punten.h"
#include "games/game7/TopVijf.h"

using namespace game7test;

namespace {

const QString kSorry = QStringLiteral("SORRY. JE SCORE WAS ONVOLDOENDE.");
// The leading blanks belong to the title, and QCOMPARE matches whole strings, so they must stay.
const QString kPrima = QStringLiteral("  PRIMA.  JE HAALDE EEN HOGE SCORE.");
const QString kZien = QStringLiteral("  JE RESULTAAT ZIEN ?");

// A table file by the print rule from "name score level" triples.
QByteArray table(const QList<std::tuple<QString, int, int>>& rows) {
    // Each row becomes three CRLF-ended lines; numbers carry a blank on both sides and the name
    // none, so ("A", 50, 1) gives "A\r\n 50 \r\n 1 \r\n".
    QByteArray bytes;
    for (const auto& [name, score, level] : rows)
        bytes += name.toLatin1() + "\r\n " + QByteArray::number(score) + " \r\n " +
                 QByteArray::number(level) + " \r\n";
    return bytes;
}

// Names follow position, so {50, 40, 30, 20, 10} gives A 50 down to E 10, all at level 1; a
// shorter list writes fewer rows.
QByteArray fiveScores(QList<int> scores) {
    QList<std::tuple<QString, int, int>> rows;
    for (int i = 0; i < scores.size(); ++i) rows.append({QString(QChar(u'A' + i)), scores[i], 1});
    return table(rows);
}

// Plays words found in a row on a level screen: every list word is "kamelen" at level 1, each
// found after one wrong letter, so 10 points a word.
void winWords(Game7Fixture& f, game7::frmRaadwoord7Niveau& s, int count) {
    // The first word uses the round that is already running; each later word needs a fresh start.
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            // The draw must be queued before cmdStarten_Click, because that start consumes it.
            f.fx.random.draws = {0};
            s.cmdStarten_Click();
        }
        // "z" is the wrong letter; the rest covers every distinct letter of the word once.
        Game7Fixture::type(s, "zkameln");
    }
}

// A row the file leaves empty reads as "|0|0".
QStringList tableShown(const game7::frmScore2& t) {
    QStringList rows;
    for (int i = 0; i < game7::frmScore2::kRijen; ++i)
        rows << t.lblNaam[i]->caption() + "|" + t.lblScore[i]->caption() + "|" +
                    t.lblWoorden[i]->caption();
    return rows;
}

}  // namespace

class Game7ScoresTest : public QObject {
    Q_OBJECT
private slots:
    // Qt runs cleanup after every test function and every data row, so no screen survives to be
    // found by shown<> in the next case.
    void cleanup() { Game7Fixture::deleteScreens(); }
    void checkAgainstTheTable_data();
    void checkAgainstTheTable();
    void noToTheOfferLeavesTheFile();
    void unreadableTableIsToldOncePerVisitAndKept();
    void leavingTheLevelScreen_data();
    void leavingTheLevelScreen();
    void opnieuwThenTableThenAFreshLevel();
    void roundInProgressEndsWithoutPointsWhenLeaving();
    void missingFileIsCreatedOnTheFirstAcceptedScore();
    void awkwardNamesKeepTheFileWhole_data();
    void awkwardNamesKeepTheFileWhole();
    void tableScreen();
    void suppliedFileReadsAsFiveLowRecords();
};

// The points on leaving, against a stored table; the table afterwards ("" when unchanged).
void Game7ScoresTest::checkAgainstTheTable_data() {
    // "woorden" is only used at level 1; the other levels play one word each.
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("woorden");
    QTest::addColumn<QByteArray>("voor");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QByteArray>("na");
    QTest::newRow("P = 0 against five zeros")
        << 1 << 0 << fiveScores({0, 0, 0, 0, 0}) << kSorry << QByteArray();
    // 10 points tie the lowest row's 10 and do not get in, so a score must beat the lowest one.
    QTest::newRow("equal to the lowest")
        << 1 << 1 << fiveScores({50, 40, 30, 20, 10}) << kSorry << QByteArray();
    QTest::newRow("15 against 50..10: 10 dropped")
        << 2 << 1 << fiveScores({50, 40, 30, 20, 10}) << kPrima
        << table({{"A", 50, 1}, {"B", 40, 1}, {"C", 30, 1}, {"D", 20, 1}, {"ikke", 15, 2}});
    // The new 20 goes below D's older 20 even though its level is higher; level does not weigh in
    // the ranking.
    QTest::newRow("levels rank together: 20 at level 3 after a level 1 row of 20")
        << 3 << 1 << fiveScores({50, 40, 30, 20, 10}) << kPrima
        << table({{"A", 50, 1}, {"B", 40, 1}, {"C", 30, 1}, {"D", 20, 1}, {"ikke", 20, 3}});
    QTest::newRow("60 against 50..10: first, and 10 dropped")
        << 1 << 6 << fiveScores({50, 40, 30, 20, 10}) << kPrima
        << table({{"ikke", 60, 1}, {"A", 50, 1}, {"B", 40, 1}, {"C", 30, 1}, {"D", 20, 1}});
    // B and C come out as C then B, the new 30 follows them, D moves down and E is dropped.
    QTest::newRow("30 among A 50, B 30, C 30, D 20, E 10: the swap order")
        << 1 << 3 << table({{"A", 50, 1}, {"B", 30, 2}, {"C", 30, 3}, {"D", 20, 1}, {"E", 10, 2}})
        << kPrima
        << table({{"A", 50, 1}, {"C", 30, 3}, {"B", 30, 2}, {"ikke", 30, 1}, {"D", 20, 1}});
}

void Game7ScoresTest::checkAgainstTheTable() {
    QFETCH(int, niveau);
    QFETCH(int, woorden);
    QFETCH(QByteArray, voor);
    QFETCH(QString, titel);
    QFETCH(QByteArray, na);
    Game7Fixture f;
    f.writeSco(voor);
    auto& s = f.play(niveau);
    // At level 2 and level 3 one word is found after one wrong letter; the row names give 15 and
    // 20 points.
    if (niveau == 1)
        winWords(f, s, woorden);
    else
        Game7Fixture::type(s, niveau == 2 ? "xschildpa" : "xbrandwem");
    // Add it when asked; do not show the table.
    f.fx.dialogs.answers =
        titel == kSorry ? std::deque<int>{ui::vbNo} : std::deque<int>{ui::vbYes, ui::vbNo};
    s.mnuSluiten_Click();
    QCOMPARE(f.fx.dialogs.boxes.first().title, titel);
    QCOMPARE(f.fx.dialogs.boxes.last().title, kZien);
    QCOMPARE(f.fx.dialogs.boxes.last().text, QString("Wil je het scorebord zien ?"));
    QCOMPARE(f.fx.dialogs.boxes.last().buttons, ui::MsgButtons::YesNo);
    if (titel == kSorry) {
        // On a sorry there is no box to accept an entry, only the verdict and the question.
        QCOMPARE(f.fx.dialogs.boxes.size(), 2);
        QVERIFY(f.fx.dialogs.boxes.first().text.startsWith(
            "Je score van " + s.lblPunten->caption() + " punten was helaas\r\n\r\nNIET HOOG"));
    }
    // An empty "na" means the file must come back byte for byte as it was written.
    QCOMPARE(f.sco().toLatin1(), na.isEmpty() ? voor : na);
    // Afsluiten with Nee to the table ends on the main menu.
    QCOMPARE(f.fx.menu.shown, 1);
}

void Game7ScoresTest::noToTheOfferLeavesTheFile() {
    Game7Fixture f;
    const QByteArray voor = fiveScores({50, 40, 30, 20, 10});
    f.writeSco(voor);
    auto& s = f.play(1);
    winWords(f, s, 2);
    // Nee to the offer, then Nee to the table; 20 points beat 10, yet the file stays untouched and
    // Opnieuw goes back to the chooser.
    f.fx.dialogs.answers = {ui::vbNo, ui::vbNo};
    s.mnuOpnieuw_Click();
    QCOMPARE(f.fx.dialogs.boxes.first().title, kPrima);
    QCOMPARE(f.sco().toLatin1(), voor);
    QCOMPARE(Game7Fixture::shownScreens(), QStringList{"frmRaadwoord7"});
}

// Leaving by either item, then Ja or Nee to "Wil je het scorebord zien ?".
void Game7ScoresTest::leavingTheLevelScreen_data() {
    QTest::addColumn<bool>("opnieuw");
    QTest::addColumn<int>("antwoord");
    QTest::addColumn<QStringList>("getoond");
    QTest::addColumn<int>("menu");
    // "code" is the table's txtSluiten, or -1 when no table is shown. In these rows it is the
    // level number after Opnieuw and 0 after Afsluiten.
    QTest::addColumn<int>("code");
    QTest::newRow("Opnieuw beginnen, Nee: the chooser")
        << true << int(ui::vbNo) << QStringList{"frmRaadwoord7"} << 0 << -1;
    QTest::newRow("Opnieuw beginnen, Ja: the table, back to the level")
        << true << int(ui::vbYes) << QStringList{"frmScore2"} << 0 << 2;
    QTest::newRow("Afsluiten, Nee: the main menu")
        << false << int(ui::vbNo) << QStringList{} << 1 << -1;
    QTest::newRow("Afsluiten, Ja: the table, back to the chooser")
        << false << int(ui::vbYes) << QStringList{"frmScore2"} << 0 << 0;
}

void Game7ScoresTest::leavingTheLevelScreen() {
    QFETCH(bool, opnieuw);
    QFETCH(int, antwoord);
    QFETCH(QStringList, getoond);
    QFETCH(int, menu);
    QFETCH(int, code);
    Game7Fixture f;
    f.writeSco(fiveScores({50, 40, 30, 20, 10}));
    auto& s = f.play(2);
    // The screen may be deleted on leaving, so the guarded pointer lets the check accept either
    // deleted or closed.
    QPointer<game7::frmRaadwoord7Niveau> scherm(&s);
    // The visit is held separately so it can still be queried after the screen goes.
    const std::shared_ptr<game7::Bezoek> bezoek = s.bezoek();
    f.fx.dialogs.answers = {antwoord};  // the score is too low: only the last box asks
    if (opnieuw)
        s.mnuOpnieuw->trigger();
    else
        s.mnuSluiten->trigger();
    QCOMPARE(Game7Fixture::shownScreens(), getoond);
    QCOMPARE(f.fx.menu.shown, menu);
    QVERIFY(!scherm || scherm->afgesloten());
    QVERIFY(!game7::geladenNiveau(*bezoek, 2));
    // Checked only when a table was expected.
    if (code >= 0) QCOMPARE(Game7Fixture::shown<game7::frmScore2>()->txtSluiten, code);
}

void Game7ScoresTest::opnieuwThenTableThenAFreshLevel() {
    Game7Fixture f;
    f.writeSco(fiveScores({50, 40, 30, 20, 10}));
    auto& s = f.play(1);
    winWords(f, s, 2);  // 20 points
    // Ja to the entry, Ja to the table.
    f.fx.dialogs.answers = {ui::vbYes, ui::vbYes};
    s.mnuOpnieuw_Click();
    auto* tabel = Game7Fixture::shown<game7::frmScore2>();
    QVERIFY(tabel);
    QCOMPARE(tabel->txtSluiten, 1);
    // The table shows the file as it now stands, the new row ranked among the others.
    QCOMPARE(tableShown(*tabel),
             QStringList({"A|50|1", "B|40|1", "C|30|1", "D|20|1", "ikke|20|1"}));
    // The child's own new row is marked, and only that one.
    QVERIFY(!tabel->nieuweRij->isHidden());
    // The marker is compared in twips: only the fifth name's centre may fall inside it, because
    // the new 20 ranked under D's 20.
    for (int i = 0; i < games::kTopRows; ++i)
        QCOMPARE(ui::twips(tabel->nieuweRij).contains(ui::twips(tabel->namen[i]).center()), i == 4);
    // Closing the table after Opnieuw opens a fresh level 1 screen, reset to 0 points, 0 words,
    // the starting gallows picture and "Starten".
    tabel->cmdSluiten->click();
    QCOMPARE(Game7Fixture::shownScreens(), QStringList{"frmRaadwoord7a"});
    auto* vers = Game7Fixture::shown<game7::frmRaadwoord7Niveau>();
    QCOMPARE(vers->lblPunten->caption(), QString("0"));
    QCOMPARE(vers->lblAantalGewonnen->caption(), QString("0"));
    QVERIFY(vers->imgGalgje6->isVisible());
    QCOMPARE(vers->cmdStarten->text(), QString("Starten"));
}

// After three won words, a fourth round is started and runs to one second before the minute ends.
void Game7ScoresTest::roundInProgressEndsWithoutPointsWhenLeaving() {
    Game7Fixture f;
    f.writeSco(fiveScores({50, 40, 30, 20, 10}));
    auto& s = f.play(1);
    winWords(f, s, 3);  // 30 points
    f.fx.random.draws = {0};
    s.cmdStarten_Click();
    Game7Fixture::ticks(s, 59);
    // The minute runs out while the player reads the questions: nothing happens to the points.
    f.fx.dialogs.onBox = [&](const ui::MessageBox&) {
        if (s.tmrTijd->isEnabled()) Game7Fixture::ticks(s, 1);
    };
    f.fx.dialogs.answers = {ui::vbYes, ui::vbNo};
    s.mnuSluiten_Click();
    QVERIFY(f.fx.sound.played.count(kLach) == 0);
    // The 30 is stored as is; a lost word would have cost points, as the screens tests show with
    // -5.
    QVERIFY(f.sco().contains("ikke\r\n 30 \r\n 1 \r\n"));
}

// No file is written, so the table starts from nothing.
void Game7ScoresTest::missingFileIsCreatedOnTheFirstAcceptedScore() {
    Game7Fixture f;
    // Nothing to beat with no points.
    auto& leeg = f.play(1);
    f.fx.dialogs.answers = {ui::vbYes};
    leeg.mnuScores_Click();
    auto* tabel = Game7Fixture::shown<game7::frmScore2>();
    // Five identical entries: an empty name and zeros in both number columns.
    QCOMPARE(tableShown(*tabel), QStringList(5, "|0|0"));
    tabel->cmdSluiten_Click();
    // Choosing level 1 again returns the very same screen, which stayed loaded behind the table.
    Game7Fixture::shown<game7::frmRaadwoord7>()->mnuNiveau1->trigger();
    auto& s = *Game7Fixture::shown<game7::frmRaadwoord7Niveau>();
    QCOMPARE(&s, &leeg);
    Game7Fixture::type(s, "zkameln");
    // Cleared so that first() is the verdict of this leave.
    f.fx.dialogs.boxes.clear();
    f.fx.dialogs.answers = {ui::vbYes, ui::vbNo};
    s.mnuSluiten_Click();
    QCOMPARE(f.fx.dialogs.boxes.first().title, kPrima);
    // The file is created whole: the new row plus four empty rows, still five rows in all.
    QCOMPARE(f.sco(),
             QString("ikke\r\n 10 \r\n 1 \r\n") + QString("\r\n 0 \r\n 0 \r\n").repeated(4));
}

void Game7ScoresTest::awkwardNamesKeepTheFileWhole_data() {
    // "gelezen" is the name as the table screen reads it back from the file.
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QString>("gelezen");
    QTest::newRow("comma") << "Jan, de Grote"
                           << "Jan, de Grote";
    QTest::newRow("double quote") << "Lies \"Lizzy\""
                                  << "Lies 'Lizzy'";
    QTest::newRow("blanks at either end") << "  Tom  "
                                          << "Tom";
    QTest::newRow("line break") << "An\nna"
                                << "An na";
    QTest::newRow("accented letter kept") << QString::fromUtf8("Zoë") << QString::fromUtf8("Zoë");
    // In the file's code page these three letters are the bytes that mark a UTF-8 file.
    QTest::newRow("starts as a byte-order mark")
        << QString::fromUtf8("ï»¿Anna") << QString::fromUtf8("ï»¿Anna");
}

void Game7ScoresTest::awkwardNamesKeepTheFileWhole() {
    QFETCH(QString, naam);
    QFETCH(QString, gelezen);
    Game7Fixture f;
    f.writeSco(fiveScores({50, 40, 30, 20, 10}));
    f.fx.menu.name = naam;
    auto& s = f.play(1);
    winWords(f, s, 6);
    f.fx.dialogs.answers = {ui::vbYes, ui::vbYes};
    s.mnuSluiten_Click();
    auto* tabel = Game7Fixture::shown<game7::frmScore2>();
    // 60 points rank first; E is dropped, so D is last.
    QCOMPARE(tableShown(*tabel).first(), gelezen + "|60|1");
    QCOMPARE(tableShown(*tabel).last(), QString("D|20|1"));
    // 15 line breaks is five rows of three lines, so the name added no break of its own.
    QCOMPARE(f.sco().count("\r\n"), 15);
}

// Built directly, the table shows the file with txtSluiten 0.
void Game7ScoresTest::tableScreen() {
    Game7Fixture f;
    f.writeSco(fiveScores({90, 80, 70, 60, 50}));
    game7::frmScore2 t(f.fx.services);
    QCOMPARE(t.windowTitle(), QString("   DE BESTE RESULTATEN BIJ RAADWOORD 7"));
    QCOMPARE(tableShown(t), QStringList({"A|90|1", "B|80|1", "C|70|1", "D|60|1", "E|50|1"}));
    QCOMPARE(t.txtSluiten, 0);
    QCOMPARE(t.lblNaam[0]->foreColor(), QColor(0x00, 0x00, 0xFF));
    QCOMPARE(t.lblNaam[1]->foreColor(), QColor(0x00, 0x00, 0x80));
    QVERIFY(t.nieuweRij->isHidden());  // opened to look: no row is new

    // Rows the file does not fill show 0 in the number columns.
    f.writeSco(fiveScores({90, 80}));
    game7::frmScore2 kort(f.fx.services);
    QCOMPARE(tableShown(kort), QStringList({"A|90|1", "B|80|1", "|0|0", "|0|0", "|0|0"}));
    // A short file is not reported as unreadable.
    QVERIFY(f.fx.dialogs.boxes.isEmpty());
}

// Reads the file shipped with the game and checks that each of its five rows is a score some run
// of rounds can really give.
void Game7ScoresTest::suppliedFileReadsAsFiveLowRecords() {
    QFile supplied(QStringLiteral(RAADWOORD_SUPPLIED_SCO));
    QVERIFY(supplied.open(QIODevice::ReadOnly));
    Game7Fixture f;
    f.writeSco(supplied.readAll());
    games::BewaarMelding melding;
    // Five rows of name, score and level, as strings.
    const QList<QStringList> rijen = game7::tabelRijen(f.fx.services, melding);
    QCOMPARE(rijen.size(), 5);
    for (const QStringList& rij : rijen) {
        QVERIFY(!rij.at(0).isEmpty());
        QVERIFY(rij.at(1).toInt() > 0 && rij.at(1).toInt() <= 30);
        QVERIFY(rij.at(2).toInt() >= 1 && rij.at(2).toInt() <= 3);
        // The points a level screen can reach: every sequence of rounds found (with or
        // without a wrong letter) and lost, up to a little over the row's score.
        const game7::Niveau& niveau = game7::niveau(rij.at(2).toInt());
        // Breadth-first search over (points, words found) pairs, starting from (0, 0).
        const int doel = rij.at(1).toInt();
        QSet<QPair<int, int>> gezien{{0, 0}};  // points, words found
        QList<QPair<int, int>> open{{0, 0}};
        bool bereikt = false;
        while (!open.isEmpty() && !bereikt) {
            const auto [punten, aantal] = open.takeFirst();
            // Kind 0 is a win with niveau.kansen chances left, kind 1 is a win with one chance
            // left, and kind 2 is a loss.
            for (int soort = 0; soort < 3; ++soort) {
                const bool gewonnen = soort < 2;
                const int kansenOver = soort == 0 ? niveau.kansen : 1;
                const int nieuwAantal = aantal + (gewonnen ? 1 : 0);
                const int na = game7::berekenPunten(niveau, gewonnen, !gewonnen, kansenOver,
                                                    nieuwAantal, punten)
                                   .punten;
                bereikt = bereikt || na == doel;
                // States are kept only up to 20 points above the target and 12 words, and each
                // pair is queued once, so the search ends. For a target of 30, states up to 50 are
                // explored.
                if (na <= doel + 20 && nieuwAantal <= 12 && !gezien.contains({na, nieuwAantal})) {
                    gezien.insert({na, nieuwAantal});
                    open.append({na, nieuwAantal});
                }
            }
        }
        // On failure the message shows the row's fields joined by blanks.
        QVERIFY2(bereikt, qPrintable(rij.join(QLatin1Char(' '))));
    }
}

// A table that cannot be opened (a folder in its place): no score goes in, it stays as it is,
// and the player hears of it once in the whole visit, whichever screen reads it next.
void Game7ScoresTest::unreadableTableIsToldOncePerVisitAndKept() {
    Game7Fixture f;
    // A folder with the file's name makes the table unopenable.
    QVERIFY(QDir(f.fx.paths.currentDirectory()).mkdir("Raadwoord7.sco"));
    auto* kiezer = new game7::frmRaadwoord7(f.fx.services);
    kiezer->showScreen();
    kiezer->mnuNiveau1->trigger();
    auto* s = Game7Fixture::shown<game7::frmRaadwoord7Niveau>();
    f.fx.random.draws = {0};
    s->cmdStarten_Click();
    Game7Fixture::type(*s, "kameln");
    // A single Ja is queued for the table: there is no verdict box, because no score can go in.
    f.fx.dialogs.answers = {ui::vbYes};  // show the table
    s->mnuOpnieuw_Click();
    QStringList titels;
    for (const auto& box : f.fx.dialogs.boxes) titels << box.title;
    QCOMPARE(titels, QStringList({"RAADWOORD 7", kZien}));
    QVERIFY(f.fx.dialogs.boxes[0].text.startsWith("Het scorebord kan niet gelezen worden."));
    auto* tabel = Game7Fixture::shown<game7::frmScore2>();
    // The unreadable table shows as five empty rows.
    QCOMPARE(tableShown(*tabel), QStringList(5, "|0|0"));
    // Back on a fresh level 1 screen of the same visit: nothing more is said.
    tabel->cmdSluiten_Click();
    s = Game7Fixture::shown<game7::frmRaadwoord7Niveau>();
    f.fx.random.draws = {0};
    s->cmdStarten_Click();
    Game7Fixture::type(*s, "kameln");
    f.fx.dialogs.answers = {ui::vbNo};
    s->mnuSluiten_Click();
    // Only one box is added, the closing question; the read error is not told again.
    QCOMPARE(f.fx.dialogs.boxes.size(), 3);
    // The folder is left in place rather than replaced by a file.
    QVERIFY(QFileInfo(f.fx.paths.currentDirectory() + "/Raadwoord7.sco").isDir());
}

QTEST_MAIN(Game7ScoresTest)
#include "tst_game7_scores.moc"
