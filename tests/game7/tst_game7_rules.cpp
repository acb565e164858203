/*
 * Checks the game's rules apart from any screen. It covers berekenPunten, which turns a round's
 * outcome into a change of points and the new points, mijlpaalBonus for counts of words found, the
 * text of puntenverdeling, the one-minute RondeKlok and the level table. berekenPunten is fed the
 * level from niveau(), found and lost as opposite flags, the chances left, the count of words
 * found with this word counted, and the points before. Its step gives the level's part, the whole
 * change and the new points, which the rows show stopping at 0. Several rows tie a line of the
 * message to what the code pays.
 */
#include <QtTest>

#include "games/game7/Niveau.h"
#include "games/game7/Punten.h"
#include "games/game7/RondeKlok.h"

class Game7RulesTest : public QObject {
    Q_OBJECT
private slots:
    void pointsOfARound_data();
    void pointsOfARound();
    void pointsOverSeveralRounds_data();
    void pointsOverSeveralRounds();
    void pointsMessage();
    void pointsTheMessagePromises_data();
    void pointsTheMessagePromises();
    void clockText_data();
    void clockText();
    void levelTable();
};

// One points step: the level, the outcome, the count of words found with this word counted,
// the points before; the change and the points after.
void Game7RulesTest::pointsOfARound_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<bool>("gewonnen");
    QTest::addColumn<int>("aantal");
    QTest::addColumn<int>("voor");
    QTest::addColumn<int>("totaal");
    QTest::addColumn<int>("na");
    // A loss does not raise the count, so a first word lost has count 0.
    QTest::newRow("level 1 first word lost: -5 becomes 0") << 1 << false << 0 << 0 << -5 << 0;
    QTest::newRow("level 1 word found") << 1 << true << 1 << 0 << 10 << 10;
    // The tenth word earns 10 plus the 50 for ten found: 60, taking 90 to 150.
    QTest::newRow("level 1 tenth word found") << 1 << true << 10 << 90 << 60 << 150;
    // The count still reads 10 after a loss, so the 50 is paid again: -5 + 50 = 45, taking 150 to
    // 195.
    QTest::newRow("level 1 lost with count still 10") << 1 << false << 10 << 150 << 45 << 195;
    QTest::newRow("level 1 eleventh word") << 1 << true << 11 << 195 << 10 << 205;
    // A level 2 word earns 15, and 20 or 30 words found add 100.
    QTest::newRow("level 2 twentieth word") << 2 << true << 20 << 0 << 115 << 115;
    QTest::newRow("level 2 thirtieth word") << 2 << true << 30 << 0 << 115 << 115;
    // 3 points less 5 would be -2; the points stop at 0.
    QTest::newRow("level 2 lost, partly covered") << 2 << false << 3 << 3 << -5 << 0;
    QTest::newRow("level 3 word lost") << 3 << false << 4 << 100 << -10 << 90;
    QTest::newRow("level 3 fiftieth word") << 3 << true << 50 << 0 << 520 << 520;
    QTest::newRow("level 3 seventieth word") << 3 << true << 70 << 0 << 520 << 520;
    // 40 is no milestone. 100 and each later hundred, 1000 and 1100 included, pay 1000, but 150 is
    // no hundred.
    QTest::newRow("40 words: no milestone") << 1 << true << 40 << 0 << 10 << 10;
    QTest::newRow("100 words") << 1 << true << 100 << 0 << 1010 << 1010;
    QTest::newRow("1000 words") << 1 << true << 1000 << 0 << 1010 << 1010;
    QTest::newRow("1100 words: every hundred pays") << 1 << true << 1100 << 0 << 1010 << 1010;
    QTest::newRow("150 words") << 1 << true << 150 << 0 << 10 << 10;
}

void Game7RulesTest::pointsOfARound() {
    QFETCH(int, niveau);
    QFETCH(bool, gewonnen);
    QFETCH(int, aantal);
    QFETCH(int, voor);
    QFETCH(int, totaal);
    QFETCH(int, na);
    // One chance used, so no extra for a word without a wrong letter.
    const game7::PuntenStap stap =
        game7::berekenPunten(game7::niveau(niveau), gewonnen, !gewonnen, 1, aantal, voor);
    QCOMPARE(stap.totaal, totaal);
    QCOMPARE(stap.punten, na);
    // The change splits into the level's found or lost part plus the milestone bonus, which is
    // added whether the word was found or lost.
    QCOMPARE(stap.gewonnen - stap.verloren + game7::mijlpaalBonus(aantal), totaal);
}

// Rounds in a row, "+" found and "-" lost; the points after each.
void Game7RulesTest::pointsOverSeveralRounds_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QString>("rondes");
    QTest::addColumn<QList<int>>("punten");
    // 20, then -10 down to 10 and 0, and a third loss stays at 0.
    QTest::newRow("level 3 never below 0") << 3 << "+---" << QList<int>{20, 10, 0, 0};
    // The tenth win makes 150 with its bonus of 50, the loss keeps count 10 and adds 45, and the
    // eleventh win adds 10.
    QTest::newRow("level 1 ten found, one lost, one found")
        << 1 << "++++++++++-+" << QList<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 150, 195, 205};
}

