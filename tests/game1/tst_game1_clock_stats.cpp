/*
 * Checks game one's play clock and record statistics by driving a whole screen through
 * Game1Fixture. Each test opens the screen, starts it with mnuStart_Click, then uses f.ticks for
 * whole seconds and f.click/f.clickAll for letters. The fixture's fakes log sounds, message boxes
 * and files, and the tests compare those logs and the label captions. The file helpers build the
 * exact record-file bytes and statistics text to expect, and f.sco() reads back the file as the
 * game left it.
 */
#include "Game1Fixture.h"

using namespace game1test;

namespace {

// The exact text the two-hour box must carry; events log it with a "box " prefix.
const QString kWaarschuwing =
    QStringLiteral("Je bent al meerdere uren bezig ! Zou je niet beter afsluiten ?");

// Record file layout: four values in the order words, hours, minutes, seconds, each padded with
// one space on both sides and ended by CRLF; sco(4, 0, 1, 5) gives " 4 \r\n 0 \r\n 1 \r\n 5 \r\n".
QString sco(int woorden, int uren, int minuten, int seconden) {
    return QStringLiteral(" %1 \r\n %2 \r\n %3 \r\n %4 \r\n")
        .arg(woorden)
        .arg(uren)
        .arg(minuten)
        .arg(seconden);
}

// The times arrive as ready-made strings so the caller chooses the two-digit form, as the game
// prints it; the word count is printed as a plain number.
QString gegevens(const QString& uren, const QString& minuten, const QString& seconden,
                 int woorden) {
    return "Enkele gegevens :\r\n\r\nHet langst werd er \r\n" + uren + " uur, " + minuten +
           " minuten en " + seconden + " seconden naar woorden gezocht.\r\n\r\nEr werden reeds " +
           QString::number(woorden) + " juiste woorden achtereenvolgens gevonden.\r\n\r\n";
}

// The text shown where the placeholder and the counted value share a spot.
QString shown(ui::Label* value, ui::Label* placeholder) {
    // While the placeholder is visible it covers the value label, so its caption is what the
    // player reads.
    return placeholder->isVisible() ? placeholder->caption() : value->caption();
}

}  // namespace

// Qt Test runs each private slot as one test; a slot ending in _data supplies the rows for the
// slot of the same name.
class Game1ClockStatsTest : public QObject {
    Q_OBJECT
private slots:
    void clockLabelsFollowTheTicks();
    void warningAfterTwoHoursOnceAtATime();
    void placeholdersStayAwayAfterTheNextRound();
    void recordRewrittenOnlyWhenBeaten();
    void badRecordFileNeverBreaksTheGame_data();
    void badRecordFileNeverBreaksTheGame();
    void failedSaveIsToldOnceAndKeepsTheOldRecord();
    void enkeleGegevensBeforeAndAfterAClick();
};

// lblTijd3 holds seconds, lblTijd2 minutes and lblTijd1 hours; lblTijd4 and lblTijd5 stand over
// the minute and hour labels until those have a value. The value captions carry their own " : "
// separator, while the placeholders read "00 :".
void Game1ClockStatsTest::clockLabelsFollowTheTicks() {
    Game1Fixture f;
    auto& s = f.open();
    // One tick is one counted second, so f.ticks(n) stands for n seconds of play.
    QCOMPARE(s.tmrTijd->interval(), 1000);
    s.mnuStart_Click();
    QCOMPARE(shown(s.lblTijd1, s.lblTijd5) + shown(s.lblTijd2, s.lblTijd4) + s.lblTijd3->caption(),
             QString("00 :00 :00"));
    // Hours, minutes and seconds on one line from (7440, 7440), 720 apart; each placeholder
    // exactly over the digits it stands in for.
    const QList<QList<const ui::Label*>> places{
        {s.lblTijd1, s.lblTijd5}, {s.lblTijd2, s.lblTijd4}, {s.lblTijd3}};
    // k picks the column: the hour pair at x 7440, the minute pair at 8160 and the seconds at
    // 8880, all on y 7440.
    for (int k = 0; k < places.size(); ++k)
        for (const ui::Label* digits : places[k])
            QCOMPARE(ui::twips(digits).topLeft(), QPoint(7440 + 720 * k, 7440));

    // Before a full minute the minute label stays empty and its placeholder remains visible.
    f.ticks(59);
    QCOMPARE(s.lblTijd3->caption(), QString("59"));
    QCOMPARE(s.lblTijd2->caption(), QString());
    QVERIFY(s.lblTijd4->isVisible());
    // The 60th tick rolls over: minutes become "01 : ", seconds go back to "00" and the minute
    // placeholder goes away, while the hour placeholder stays.
    f.ticks(1);
    QCOMPARE(s.lblTijd2->caption(), QString("01 : "));
    QCOMPARE(s.lblTijd3->caption(), QString("00"));
    QVERIFY(!s.lblTijd4->isVisible());
    QVERIFY(s.lblTijd5->isVisible());
    QCOMPARE(s.lblTijd1->caption(), QString());
    // 60 ticks plus 3539 more make 3599, the last second before the first hour.
    f.ticks(3599 - 60);
    QCOMPARE(s.lblTijd2->caption() + s.lblTijd3->caption(), QString("59 : 59"));
    // At 3600 the hour label takes over and its placeholder goes away.
    f.ticks(1);
    QCOMPARE(s.lblTijd1->caption() + s.lblTijd2->caption() + s.lblTijd3->caption(),
             QString("01 : 00 : 00"));
    QVERIFY(!s.lblTijd5->isVisible());
}

