/*
 * Checks the text-file layer the games share. ItemReader splits a file into items at commas and
 * line ends, handling quotes and a leading byte-order mark. LineReader returns whole lines, and
 * PrintWriter writes numbers and text that ItemReader reads back. Helpers convert numbers,
 * Windows-1252 text and file bytes. Each data-driven test pairs raw file bytes with what a reader
 * must return, and readers are drained by asking atEnd before every read.
 */
#include <sys/stat.h>

#include <QtTest>

#include "media/Cp1252.h"
#include "media/LaadGeluid.h"
#include "media/TextFile.h"

using media::ItemReader;
using media::LineReader;

// Each private slot is one test; a slot ending in _data fills the rows that QtTest passes, one run
// per row, to the slot of the same name without it.
class TextFileTest : public QObject {
    Q_OBJECT
private slots:
    void items_data();
    void items();
    void readingPastTheEndFails();
    void lines_data();
    void lines();
    void printRuleReadsBackAsItems();
    void printedNumbers_data();
    void printedNumbers();
    void numericValues_data();
    void numericValues();
    void windows1252();
    void saveReplacesWholeFile();
    void onlyRegularFilesAreRead();
};

void TextFileTest::items_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("one per line") << QByteArray("appel\r\nbanaan\r\n")
                                  << QStringList{"appel", "banaan"};
    // A quoted item may hold a comma, and a comma just before CR LF adds no empty item after it.
    QTest::newRow("quoted, with comma")
        << QByteArray("\"appel\",\r\n\"peer, rijp\"\r\n") << QStringList{"appel", "peer, rijp"};
    QTest::newRow("empty line is an empty item")
        << QByteArray("appel\r\n\r\nbanaan\r\n") << QStringList{"appel", "", "banaan"};
    QTest::newRow("comma and blank")
        << QByteArray("appel, banaan\r\n") << QStringList{"appel", "banaan"};
    QTest::newRow("last line without CR LF")
        << QByteArray("appel\r\nbanaan") << QStringList{"appel", "banaan"};
    QTest::newRow("leading blanks and tabs skipped")
        << QByteArray("  \tappel\r\n") << QStringList{"appel"};
    // All four lines read as the same word, yet "a,,b" on the next row does give an empty item
    // between the two commas.
    QTest::newRow("word, quoted word and either with a comma")
        << QByteArray("kat\r\n\"kat\"\r\nkat,\r\n\"kat\",\r\n")
        << QStringList{"kat", "kat", "kat", "kat"};
    QTest::newRow("double comma") << QByteArray("a,,b\r\n") << QStringList{"a", "", "b"};
    // After a closing quote the rest up to the next comma is skipped, so " x" is lost and "hond"
    // is the next item.
    QTest::newRow("text after closing quote dropped")
        << QByteArray("\"kat\" x,hond\r\n") << QStringList{"kat", "hond"};
    // With no closing quote the item takes every remaining byte, the CR LF included.
    QTest::newRow("unclosed quote runs to the end")
        << QByteArray("\"kat\r\n") << QStringList{"kat\r\n"};
    // The blanks that printed numbers carry around them are not part of the item.
    QTest::newRow("printed numbers") << QByteArray(" 12 \r\n-3 \r\n") << QStringList{"12", "-3"};
    // Saved by an editor as UTF-8 with a byte-order mark: the mark is no part of the first item.
    QTest::newRow("UTF-8 with a byte-order mark")
        << QByteArray("\xEF\xBB\xBF\"kat\",caf\xC3\xA9\r\n")
        << QStringList{"kat", QString::fromUtf8("caf\xC3\xA9")};
}

// value() throws on an empty optional, so a read that fails before atEnd turns true stops the row
// with an exception rather than a mismatch.
void TextFileTest::items() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, items);
    ItemReader reader(file);
    QStringList read;
    while (!reader.atEnd()) read << reader.readItem().value();
    QCOMPARE(read, items);
}

// A read past the last item, a read from an empty buffer and opening a path that does not exist
// each give an empty optional, not an empty string.
void TextFileTest::readingPastTheEndFails() {
    ItemReader reader(QByteArray("appel\r\n"));
    QCOMPARE(reader.readItem().value(), QString("appel"));
    QVERIFY(reader.atEnd());
    QVERIFY(!reader.readItem().has_value());
    QVERIFY(!ItemReader(QByteArray()).readItem().has_value());
    QVERIFY(!ItemReader::open(QStringLiteral("/nonexistent/raadwoord.dat")).has_value());
}

// LineReader keeps commas, blanks and quotes as they stand; CR LF and a leading byte-order mark
// are removed.
void TextFileTest::lines_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("comma and blank kept")
        << QByteArray("appel, banaan\r\n") << QStringList{"appel, banaan"};
    QTest::newRow("quotes kept") << QByteArray("\"Wie zoet is\"\r\nx")
                                 << QStringList{"\"Wie zoet is\"", "x"};
    QTest::newRow("empty line") << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
    QTest::newRow("UTF-8 with a byte-order mark")
        << QByteArray("\xEF\xBB\xBFkat\r\n\xC3\xA9\xC3\xA9n\r\n")
        << QStringList{"kat", QString::fromUtf8("\xC3\xA9\xC3\xA9n")};
}