void Game7RulesTest::pointsOverSeveralRounds() {
    QFETCH(int, niveau);
    QFETCH(QString, rondes);
    QFETCH(QList<int>, punten);
    // Only found words raise the count, and each step starts from the points the last step left.
    int aantal = 0;
    int stand = 0;
    QList<int> gezien;
    for (QChar r : rondes) {
        const bool gewonnen = r == u'+';
        if (gewonnen) ++aantal;
        // With 0 chances left, no extra 5 is paid in any of these rounds.
        stand = game7::berekenPunten(game7::niveau(niveau), gewonnen, !gewonnen, 0, aantal, stand)
                    .punten;
        gezien << stand;
    }
    QCOMPARE(gezien, punten);
}

// Each row reads one line of "Puntenverdeling" as a child would and plays one round that the
// line is about: the level, found or lost, the chances left, the count of words found with
// this word counted, and the change of the points that line makes one expect.
void Game7RulesTest::pointsTheMessagePromises_data() {
    QTest::addColumn<QString>("regel");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<bool>("gewonnen");
    QTest::addColumn<int>("kansenOver");
    QTest::addColumn<int>("aantal");
    QTest::addColumn<int>("verandering");
    const QString n1 = "     - op niveau 1 ( = 7 of 8 letters ) : 10 punten";
    const QString n2 = "     - op niveau 2 ( = 9 of 10 letters ) : 15 punten";
    const QString n3 = "     - op niveau 3 ( = 11 of 12 letters ) : 20 punten";
    const QString alle = "Indien ALLE kansen nog niet gebruikt zijn : 5 punten extra.";
    const QString fout = "Voor elk fout woord worden je punten  met 5 verminderd.";
    const QString fout3 = "     ( met 10 op niveau 3 )";
    const QString tien = "Indien je reeds 10 woorden juist : 50 punten extra.";
    const QString twintig = "Indien je 20 of 30 woorden juist hebt : 100 punten extra.";
    const QString vijftig = "Indien je 50 of 70 woorden juist hebt : 500 punten extra.";
    const QString honderd = "Voor 100 - 200 - 300 - \u2026 juiste woorden : 1.000 punten extra.";
    // Fewer chances left than the level gives, so no extra is paid.
    QTest::newRow("level 1 word") << n1 << 1 << true << 1 << 1 << 10;
    QTest::newRow("level 2 word") << n2 << 2 << true << 2 << 1 << 15;
    QTest::newRow("level 3 word") << n3 << 3 << true << 6 << 1 << 20;
    // Chances left equal to the level's chances (4, 5 and 7) add 5: 10+5, 15+5 and 20+5.
    QTest::newRow("level 1, no chance used") << alle << 1 << true << 4 << 1 << 15;
    QTest::newRow("level 2, no chance used") << alle << 2 << true << 5 << 1 << 20;
    QTest::newRow("level 3, no chance used") << alle << 3 << true << 7 << 1 << 25;
    QTest::newRow("level 1 lost") << fout << 1 << false << 0 << 1 << -5;
    // Chances still left do not help a word lost by time: it still costs 5.
    QTest::newRow("level 2 lost by time") << fout << 2 << false << 3 << 1 << -5;
    QTest::newRow("level 3 lost") << fout3 << 3 << false << 0 << 1 << -10;
    QTest::newRow("10th word") << tien << 1 << true << 1 << 10 << 60;
    QTest::newRow("20th word") << twintig << 1 << true << 1 << 20 << 110;
    QTest::newRow("30th word") << twintig << 1 << true << 1 << 30 << 110;
    QTest::newRow("50th word") << vijftig << 1 << true << 1 << 50 << 510;
    QTest::newRow("70th word") << vijftig << 1 << true << 1 << 70 << 510;
    QTest::newRow("100th word") << honderd << 1 << true << 1 << 100 << 1010;
    QTest::newRow("300th word") << honderd << 1 << true << 1 << 300 << 1010;
    QTest::newRow("1000th word") << honderd << 1 << true << 1 << 1000 << 1010;
    // 1100 is a hundred past 1000, as the dots promise; 2550 is no multiple of a hundred and earns
    // only the word's 10.
    QTest::newRow("1100th word, the dots go on") << honderd << 1 << true << 1 << 1100 << 1010;
    QTest::newRow("2550th word, no hundred") << honderd << 1 << true << 1 << 2550 << 10;
}

