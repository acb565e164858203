/*
 * Checks game one's rules without a screen. Speelklok turns ticks into hour, minute and second
 * texts, placeholder flags, an hour count and a two-hour warning. The record functions read,
 * print, save and format a Record. readRecord returns nothing for bytes it cannot read, and saving
 * writes only into a fresh QTemporaryDir.
 */
#include <QTemporaryDir>
#include <QtTest>

#include "games/game1/Speelklok.h"
#include "games/game1/Statistiek.h"

using game1::Record;
using game1::Speelklok;

class Game1RulesTest : public QObject {
    Q_OBJECT
private slots:
    void clockAfterTicks_data();
    void clockAfterTicks();
    void warningTickDoesNotAdvance();
    void readRecord_data();
    void readRecord();
    void recordPrintedAndSavedOnlyWhenBeaten();
    void gegevensTekstHasTwoDigitTimes();
};

// Each row gives a number of ticks from a new clock and the display expected after the last one.
// The minute text appears at 60, the hour text at 3600, the hour count rises each full hour, and
// the warning comes only on tick 7201.
void Game1RulesTest::clockAfterTicks_data() {
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("tijd1");
    QTest::addColumn<QString>("tijd2");
    QTest::addColumn<QString>("tijd3");
    QTest::addColumn<bool>("hourPlaceholder");
    QTest::addColumn<bool>("minutePlaceholder");
    QTest::addColumn<int>("hourCount");
    QTest::addColumn<bool>("warning");
    QTest::newRow("1") << 1 << ""
                       << ""
                       << "01" << true << true << 0 << false;
    QTest::newRow("59") << 59 << ""
                        << ""
                        << "59" << true << true << 0 << false;
    QTest::newRow("60") << 60 << ""
                        << "01 : "
                        << "00" << true << false << 0 << false;
    QTest::newRow("61") << 61 << ""
                        << "01 : "
                        << "01" << true << false << 0 << false;
    QTest::newRow("3599") << 3599 << ""
                          << "59 : "
                          << "59" << true << false << 0 << false;
    QTest::newRow("3600") << 3600 << "01 : "
                          << "00 : "
                          << "00" << false << false << 1 << false;
    QTest::newRow("7199") << 7199 << "01 : "
                          << "59 : "
                          << "59" << false << false << 1 << false;
    QTest::newRow("7200") << 7200 << "02 : "
                          << "00 : "
                          << "00" << false << false << 2 << false;
    // The warning tick still shows 02:00:00, because it does not advance the clock.
    QTest::newRow("7201 warns") << 7201 << "02 : "
                                << "00 : "
                                << "00" << false << false << 2 << true;
}

void Game1RulesTest::clockAfterTicks() {
    QFETCH(int, ticks);
    Speelklok klok;
    Speelklok::Tick last;
    // Only the Tick returned by the last call is checked; each row starts from a new clock.
    for (int i = 0; i < ticks; ++i) last = klok.tick();
    QTEST(last.display.tijd1, "tijd1");
    QTEST(last.display.tijd2, "tijd2");
    QTEST(last.display.tijd3, "tijd3");
    QTEST(last.display.hourPlaceholder, "hourPlaceholder");
    QTEST(last.display.minutePlaceholder, "minutePlaceholder");
    QTEST(klok.hourCount(), "hourCount");
    QTEST(last.warning, "warning");
}

void Game1RulesTest::warningTickDoesNotAdvance() {
    Speelklok klok;
    // Before any tick, each part reads as two zero digits, with no separators.
    QCOMPARE(klok.hoursText() + klok.minutesText() + klok.secondsText(), QString("000000"));
    // None of the first 7200 ticks warns.
    for (int i = 0; i < 7200; ++i) QVERIFY(!klok.tick().warning);
    QVERIFY(klok.tick().warning);
    QVERIFY(klok.tick().warning);  // due until it is read
    // Neither warning tick advanced the seconds.
    QCOMPARE(klok.seconds(), 0);
    // warningClosed sets the hour count back to zero and lets the clock count again.
    klok.warningClosed();
    QCOMPARE(klok.hourCount(), 0);
    const auto next = klok.tick();
    QVERIFY(!next.warning);
    QCOMPARE(next.display.tijd3, QString("01"));
    // The single counted tick after the warning gives 02:00:01.
    QCOMPARE(klok.hoursText() + klok.minutesText() + klok.secondsText(), QString("020001"));
}