// The warning comes on the tick after two counted hours. That tick does not advance the clock,
// ticks while the box is open are not counted, and closing the box starts a new two-hour count.
void Game1ClockStatsTest::warningAfterTwoHoursOnceAtATime() {
    Game1Fixture f;
    auto& s = f.open();
    s.mnuStart_Click();
    // At exactly 7200 seconds the count is 2 but nothing has played or been shown yet.
    f.ticks(7200);
    QCOMPARE(s.klok().hourCount(), 2);
    QVERIFY(f.events.isEmpty());

    QString secondsDuringBox;
    f.fx.dialogs.onBox = [&](const ui::MessageBox& box) {
        f.events << "box " + box.text;
        if (f.fx.dialogs.boxes.size() > 1) return;  // a second box is the fault itself
        f.ticks(3);                                 // the timer goes on while the box is open
        secondsDuringBox = s.lblTijd3->caption();
    };
    // The 7201st tick plays the alarm first and only then shows the box.
    f.ticks(1);
    QCOMPARE(f.events, QStringList({"play ALARM-geluid", "box " + kWaarschuwing}));
    QCOMPARE(f.fx.dialogs.boxes[0].title, QString("Raadwoord"));
    QCOMPARE(f.fx.dialogs.boxes[0].icon, ui::MsgIcon::None);
    // Three ticks came in while the box was open, yet the seconds still read "00".
    QCOMPARE(secondsDuringBox, QString("00"));
    // Closing the box set the hour count back to zero.
    QCOMPARE(s.klok().hourCount(), 0);
    QCOMPARE(s.lblTijd1->caption() + s.lblTijd2->caption() + s.lblTijd3->caption(),
             QString("02 : 00 : 00"));  // the warning tick did not advance
    // The first tick after the box counts again.
    f.ticks(1);
    QCOMPARE(s.lblTijd3->caption(), QString("01"));

    // The next one two counted hours later.
    f.ticks(7199);
    // 1 + 7199 ticks make two more counted hours (4:00:00), but the warning waits for the tick
    // after that.
    QCOMPARE(f.fx.dialogs.boxes.size(), 1);
    f.ticks(1);
    QCOMPARE(f.fx.dialogs.boxes.size(), 2);
    // The warning tick again left the clock at 4:00:00.
    QCOMPARE(s.lblTijd1->caption(), QString("04 : "));
}

// The first draw is used at load, the second at start (kat), and the third when kat is won (zon).
void Game1ClockStatsTest::placeholdersStayAwayAfterTheNextRound() {
    Game1Fixture f;
    auto& s = f.open({0, drawFor("kat"), drawFor("zon")});
    s.mnuStart_Click();
    // 61 seconds have hidden the minute placeholder. Starting the next round must not show it
    // again, and must not hide the hour placeholder, which is still due under one hour.
    f.ticks(61);
    f.clickAll("kat");  // the next round shows the field again
    QVERIFY(!s.lblTijd4->isVisible());
    QVERIFY(s.lblTijd5->isVisible());
    QVERIFY(s.lblTijd2->isVisible());
    QCOMPARE(s.lblTijd2->caption(), QString("01 : "));
}

