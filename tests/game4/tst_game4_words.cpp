/*
 * Tests game4::leesWoorden, which turns raw file bytes into one upper-case, trimmed word per line.
 * The data rows cover line ends, blanks, commas, lines without letters, an accented byte and empty
 * input. A second test reads the shipped list and requires every word to be plain A to Z.
 */
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include "games/game4/Woorden4.h"

class Game4WordsTest : public QObject {
    Q_OBJECT
private slots:
    void listReadAsTrimmedCapitalLines_data();
    void listReadAsTrimmedCapitalLines();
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
    // A line counts only if it holds a letter: "---" and "123" give nothing, while "t-shirt" keeps
    // its hyphen.
    QTest::newRow("no letter, no word")
        << QByteArray("---\r\n123\r\nt-shirt\r\n") << QStringList{"T-SHIRT"};
    // The lone byte must be read as Windows-1252, so the word comes back as "CAFÉ" with the accent
    // kept through the upper-casing.
    QTest::newRow("Windows-1252 accent") << QByteArray("caf\xE9\r\n") << QStringList{"CAFÉ"};
    QTest::newRow("empty") << QByteArray() << QStringList();
}

void Game4WordsTest::listReadAsTrimmedCapitalLines() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, words);
    QCOMPARE(game4::leesWoorden(bytes), words);
}

// Every word of the shipped list can be played to the end with the 26 letters.
void Game4WordsTest::shippedListIsPlayable() {
    // DATA_DIR is a build-time string literal, joined to the file name by literal concatenation.
    QFile file(QStringLiteral(DATA_DIR "/G1woord1.dat"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList words = game4::leesWoorden(file.readAll());
    QVERIFY(!words.isEmpty());
    // Static, so the expression is built once. The anchors make the whole word match, so any
    // accent, hyphen or blank fails.
    static const QRegularExpression letters("^[A-Z]+$");
    // QVERIFY2 prints the word that failed the check.
    for (const QString& word : words) QVERIFY2(letters.match(word).hasMatch(), qPrintable(word));
}

QTEST_APPLESS_MAIN(Game4WordsTest)
#include "tst_game4_words.moc"