// What the game writes, and what a parent's editor may make of it, reads as a record; anything
// else is no record the game can read (nothing), and is kept aside rather than written over.
void Game1RulesTest::readRecord_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<std::optional<Record>>("record");
    const std::optional<Record> geen;
    // A record written by the game reads back as its four numbers: 4 words at 0:01:05.
    QTest::newRow("written by the game")
        << QByteArray(" 4 \r\n 0 \r\n 1 \r\n 5 \r\n") << std::optional(Record{4, 0, 1, 5});
    QTest::newRow("no line end at the end, LF alone")
        << QByteArray("12\n3\n4\n5") << std::optional(Record{12, 3, 4, 5});
    // Empty bytes give a default Record, not the empty result, so a new file is no error.
    QTest::newRow("empty: no record yet") << QByteArray() << std::optional(Record{});
    QTest::newRow("blank lines after")
        << QByteArray(" 4 \r\n 0 \r\n 1 \r\n 5 \r\n\r\n \r\n") << std::optional(Record{4, 0, 1, 5});
    // With two complete groups of four, the last one wins.
    QTest::newRow("two groups: the last")
        << QByteArray(" 9 \r\n 0 \r\n 1 \r\n 2 \r\n 3 \r\n 1 \r\n 2 \r\n 3 \r\n")
        << std::optional(Record{3, 1, 2, 3});
    QTest::newRow("short") << QByteArray(" 4 \r\n 0 \r\n 1 \r\n") << geen;
    QTest::newRow("a partial group after")
        << QByteArray(" 9 \r\n 0 \r\n 1 \r\n 2 \r\n 3 \r\n 1 \r\n") << geen;
    // Blank lines are accepted after the numbers but not before them.
    QTest::newRow("a blank line before") << QByteArray("\r\n 4 \r\n 0 \r\n 1 \r\n 5 \r\n") << geen;
    QTest::newRow("not numbers") << QByteArray("vier\r\nnul\r\neen\r\nvijf\r\n") << geen;
    QTest::newRow("number with tail") << QByteArray("4x\r\n0\r\n1\r\n5\r\n") << geen;
    QTest::newRow("negative") << QByteArray("-4\r\n0\r\n1\r\n5\r\n") << geen;
    // Ten digits is rejected as too long, although the other three values are fine.
    QTest::newRow("ten digits") << QByteArray("1234567890\r\n0\r\n1\r\n5\r\n") << geen;
    // Minutes must stay below 60.
    QTest::newRow("minutes of 60") << QByteArray("4\r\n0\r\n60\r\n5\r\n") << geen;
    QTest::newRow("binary") << QByteArray("\x00\x01\xff\"", 4) << geen;
}

void Game1RulesTest::readRecord() {
    QFETCH(QByteArray, bytes);
    // The column holds an optional Record, so the empty result and an all-zero Record{} are told
    // apart.
    QTEST(game1::readRecord(bytes), "record");
}

void Game1RulesTest::recordPrintedAndSavedOnlyWhenBeaten() {
    // Each value is surrounded by single spaces and ended by CRLF.
    QCOMPARE(game1::printRecord({4, 0, 1, 5}), QByteArray(" 4 \r\n 0 \r\n 1 \r\n 5 \r\n"));
    QTemporaryDir dir;
    const QString path = dir.filePath("Raadwoord1.sco");
    // A missing file loads as the default Record.
    QCOMPARE(game1::loadRecord(path).record, Record{});
    using game1::Bewaren;
    const auto bewaar = [&](const Record& record) {
        return game1::bewaarAlsRecord(path, record).bewaren;
    };
    // Zero words does not beat the empty record, and no file is created.
    QCOMPARE(bewaar({0, 0, 0, 9}), Bewaren::NietNodig);
    QVERIFY(!QFile::exists(path));  // no record yet: nothing created
    QCOMPARE(bewaar({2, 0, 0, 9}), Bewaren::Bewaard);
    QCOMPARE(game1::loadRecord(path).record, (Record{2, 0, 0, 9}));
    // Against {2, 0, 0, 9}, an equal count of 2 words is not saved, even with a longer time.
    QCOMPARE(bewaar({2, 1, 0, 0}), Bewaren::NietNodig);
    QCOMPARE(bewaar({3, 1, 0, 0}), Bewaren::Bewaard);
    QCOMPARE(game1::loadRecord(path).record, (Record{3, 1, 0, 0}));
    // After two saves only the record file is in the folder: no other file or hidden entry is left
    // there.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"Raadwoord1.sco"});
}

void Game1RulesTest::gegevensTekstHasTwoDigitTimes() {
    // Hours and minutes are padded to two digits (00, 03); the word count is printed as it is.
    QCOMPARE(game1::gegevensTekst({12, 0, 3, 45}),
             QString("Enkele gegevens :\r\n\r\nHet langst werd er \r\n00 uur, 03 minuten en 45 "
                     "seconden naar woorden gezocht.\r\n\r\nEr werden reeds 12 juiste woorden "
                     "achtereenvolgens gevonden.\r\n\r\n"));
}

QTEST_MAIN(Game1RulesTest)
#include "tst_game1_rules.moc"
