#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include "games/game4/Woorden4.h"

class Game4WordsTest : public QObject {
    Q_OBJECT
private slots:
    void listReadAsTrimmedCapitalLines_data();
    void listReadAsTrimmedCapitalLines();
    void lettersToFindAndTheirDisplay_data();
    void lettersToFindAndTheirDisplay();
    void shippedListIsPlayable();
};

void Game4WordsTest::listReadAsTrimmedCapitalLines_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("CR LF lines") << QByteArray("kasteel\r\nbanaan\r\n")
                                 << QStringList({"KASTEEL", "BANAAN"});
    QTest::newRow("no final line end, LF only")
        << QByteArray("kat\nmuis") << QStringList({"KAT", "MUIS"});
    QTest::newRow("blanks and tabs around")
        << QByteArray("  appel \t\r\n\tpeer\r\n") << QStringList({"APPEL", "PEER"});
    // A comma or quotes are part of the line, not item separators.
    QTest::newRow("whole line, commas and all")
        << QByteArray("\"ja, nee\"\r\n") << QStringList{"\"JA, NEE\""};
    QTest::newRow("blank lines give no word")
        << QByteArray("\r\nzon\r\n   \r\n\r\n") << QStringList{"ZON"};
    QTest::newRow("no letter, no word")
        << QByteArray("---\r\n123\r\nt-shirt\r\n") << QStringList{"T-SHIRT"};
    QTest::newRow("Windows-1252 accent") << QByteArray("caf\xE9\r\n") << QStringList{"CAFÉ"};
    QTest::newRow("empty") << QByteArray() << QStringList();
}

void Game4WordsTest::listReadAsTrimmedCapitalLines() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, words);
    QCOMPARE(game4::leesWoorden(bytes), words);
}

void Game4WordsTest::lettersToFindAndTheirDisplay_data() {
    QTest::addColumn<QString>("woord");
    QTest::addColumn<QString>("found");
    QTest::addColumn<QString>("toFind");
    QTest::addColumn<QString>("shown");
    QTest::newRow("nothing found") << "KAT"
                                   << ""
                                   << "AKT"
                                   << " -  -  - ";
    QTest::newRow("BANANEN with the A") << "BANANEN"
                                        << "A"
                                        << "ABEN"
                                        << " - A - A -  -  - ";
    QTest::newRow("all found") << "BANANEN"
                               << "ABEN"
                               << "ABEN"
                               << "BANANEN";
    QTest::newRow("signs and accents stand") << "T-SHIRT É"
                                             << ""
                                             << "HIRST"
                                             << " - - -  -  -  -  -  É";
    QTest::newRow("found letters not in the word") << "ZON"
                                                   << "XYZ"
                                                   << "NOZ"
                                                   << "Z -  - ";
}

void Game4WordsTest::lettersToFindAndTheirDisplay() {
    QFETCH(QString, woord);
    QFETCH(QString, found);
    QFETCH(QString, toFind);
    QFETCH(QString, shown);
    game4::LetterFlags gevonden{};
    for (QChar c : found) gevonden[c.unicode() - 'A'] = true;
    const game4::LetterFlags inWoord = game4::lettersIn(woord);
    QString letters;
    for (int i = 0; i < game4::kLetters; ++i)
        if (inWoord[i]) letters += QChar('A' + i);
    QCOMPARE(letters, toFind);
    QCOMPARE(game4::toonWoord(woord, gevonden), shown);
}

// Every word of the shipped list can be played to the end with the 26 letters.
void Game4WordsTest::shippedListIsPlayable() {
    QFile file(QStringLiteral(DATA_DIR "/G1woord1.dat"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList words = game4::leesWoorden(file.readAll());
    QVERIFY(!words.isEmpty());
    static const QRegularExpression letters("^[A-Z]+$");
    for (const QString& word : words) QVERIFY2(letters.match(word).hasMatch(), qPrintable(word));
}

QTEST_APPLESS_MAIN(Game4WordsTest)
#include "tst_game4_words.moc"