void Game1ClockStatsTest::recordRewrittenOnlyWhenBeaten() {
    Game1Fixture f;
    // A stored record of 3 words at 0:59:00 that the session has to beat.
    f.fx.paths.writeCurrentFile("Raadwoord1.sco", sco(3, 0, 59, 0).toLatin1());
    {
        auto& s = f.open({0, drawFor("kat"), drawFor("kat"), drawFor("kat"), drawFor("kat"),
                          drawFor("kat"), drawFor("kat")});
        s.mnuStart_Click();
        for (int i = 0; i < 3; ++i) f.clickAll("kat");
        // Three won words only equal the stored three, so the file stays as it was despite the
        // shorter time.
        QCOMPARE(f.sco(), sco(3, 0, 59, 0));
        f.ticks(65);
        f.clickAll("ka");
        QCOMPARE(f.sco(), sco(3, 0, 59, 0));
        f.click('t');  // the fourth word
        // Four words beat three. The time written is the clock at that moment: 65 ticks, so
        // 0:01:05.
        QCOMPARE(f.sco(), sco(4, 0, 1, 5));
        f.click('x');  // not a new record: left alone
        QCOMPARE(f.sco(), sco(4, 0, 1, 5));
        f.ticks(3600);
        f.clickAll("kat");
        // Five words, written with the clock after 65 + 3600 ticks: 1:01:05.
        QCOMPARE(f.sco(), sco(5, 1, 1, 5));
        s.mnuSluiten_Click();
    }
    // Destroys the first screen so that f.open builds a new one against the same folder and its
    // record file.
    delete f.screen.data();
    auto& later = f.open({0, drawFor("kat"), drawFor("kat"), drawFor("kat")});
    later.mnuStart_Click();
    // The new session's count starts again at zero: two wins score 2, well below the stored 5, so
    // the file is not touched.
    f.clickAll("katkat");
    QCOMPARE(later.lblScore->caption(), QString("2"));
    QCOMPARE(f.sco(), sco(5, 1, 1, 5));
}

// A record file the game cannot read is kept aside whole, once, and the player told where; the
// first word then starts a new record. One it can read is left as it is until beaten.
void Game1ClockStatsTest::badRecordFileNeverBreaksTheGame_data() {
    // file empty (nullopt) means no record file is written; stored is the word count the row's
    // file holds as a readable record; keptAside says whether the game must move the file aside as
    // unreadable.
    QTest::addColumn<std::optional<QByteArray>>("file");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("keptAside");
    QTest::newRow("missing") << std::optional<QByteArray>() << 0 << false;
    QTest::newRow("empty") << std::optional<QByteArray>("") << 0 << false;
    // Only the last complete group of four counts, here 1 word at 0:00:03:04, so one win does not
    // beat it but two do.
    QTest::newRow("several groups")
        << std::optional<QByteArray>(" 9 \r\n 0 \r\n 1 \r\n 2 \r\n 1 \r\n 0 \r\n 3 \r\n 4 \r\n")
        << 1 << false;
    QTest::newRow("short") << std::optional<QByteArray>(" 7 \r\n 0 \r\n") << 0 << true;
    QTest::newRow("garbage") << std::optional<QByteArray>("\x01\xff,\"\r\nzeven\r\nx\r\n?\r\n") << 0
                             << true;
    // Ten digits is rejected as a word count, even though the remaining lines are well formed.
    QTest::newRow("a ten-digit number")
        << std::optional<QByteArray>(" 1234567890 \r\n 0 \r\n 1 \r\n 2 \r\n") << 0 << true;
    // Far larger than a record: not read whole (it froze the game), but not written over.
    QTest::newRow("oversized") << std::optional<QByteArray>(QByteArray(" 0 \r\n").repeated(20000) +
                                                            " 50 \r\n 0 \r\n 0 \r\n 1 \r\n")
                               << 0 << true;
}