void Game7RulesTest::pointsTheMessagePromises() {
    QFETCH(QString, regel);
    QFETCH(int, niveau);
    QFETCH(bool, gewonnen);
    QFETCH(int, kansenOver);
    QFETCH(int, aantal);
    QFETCH(int, verandering);
    // A failure prints the line the message lacks.
    QVERIFY2(game7::puntenverdeling().split("\r\n").contains(regel), qPrintable(regel));
    const game7::PuntenStap stap =
        game7::berekenPunten(game7::niveau(niveau), gewonnen, !gewonnen, kansenOver, aantal, 1000);
    QCOMPARE(stap.totaal, verandering);
    QCOMPARE(stap.punten, 1000 + verandering);
}

void Game7RulesTest::pointsMessage() {
    const QStringList regels = game7::puntenverdeling().split(QStringLiteral("\r\n"));
    QCOMPARE(
        regels,
        QStringList({
            "Voor elk juist woord krijg je (naargelang je niveau) :",
            "     - op niveau 1 ( = 7 of 8 letters ) : 10 punten",
            "     - op niveau 2 ( = 9 of 10 letters ) : 15 punten",
            "     - op niveau 3 ( = 11 of 12 letters ) : 20 punten",
            "",
            "Indien ALLE kansen nog niet gebruikt zijn : 5 punten extra.",
            "",
            "Voor elk fout woord worden je punten  met 5 verminderd.",
            "     ( met 10 op niveau 3 )",
            "",
            "Indien je reeds 10 woorden juist : 50 punten extra.",
            "Indien je 20 of 30 woorden juist hebt : 100 punten extra.",
            "Indien je 50 of 70 woorden juist hebt : 500 punten extra.",
            QString::fromUtf8("Voor 100 - 200 - 300 - \u2026 juiste woorden : 1.000 punten extra."),
            "",
            "Doe je best. Veel succes.",
        }));
    // The points a level gives, as its line says; the bonuses as the milestones give them.
    for (int n = game7::kEersteNiveau; n <= game7::kLaatsteNiveau; ++n)
        QVERIFY(regels.at(n).endsWith(
            QStringLiteral(" : %1 punten").arg(game7::niveau(n).puntenGewonnen)));
    // These match the lost lines: 5 on levels 1 and 2, 10 on level 3.
    QCOMPARE(game7::niveau(1).puntenVerloren, 5);
    QCOMPARE(game7::niveau(2).puntenVerloren, 5);
    QCOMPARE(game7::niveau(3).puntenVerloren, 10);
    QCOMPARE(game7::mijlpaalBonus(10), 50);
    for (int aantal : {20, 30}) QCOMPARE(game7::mijlpaalBonus(aantal), 100);
    for (int aantal : {50, 70}) QCOMPARE(game7::mijlpaalBonus(aantal), 500);
    for (int aantal : {100, 200, 300}) QCOMPARE(game7::mijlpaalBonus(aantal), 1000);
    // The message has no trailing CRLF, so splitting it yields no empty last entry.
    QVERIFY(!game7::puntenverdeling().endsWith(QStringLiteral("\r\n")));
    QCOMPARE(game7::kPuntenTitel, QString("  DE PUNTENVERDELING OP HET SCOREBORD."));
}

void Game7RulesTest::clockText_data() {
    QTest::addColumn<int>("tikken");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("voorbij");
    QTest::newRow("start") << 0 << "De tijd : 00:00" << false;
    QTest::newRow("seven seconds") << 7 << "De tijd : 00:07" << false;
    QTest::newRow("last second") << 59 << "De tijd : 00:59" << false;
    QTest::newRow("the minute") << 60 << "De tijd : 01:00" << true;
}

void Game7RulesTest::clockText() {
    QFETCH(int, tikken);
    QFETCH(QString, tekst);
    QFETCH(bool, voorbij);
    game7::RondeKlok klok;
    bool laatste = false;
    // tik() reports whether this tick ended the minute; of these rows, only the sixtieth tick
    // does.
    for (int i = 0; i < tikken; ++i) laatste = klok.tik();
    QCOMPARE(klok.tekst(), tekst);
    QCOMPARE(laatste, voorbij);
    // reset() brings the clock back to 00:00 from any count.
    klok.reset();
    QCOMPARE(klok.tekst(), QString("De tijd : 00:00"));
}

void Game7RulesTest::levelTable() {
    for (int n = game7::kEersteNiveau; n <= game7::kLaatsteNiveau; ++n) {
        const game7::Niveau& v = game7::niveau(n);
        QCOMPARE(v.nummer, n);
        // There is one figure picture per chance, and one rope fewer, as stroppen() gives.
        QCOMPARE(v.figuur.size(), v.kansen);
        QCOMPARE(v.stroppen(), v.kansen - 1);
    }
    QCOMPARE(game7::niveau(1).figuur.last(), QString("mann01.gif"));
    QCOMPARE(game7::niveau(2).figuur.at(3), QString("mann02.gif"));
    QCOMPARE(game7::niveau(3).figuur.first(), QString("man09.gif"));
    // A number past the last level, 9 here, gets level 1's entry.
    QCOMPARE(game7::niveau(9).nummer, 1);
}

QTEST_GUILESS_MAIN(Game7RulesTest)
#include "tst_game7_rules.moc"