void TextFileTest::lines() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, lines);
    LineReader reader(file);
    QStringList read;
    while (!reader.atEnd()) read << reader.readLine().value();
    QCOMPARE(read, lines);
    // Once drained, a further readLine fails as readItem does.
    QVERIFY(!reader.readLine().has_value());
}

// What PrintWriter writes reads back through ItemReader as the same numbers and text in order,
// because the item reader drops the blanks around each printed number.
void TextFileTest::printRuleReadsBackAsItems() {
    media::PrintWriter writer;
    writer.printNumber(12);
    writer.printNumber(-7);
    writer.printText(QStringLiteral("Anneke"));
    writer.printNumber(0);
    QCOMPARE(writer.bytes(), QByteArray(" 12 \r\n-7 \r\nAnneke\r\n 0 \r\n"));
    ItemReader reader(writer.bytes());
    QCOMPARE(reader.readNumber().value(), 12.0);
    QCOMPARE(reader.readNumber().value(), -7.0);
    QCOMPARE(reader.readItem().value(), QString("Anneke"));
    QCOMPARE(reader.readNumber().value(), 0.0);
    QVERIFY(reader.atEnd());
}

// A number is printed with a blank in the sign place for zero and positive values, or a minus for
// negative ones, then one trailing blank; 1.5 gives " 1.5 ".
void TextFileTest::printedNumbers_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("positive") << 12.0 << " 12 ";
    QTest::newRow("zero") << 0.0 << " 0 ";
    QTest::newRow("negative") << -5.0 << "-5 ";
    QTest::newRow("fraction") << 1.5 << " 1.5 ";
}

void TextFileTest::printedNumbers() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(media::printedNumber(value), text);
}

// numericValue skips leading blanks and takes the number at the front, so "12abc" gives 12. Text
// with no number gives 0, and so does a value too large for a double, such as 1e999.
void TextFileTest::numericValues_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << "42" << 42.0;
    QTest::newRow("blanks") << " 7 " << 7.0;
    QTest::newRow("leading digits") << "12abc" << 12.0;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("overflow is no number") << "1e999" << 0.0;
}

void TextFileTest::numericValues() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(media::numericValue(text), value);
}

// Round-trips a string whose characters all lie in the Windows-1252 set, then checks the two ways
// undefined bytes are read: decodeCp1252 refuses each of the five, while fromCp1252 turns each
// into the control character of the same value.
void TextFileTest::windows1252() {
    const QString text = QStringLiteral("één € – ‘x’ ÿ");
    const QByteArray bytes = media::toCp1252(text);
    QCOMPARE(bytes, QByteArray("\xE9\xE9n \x80 \x96 \x91x\x92 \xFF"));
    QCOMPARE(media::fromCp1252(bytes), text);
    // A character outside the set is written as a question mark.
    QCOMPARE(media::toCp1252(QStringLiteral("☺")), QByteArray("?"));
    // The five undefined bytes: the word-list checker reports them, the games read them as the
    // C1 control of that value.
    for (unsigned char undefined : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        QVERIFY(!media::decodeCp1252(undefined));
        QCOMPARE(media::fromCp1252(QByteArray(1, char(undefined))), QString(QChar(undefined)));
    }
    QCOMPARE(media::decodeCp1252(0x80), QChar(0x20AC));
}

// A second save at the same path leaves just its own five bytes, nothing of the longer first file,
// and a save into a folder that does not exist reports failure.
void TextFileTest::saveReplacesWholeFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Raadwoord1.sco"));
    media::PrintWriter first;
    for (int v : {3, 0, 1, 2}) first.printNumber(v);
    QVERIFY(first.save(path));
    media::PrintWriter second;
    second.printNumber(4);
    QVERIFY(second.save(path));
    QCOMPARE(media::readFileBytes(path).value(), QByteArray(" 4 \r\n"));
    QVERIFY(!second.save(dir.filePath(QStringLiteral("missing/folder/x.sco"))));
}

// Defines main for this test binary; the slot defined below is declared in the class above, so it
// runs with the others.
QTEST_GUILESS_MAIN(TextFileTest)
// A named pipe, a folder or a device in a list's place is no list: it is refused at once
// instead of blocking the game or reading without end.
void TextFileTest::onlyRegularFilesAreRead() {
    QTemporaryDir dir;
    const QString pipe = dir.filePath("G1woord1.dat");
    // The pipe has a word-list file name, so its refusal rests on its file type alone.
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    QVERIFY(!media::readFileBytes(pipe));
    QVERIFY(!media::readFileBytes(dir.path()));
    QVERIFY(!media::readFileBytes(QStringLiteral("/dev/zero")));
    // Sound effects are read by their own loader; it refuses them alike.
    QVERIFY(media::loadSoundImage(pipe).isEmpty());
    const QString file = dir.filePath("G1woord2.dat");
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("appel\r\n");
    }
    const QString link = dir.filePath("link.dat");
    // A symbolic link to a regular file is followed and read whole, so the type check applies to
    // the file it points to.
    QVERIFY(QFile::link(file, link));
    QCOMPARE(media::readFileBytes(link), std::optional<QByteArray>("appel\r\n"));
}

#include "tst_textfile.moc"