// Opens, starts and clicks one wrong letter so any report about the file has been made, then
// checks what was said and what stayed on disk before any word is won.
void Game1ClockStatsTest::badRecordFileNeverBreaksTheGame() {
    QFETCH(std::optional<QByteArray>, file);
    QFETCH(int, stored);
    QFETCH(bool, keptAside);
    Game1Fixture f;
    if (file) f.fx.paths.writeCurrentFile("Raadwoord1.sco", *file);
    auto& s = f.open({0, drawFor("kat"), drawFor("kat"), drawFor("kat")});
    s.mnuStart_Click();
    f.click('x');
    const QString path = f.fx.paths.currentDirectory() + "/Raadwoord1.sco";
    QStringList told;
    // Only boxes that name the record file count, so win boxes and other messages are ignored.
    for (const ui::MessageBox& box : f.fx.dialogs.boxes)
        if (box.text.contains("Raadwoord1.sco")) told << box.text;
    if (keptAside) {
        // Exactly one report, whose text comes from games::apartGezetTekst naming both the path
        // and the ".beschadigd" copy; the copy must hold the original bytes unchanged.
        QCOMPARE(told, QStringList{games::apartGezetTekst(path, path + ".beschadigd")});
        QFile kept(path + ".beschadigd");
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), *file);
    } else {
        QCOMPARE(told, QStringList{});
    }
    // A file kept aside no longer sits at the record path, and neither does a file that never
    // existed, so in both cases f.sco() gives the fixture's "<geen>". A readable file, the empty
    // one included, stays byte for byte.
    QCOMPARE(f.sco(), file && !keptAside ? QString::fromLatin1(*file) : QString("<geen>"));
    // Two ticks before the win make the saved time 0:00:02.
    f.ticks(2);
    f.clickAll("kat");
    // With no readable words stored (0), one word is a new record. The "several groups" file
    // stores 1, which a single word does not beat, so that file is kept as it is.
    QCOMPARE(f.sco(), stored < 1 ? sco(1, 0, 0, 2) : QString::fromLatin1(*file));
    f.clickAll("kat");
    // The second win writes 2 words for every row, since 2 beats the highest stored value of 1.
    QCOMPARE(f.sco(), sco(2, 0, 0, 2));
}

void Game1ClockStatsTest::failedSaveIsToldOnceAndKeepsTheOldRecord() {
    Game1Fixture f;
    // A folder where the record file should be: every save fails, nothing is lost.
    QVERIFY(QDir(f.fx.paths.currentDirectory()).mkdir("Raadwoord1.sco"));
    auto& s = f.open({0, drawFor("kat"), drawFor("kat"), drawFor("kat")});
    s.mnuStart_Click();
    // Two won words each beat the empty record, yet the check below expects a single box naming
    // the file.
    f.clickAll("katkat");
    QStringList failures;
    for (const ui::MessageBox& box : f.fx.dialogs.boxes)
        if (box.text.contains("Raadwoord1.sco")) failures << box.text;
    QCOMPARE(failures.size(), 1);
    QVERIFY(failures[0].startsWith("Je resultaat kon niet bewaard worden"));
    // The folder is still there, so the failed save deleted and replaced nothing.
    QVERIFY(QFileInfo(f.fx.paths.currentDirectory() + "/Raadwoord1.sco").isDir());
}

void Game1ClockStatsTest::enkeleGegevensBeforeAndAfterAClick() {
    Game1Fixture f;
    // The stored record holds 6 words at 1:02:03, which the statistics box must show before play.
    f.fx.paths.writeCurrentFile("Raadwoord1.sco", sco(6, 1, 2, 3).toLatin1());
    auto& s = f.open({0, drawFor("kat")});
    s.mnuStatistiek->trigger();
    QCOMPARE(f.fx.dialogs.boxes.size(), 1);
    // The stored times are shown with two digits each.
    QCOMPARE(f.fx.dialogs.boxes[0].text, gegevens("01", "02", "03", 6));
    QCOMPARE(f.fx.dialogs.boxes[0].title, QString("RAADWOORD 1"));
    QCOMPARE(f.fx.dialogs.boxes[0].icon, ui::MsgIcon::Information);
    QCOMPARE(f.fx.dialogs.boxes[0].buttons, ui::MsgButtons::Ok);

    // After starting, 7 ticks and one correct letter, the box reports this session, 0 words at
    // 0:00:07, rather than the stored record.
    s.mnuStart_Click();
    f.ticks(7);
    f.click('k');
    s.mnuStatistiek_Click();
    QCOMPARE(f.fx.dialogs.boxes[1].text, gegevens("00", "00", "07", 0));
    // Showing the statistics does not write the record file.
    QCOMPARE(f.sco(), sco(6, 1, 2, 3));
}

// QTEST_MAIN provides main() for this test class. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(Game1ClockStatsTest)
#include "tst_game1_clock_stats.moc"
