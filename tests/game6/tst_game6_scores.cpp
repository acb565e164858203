/*
 * Checks game 6's score table screen: its fixed layout, how it fills from the score file, what
 * happens when it opens during a word, and the offer to enter a finished series. Each test opens
 * the game through Game6Fixture, which queues random draws and dialog answers before the clicks
 * that use them and records sounds and boxes in order. The score file lives in the current
 * directory, while the word lists and pictures come from the program folder.
 */
#include "Game6Fixture.h"
#include "games/game6/frmScore1.h"

using namespace game6test;
using games::ScoreRecord;

namespace {

// Reads row i as its name, words, letters and score captions, so a whole row compares as one
// string list.
QStringList row(const game6::frmScore1& t, int i) {
    return {t.lblNaam[i]->caption(), t.lblWoorden[i]->caption(), t.lblLetters[i]->caption(),
            t.lblScore[i]->caption()};
}

}  // namespace

class Game6ScoresTest : public QObject {
    Q_OBJECT
private slots:
    void tableScreenLayout();
    void tableFilledFromFile_data();
    void tableFilledFromFile();
    void hoogsteScoresMidWordAndBack();
    void offerDeclinedStillShowsTable();
    void unreadableFileIsToldOnceAndKept();
};

void Game6ScoresTest::tableScreenLayout() {
    Game6Fixture f;
    auto& s = f.open();
    s.mnuScores->trigger();
    auto* t = s.scorebord();
    QVERIFY(t);
    // Captions, colours and line ends are pinned as the table screen sets them; the Line ends are
    // in twips.
    QCOMPARE(t->windowTitle(), QString("   DE BESTE RESULTATEN BIJ RAADWOORD 6"));
    QCOMPARE(t->lblNaam2[5]->caption(), QString("Naam :"));
    QCOMPARE(t->lblNaam2[0]->caption(), QString("Aantal woorden"));
    QCOMPARE(t->lblNaam2[1]->caption(), QString("Aantal letters"));
    QCOMPARE(t->lblNaam2[2]->caption(), QString("Score"));
    QCOMPARE(t->Label1->caption(), QString("Proficiat met je resultaat !"));
    QCOMPARE(t->lblRang[4]->caption(), QString("5"));
    QCOMPARE(t->lblNaam[0]->foreColor(), QColor(0, 0, 0xFF));
    QCOMPARE(t->lblScore[1]->foreColor(), QColor(0, 0, 0x80));
    QVERIFY(t->lblScore[0]->alignment() & Qt::AlignRight);
    QCOMPARE(t->cmdSluiten->backColor(), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(t->Line[3]->ends(), QLine(9720, 4800, 2280, 4800));
}

void Game6ScoresTest::tableFilledFromFile_data() {
    QTest::addColumn<QByteArray>("file");  // "<geen>": no file
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("last");
    // Written by the game's own printer, which puts blanks around numbers, the file must still
    // give back its first and fifth rows.
    QTest::newRow("printed file, blanks around numbers")
        << games::printScoreRecords({{"iemand", {3, 6, 57}},
                                     {"An", {1, 7, 21}},
                                     {"Bo", {1, 6, 16}},
                                     {"Cas", {1, 6, 0}},
                                     {"Dirk", {2, 12, 8}}},
                                    game6::kScoreIndeling)
        << QStringList{"iemand", "3", "6", "57"} << QStringList{"Dirk", "2", "12", "8"};
    // With one record per line, the quoted name keeps its comma, and the unfilled fifth row reads
    // as blank with zeros.
    QTest::newRow("one line per record, quoted name")
        << QByteArray("\"Vos, Kim\",2,9,44\r\nBo,1,6,21\r\n")
        << QStringList{"Vos, Kim", "2", "9", "44"} << QStringList{"", "0", "0", "0"};
    QTest::newRow("no file: empty rows, numbers 0")
        << QByteArray("<geen>") << QStringList{"", "0", "0", "0"} << QStringList{"", "0", "0", "0"};
    // Not a table the game wrote: kept aside whole, and the table starts empty.
    QTest::newRow("seven records: kept aside")
        << QByteArray(
               "A,1,6,70\r\nB,1,6,60\r\nC,1,6,50\r\nD,1,6,40\r\nE,1,6,30\r\nF,1,6,20\r\n"
               "G,1,6,10\r\n")
        << QStringList{"", "0", "0", "0"} << QStringList{"", "0", "0", "0"};
    // A file ending inside a record is kept aside too, so the table shows five empty rows.
    QTest::newRow("cut off in a record: kept aside")
        << QByteArray("A\r\n 1 \r\n 6 \r\n 70 \r\nB\r\n 1 \r\n") << QStringList{"", "0", "0", "0"}
        << QStringList{"", "0", "0", "0"};
}

void Game6ScoresTest::tableFilledFromFile() {
    QFETCH(QByteArray, file);
    Game6Fixture f;
    // Only a real file is written; the "<geen>" row leaves the directory without one.
    if (file != "<geen>") f.fx.paths.writeCurrentFile("Raadwoord6.sco", file);
    auto& s = f.open();
    s.mnuScores->trigger();
    QTEST(row(*s.scorebord(), 0), "first");
    QTEST(row(*s.scorebord(), 4), "last");
}

void Game6ScoresTest::hoogsteScoresMidWordAndBack() {
    Game6Fixture f;
    auto& s = f.open();
    // Draws banaan; after b and a wrong x the word shows b----- with four chances left.
    f.kies(1, 0);
    f.clickAll("bx");
    s.mnuScores->trigger();
    // Opening the table hides the game screen until the table is closed.
    QVERIFY(!s.isVisible());
    QPointer<game6::frmScore1> t = s.scorebord();
    QVERIFY(t->isVisible());
    QTest::mouseClick(t->cmdSluiten, Qt::LeftButton);
    QVERIFY(s.isVisible());
    // QTRY_VERIFY lets the event loop delete the closed table, which clears the QPointer.
    QTRY_VERIFY(!t);  // the table screen is gone
    QCOMPARE(s.lblWoord->caption(), QString("b-----"));
    QCOMPARE(s.lblKansen->caption(), QString("4"));
    // 26 letters minus the two already clicked leaves 24.
    QCOMPARE(f.zichtbareLetters(), 24);
    QVERIFY(s.imgGalg[0]->isVisible());
    // Two No answers: no new word, and no check of the board.
    f.answer({ui::vbNo, ui::vbNo});
    f.clickAll("an");
    // 16 for six letters plus 4 for one wrong letter gives 20.
    QCOMPARE(s.lblScore->caption(), QString("20"));
}

void Game6ScoresTest::offerDeclinedStillShowsTable() {
    Game6Fixture f;
    // lageScores fills the file with five rows scoring 10, 8, 6, 4 and 2.
    f.writeSco(lageScores());
    const QByteArray voor = games::printScoreRecords(lageScores(), game6::kScoreIndeling);
    auto& s = f.open();
    f.kies(5, 0);  // verjaardag: 20 + 5 = 25
    // No to going on, Yes to checking the board, No to entering the score.
    f.answer({ui::vbNo, ui::vbYes, ui::vbNo});
    f.clickAll("verjadg");
    QCOMPARE(s.lblScore->caption(), QString("25"));
    // mid(1) skips the fanfare, which plays first.
    QCOMPARE(f.events.mid(1),
             QStringList({"box " + kGevonden, "box " + kResultaat, "box " + kPrima}));
    QFile sco(f.scoPath());
    QVERIFY(sco.open(QIODevice::ReadOnly));
    // Declining leaves the file byte for byte as it was.
    QCOMPARE(sco.readAll(), voor);
    QVERIFY(s.scorebord());
    // The table still opens, showing the old rows best first.
    QCOMPARE(row(*s.scorebord(), 0), (QStringList{"Raadwoord", "1", "6", "10"}));
    QVERIFY(s.scorebord()->nieuweRij->isHidden());  // nothing new to find
    QVERIFY(f.nieuwWoordZichtbaar());
}

void Game6ScoresTest::unreadableFileIsToldOnceAndKept() {
    Game6Fixture f;
    // A folder where the table should be: shown as nothing, and never replaced.
    QVERIFY(QDir(f.fx.paths.currentDirectory()).mkdir("Raadwoord6.sco"));
    auto& s = f.open();
    f.kies(1, 0);
    f.answer({ui::vbNo, ui::vbYes});
    f.clickAll("ban");
    // The boxes are the go-on question, the check question and then the unreadable-table message,
    // which names the native path.
    QCOMPARE(f.fx.dialogs.boxes.size(), 3);
    QCOMPARE(f.fx.dialogs.boxes[2].title, QString("RAADWOORD 6"));
    QVERIFY(f.fx.dialogs.boxes[2].text.startsWith("Het scorebord kan niet gelezen worden."));
    QVERIFY(f.fx.dialogs.boxes[2].text.contains(QDir::toNativeSeparators(f.scoPath())));
    QVERIFY(!s.scorebord());  // no table of five empty rows
    QVERIFY(s.isVisible());
    QVERIFY(f.nieuwWoordZichtbaar());

    // Once per visit: a second series and the table screen say nothing more.
    f.kies(1, 0);
    f.answer({ui::vbNo, ui::vbYes});
    f.clickAll("ban");
    s.mnuScores->trigger();
    // Only the two questions are added; the unreadable message is not repeated.
    QCOMPARE(f.fx.dialogs.boxes.size(), 5);
    // The score menu opens five empty rows without a message, and the directory is left in place.
    QCOMPARE(row(*s.scorebord(), 0), (QStringList{"", "0", "0", "0"}));
    QVERIFY(QFileInfo(f.scoPath()).isDir());
}

QTEST_MAIN(Game6ScoresTest)
#include "tst_game6_scores.moc"
