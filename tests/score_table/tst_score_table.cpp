/*
 * Tests the score-table code: reading and printing records in two layouts, padding to five rows,
 * deciding whether a score beats a row and where it lands, making names storable, saving, and the
 * top-five check with its message boxes, including unreadable, damaged and half-saved files.
 * Helpers build records named A, B, C, and so on, and read back their names and scores. Each file
 * test makes its own QTemporaryDir, so no test sees another's files. The check tests queue answers
 * in a FakeDialogs and pass one BewaarMelding to every call of a test, then inspect the boxes that
 * were shown.
 */
#include <QTemporaryDir>
#include <QtTest>
#include <utility>

#include "Fakes.h"
#include "games/common/ScoreTable.h"
#include "games/common/TopFiveCheck.h"
#include "media/TextFile.h"

using games::ScoreLayout;
using games::ScoreRecord;
using Records = QList<ScoreRecord>;

namespace {

// Name, words, letters, score; and name, score, level.
const ScoreLayout kWoorden{3, 2};
// The tests build kNiveaus records with two numbers whose first is the score: {50, 1} scores 50.
// They build kWoorden records with three numbers whose third is the score.
const ScoreLayout kNiveaus{2, 0};

// The numbers go in layout order, so with kWoorden rec("Jan", {3, 6, 57}) has the score 57.
ScoreRecord rec(const QString& name, QList<double> numbers) {
    return ScoreRecord{name, numbers};
}

// Five records of the four-item layout with the given scores, named A, B, C, ...
Records scores(const QList<double>& values) {
    // The count follows values, not a fixed five: scores({30, 20}) gives A {1, 6, 30} and B {2, 6,
    // 20}.
    Records records;
    for (qsizetype i = 0; i < values.size(); ++i)
        records << rec(QString(QChar(char16_t(u'A' + i))), {double(i + 1), 6, values[i]});
    return records;
}

// Reads each score through the layout, so one helper serves both kWoorden and kNiveaus.
QList<double> scoresOf(const Records& records, const ScoreLayout& layout) {
    QList<double> values;
    for (const auto& r : records) values << r.score(layout);
    return values;
}

// An empty name shows as "_", so padded rows stay visible in one string: two records padded to
// five read "AB___".
QString namesOf(const Records& records) {
    QString names;
    for (const auto& r : records) names += r.name.isEmpty() ? QStringLiteral("_") : r.name;
    return names;
}

}  // namespace

class ScoreTableTest : public QObject {
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void topRowsPadsAndCuts();
    void beats_data();
    void beats();
    void insert_data();
    void insert();
    void printedByPrintRule();
    void damagingNamesRoundTrip_data();
    void damagingNamesRoundTrip();
    void saveReplacesFileOrReportsFailure();
    void check_data();
    void check();
    void unreadableFileIsNeverReplaced_data();
    void unreadableFileIsNeverReplaced();
    void failedSaveToldOncePerVisit();
    void numbersArePlainWholeNumbers_data();
    void numbersArePlainWholeNumbers();
    void leftoversOfAnInterruptedSaveAreCleared();
    void damagedTableIsKeptAsideCleanOneUntouched_data();
    void damagedTableIsKeptAsideCleanOneUntouched();
};

// A nullopt in the expected column means readScoreRecords refuses the bytes outright, with no
// partial list. An empty file is a clean, empty table, not a refused one.
void ScoreTableTest::read_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<std::optional<Records>>("expected");
    QTest::newRow("one value per line, blanks around numbers")
        << QByteArray("Jan\r\n 3 \r\n 6 \r\n 57 \r\nAn\r\n 1 \r\n 12 \r\n 22 \r\n")
        << std::optional(Records{rec("Jan", {3, 6, 57}), rec("An", {1, 12, 22})});
    // The one-line form reads like CSV: a double-quoted name may hold a comma, and the last record
    // needs no line end.
    QTest::newRow("a record on one line, a quoted name with a comma")
        << QByteArray("\"Vos, Kim\",2,7,40\r\nBo,1,6,21")
        << std::optional(Records{rec("Vos, Kim", {2, 7, 40}), rec("Bo", {1, 6, 21})});
    // An empty name is read back as an empty line, and blank lines after the last record are not
    // treated as damage.
    QTest::newRow("an empty row as the program writes it, LF alone, blank lines after")
        << QByteArray("\n 0 \n 0 \n 0 \n\n\r\n") << std::optional(Records{rec("", {0, 0, 0})});
    QTest::newRow("empty file") << QByteArray() << std::optional(Records{});
    const std::optional<Records> damaged;
    QTest::newRow("an incomplete last record")
        << QByteArray("Jan\r\n 3 \r\n 6 \r\n 57 \r\nAn\r\n 1 \r\n") << damaged;
    // One bad number anywhere refuses the whole table.
    QTest::newRow("a number that is no number")
        << QByteArray("Bo\r\n 1 \r\nzes\r\n 16 \r\n") << damaged;
    QTest::newRow("a name with a control character")
        << QByteArray("B\x01o\r\n 1 \r\n 6 \r\n 16 \r\n") << damaged;
    // The bytes come from the program's own printer. Six records are still refused, because a
    // table holds five.
    QTest::newRow("six records") << games::printScoreRecords(scores({6, 5, 4, 3, 2, 1}), kWoorden)
                                 << damaged;
}

// Comparing optionals checks both halves at once: whether the table was accepted and, if so, every
// record.
void ScoreTableTest::read() {
    QFETCH(QByteArray, bytes);
    QFETCH(std::optional<Records>, expected);
    QCOMPARE(games::readScoreRecords(bytes, kWoorden), expected);
}

// topRows pads a short table with empty records whose numbers are all 0 and cuts a long one to its
// first five. A missing file is not an error: it loads as empty records in state Missing.
void ScoreTableTest::topRowsPadsAndCuts() {
    const Records two = scores({30, 20});
    const Records padded = games::topRows(two, kWoorden);
    QCOMPARE(namesOf(padded), QString("AB___"));
    QCOMPARE(padded[4], rec("", {0, 0, 0}));
    QCOMPARE(namesOf(games::topRows(scores({7, 6, 5, 4, 3, 2, 1}), kWoorden)), QString("ABCDE"));
    QTemporaryDir dir;
    const games::ScoreFile missing = games::loadScoreFile(dir.filePath("Raadwoord6.sco"), kWoorden);
    QCOMPARE(missing.records, Records{});
    QVERIFY(missing.state == games::ScoreFile::State::Missing);
}

// A score must be strictly above the lowest row. A score of 50 against 90..50 does not beat it.
// Padded empty rows score 0, so 0 does not beat them and 1 does.
void ScoreTableTest::beats_data() {
    QTest::addColumn<Records>("rows");
    QTest::addColumn<double>("score");
    QTest::addColumn<bool>("beats");
    const Records table = scores({90, 80, 70, 60, 50});
    QTest::newRow("65 among 90..50") << table << 65.0 << true;
    QTest::newRow("equal to the lowest") << table << 50.0 << false;
    QTest::newRow("above all") << table << 91.0 << true;
    QTest::newRow("0 against empty rows") << games::topRows({}, kWoorden) << 0.0 << false;
    QTest::newRow("1 against empty rows") << games::topRows({}, kWoorden) << 1.0 << true;
}

void ScoreTableTest::beats() {
    QFETCH(Records, rows);
    QFETCH(double, score);
    QTEST(games::beatsAnyRow(rows, score, kWoorden), "beats");
}

// Worked case: 65 into A90 B80 C70 D60 E50 lands after C, which gives ABCND, drops E, and is
// placed in row 3. With five 40s, a new 41 ends in row 0 and A, the former first, is the one
// dropped. With two rows, 25 goes between them and the padding follows: ANB__.
void ScoreTableTest::insert_data() {
    QTest::addColumn<Records>("rows");
    QTest::addColumn<double>("score");
    QTest::addColumn<QString>("names");
    QTest::addColumn<QList<double>>("after");
    QTest::addColumn<int>("placed");  // the row the new score is marked in, -1: none
    const Records table = scores({90, 80, 70, 60, 50});
    QTest::newRow("65: the 50 is dropped")
        << table << 65.0 << "ABCND" << QList<double>{90, 80, 70, 65, 60} << 3;
    QTest::newRow("above all: first, the fifth dropped")
        << table << 95.0 << "NABCD" << QList<double>{95, 90, 80, 70, 60} << 0;
    QTest::newRow("five equal and a higher: the former first is dropped")
        << scores({40, 40, 40, 40, 40}) << 41.0 << "NBCDE" << QList<double>{41, 40, 40, 40, 40}
        << 0;
    QTest::newRow("missing rows are filled first")
        << scores({30, 20}) << 25.0 << "ANB__" << QList<double>{30, 25, 20, 0, 0} << 1;
    QTest::newRow("below all: not placed")
        << table << 40.0 << "ABCDE" << QList<double>{90, 80, 70, 60, 50} << -1;
}

// The same rows and new record go to both insertByScore and placeByScore, so the row placeByScore
// reports must agree with where insertByScore put N.
void ScoreTableTest::insert() {
    QFETCH(Records, rows);
    QFETCH(double, score);
    const Records after = games::insertByScore(rows, rec("N", {4, 9, score}), kWoorden);
    QTEST(namesOf(after), "names");
    QTEST(games::placeByScore(rows, rec("N", {4, 9, score}), kWoorden).row, "placed");
    QTEST(scoresOf(after, kWoorden), "after");
    // Records move whole: the new row keeps its words and letters.
    for (const auto& r : after)
        if (r.name == "N") QCOMPARE(r.numbers, (QList<double>{4, 9, score}));
}

// Printed form: the name on its own line, then each number on its own line with a blank on either
// side, all ending in CRLF. An empty name prints as an empty line.
void ScoreTableTest::printedByPrintRule() {
    const Records records{rec("Jan", {3, 6, 57}), rec("", {0, 0, 0})};
    QCOMPARE(games::printScoreRecords(records, kWoorden),
             QByteArray("Jan\r\n 3 \r\n 6 \r\n 57 \r\n\r\n 0 \r\n 0 \r\n 0 \r\n"));
    // The three-item layout, with equal scores ordered by the same swaps.
    const Records level{rec("A", {50, 1}), rec("B", {30, 2}), rec("C", {30, 3}), rec("D", {20, 1}),
                        rec("E", {10, 2})};
    // Inserting N 30 into A50 B30 C30 D20 E10 gives ACBND: the swaps move C ahead of B, N settles
    // in row 3 and E drops off.
    const Records after = games::insertByScore(level, rec("N", {30, 3}), kNiveaus);
    QCOMPARE(namesOf(after), QString("ACBND"));
    // Among equal scores the new row is the one followed through the swaps, not the first 30.
    QCOMPARE(games::placeByScore(level, rec("N", {30, 3}), kNiveaus).row, 3);
    // With kNiveaus only two numbers are printed per record.
    QCOMPARE(games::printScoreRecords({after[0]}, kNiveaus), QByteArray("A\r\n 50 \r\n 1 \r\n"));
    // rowCaptions gives the name and then each number as text, for one table row.
    QCOMPARE(games::rowCaptions(after[1]), QStringList({"C", "30", "3"}));
}

// storableName turns double quotes into single ones and trims blanks at the ends. It makes each CR
// and each LF a blank, so "\r\n" gives two blanks. It keeps characters of its code page, maps
// others to a plain letter or "?", and a two-unit emoji becomes one "?". Names are cut to 40
// characters: 30 a, a blank and 32737 b keep 30 a, the blank and 9 b.
void ScoreTableTest::damagingNamesRoundTrip_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    QTest::newRow("plain") << "iemand"
                           << "iemand";
    QTest::newRow("comma") << "Vos, Kim"
                           << "Vos, Kim";
    QTest::newRow("double quotes") << "\"Kim\" de \"Vos\""
                                   << "'Kim' de 'Vos'";
    QTest::newRow("comma and quote") << "Jan,\"Bo\""
                                     << "Jan,'Bo'";
    QTest::newRow("blanks at the ends") << "  Bo \t"
                                        << "Bo";
    QTest::newRow("line breaks") << "An\r\nNa\nLi"
                                 << "An  Na Li";
    QTest::newRow("outside the code page")
        << QString::fromUtf8("Łukasz Dvořák 😀") << QString::fromUtf8("Lukasz Dvorák ?");
    QTest::newRow("in the code page")
        << QString::fromUtf8("Zoë Ça €") << QString::fromUtf8("Zoë Ça €");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("pasted, longer than a table shows")
        << QString(30, 'a') + " " + QString(32737, 'b') << QString(30, 'a') + " " + QString(9, 'b');
    // The 40-character cut leaves 39 a and a blank, and the trailing blank is then trimmed, so 39
    // a remain.
    QTest::newRow("cut before a blank") << QString(39, 'a') + "  bb" << QString(39, 'a');
}

// The stored name, not the name given, is what a write and read give back. A name that breaks the
// format would shift the items of the third record and show in the comparison.
void ScoreTableTest::damagingNamesRoundTrip() {
    QFETCH(QString, name);
    QFETCH(QString, stored);
    QCOMPARE(games::storableName(name), stored);
    // Between two plain records, so a shifted item would show in the records after it.
    const Records written{rec("Eerste", {1, 6, 30}), rec(name, {2, 7, 20}),
                          rec("Derde", {3, 8, 10})};
    const QByteArray bytes = games::printScoreRecords(written, kWoorden);
    const auto back = games::readScoreRecords(bytes, kWoorden);
    Records expected = written;
    expected[1].name = stored;
    QCOMPARE(back, std::optional(expected));
}

// A second save fully replaces the first: five rows, then two, read back as two. Only the table
// remains in the folder, hidden files included, so no temporary copy is left behind. Saving into a
// subfolder that does not exist returns false.
void ScoreTableTest::saveReplacesFileOrReportsFailure() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Raadwoord6.sco");
    const Records table = scores({90, 80, 70, 60, 50});
    QVERIFY(games::saveScoreRecords(path, table, kWoorden));
    QVERIFY(games::saveScoreRecords(path, table.mid(0, 2), kWoorden));
    QCOMPARE(games::loadScoreFile(path, kWoorden).records, table.mid(0, 2));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Raadwoord6.sco"});
    QVERIFY(!games::saveScoreRecords(dir.filePath("geen/Raadwoord6.sco"), table, kWoorden));

    // A table the next read would refuse is not written: the old one stays as it was.
    const QByteArray before = games::printScoreRecords(table.mid(0, 2), kWoorden);
    // Six records, a negative score and a fraction are each refused before writing. The file keeps
    // the bytes of the two-row save.
    for (const Records& refused : {scores({6, 5, 4, 3, 2, 1}), Records{rec("Bo", {1, 6, -5})},
                                   Records{rec("Bo", {1, 6, 2.5})}})
        QVERIFY(!games::saveScoreRecords(path, refused, kWoorden));
    QCOMPARE(media::readFileBytes(path).value(), before);
}

// "<geen>" is a marker for no file at all, so the test does not create one. The titles column
// lists the box titles in the order shown, and after holds the file's scores as reloaded.
void ScoreTableTest::check_data() {
    QTest::addColumn<QByteArray>("file");  // "<geen>": no file
    QTest::addColumn<double>("score");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QList<double>>("after");  // scores in the file afterwards
    const QByteArray table = games::printScoreRecords(scores({90, 80, 70, 60, 50}), kWoorden);
    const QString prima = "  PRIMA.  JE HAALDE EEN HOGE SCORE.";
    const QString sorry = "SORRY. JE SCORE WAS ONVOLDOENDE.";
    QTest::newRow("65, Ja") << table << 65.0 << int(ui::vbYes) << int(games::TopFiveOutcome::Added)
                            << QStringList{prima} << QList<double>{90, 80, 70, 65, 60};
    QTest::newRow("65, Nee") << table << 65.0 << int(ui::vbNo)
                             << int(games::TopFiveOutcome::Declined) << QStringList{prima}
                             << QList<double>{90, 80, 70, 60, 50};
    QTest::newRow("equal to the lowest")
        << table << 50.0 << int(ui::vbYes) << int(games::TopFiveOutcome::TooLow)
        << QStringList{sorry} << QList<double>{90, 80, 70, 60, 50};
    // With no file, a score of 21 that is accepted creates a table padded to five rows.
    QTest::newRow("no file, 21, Ja: created")
        << QByteArray("<geen>") << 21.0 << int(ui::vbYes) << int(games::TopFiveOutcome::Added)
        << QStringList{prima} << QList<double>{21, 0, 0, 0, 0};
    // A score of 0 does not beat the empty rows, so nothing is written and the reload finds no
    // records.
    QTest::newRow("no file, 0") << QByteArray("<geen>") << 0.0 << int(ui::vbYes)
                                << int(games::TopFiveOutcome::TooLow) << QStringList{sorry}
                                << QList<double>{};
}

// The single queued answer is consumed by the first box. The Nee row shows that a declined score
// leaves the file's scores as they were.
void ScoreTableTest::check() {
    QFETCH(QByteArray, file);
    QFETCH(double, score);
    QFETCH(int, answer);
    fakes::FakeDialogs dialogs;
    dialogs.answers = {answer};
    QTemporaryDir dir;
    const QString path = dir.filePath("Raadwoord6.sco");
    if (file != "<geen>") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
    }
    games::BewaarMelding melding;
    const auto outcome = games::checkTopFive(dialogs, melding, "RAADWOORD 6", path, kWoorden,
                                             rec("Nina", {2, 6, score}), QString::number(score));
    QTEST(int(outcome), "outcome");
    QStringList titles;
    for (const auto& box : dialogs.boxes) titles << box.title;
    QTEST(titles, "titles");
    QTEST(scoresOf(games::loadScoreFile(path, kWoorden).records, kWoorden), "after");

    // The text must match exactly, CRLFs included. The score in the too-low text is formatted with
    // QString::number, so 50.0 appears as "50".
    const auto& box = dialogs.boxes.first();
    if (outcome == games::TopFiveOutcome::TooLow) {
        QCOMPARE(box.buttons, ui::MsgButtons::Ok);
        QCOMPARE(box.text, "Je score van " + QString::number(score) +
                               " punten was helaas\r\n\r\nNIET HOOG GENOEG\r\n\r\n"
                               "om toe te voegen aan het scorebord.");
    } else {
        QCOMPARE(box.buttons, ui::MsgButtons::YesNo);
        QCOMPARE(box.text, QString("Proficiat !\r\nJe punten behoren tot de TOP-5 van "
                                   "Raadwoord.\r\n\r\nWil je deze punten toevoegen aan het "
                                   "scorebord ?"));
    }
    QCOMPARE(box.icon, ui::MsgIcon::None);
}

// A table file that is there but cannot be read is left byte for byte; the player is told once
// per visit where it is, and no score is added.
void ScoreTableTest::unreadableFileIsNeverReplaced_data() {
    // Both rows make the path exist without being a readable regular file: a folder of that name,
    // or a symbolic link to a path that does not exist.
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("a folder of that name") << QByteArray("<map>");
    QTest::newRow("a link to nowhere") << QByteArray("<link>");
}

// The two calls share dialogs and melding. Two Yes answers are queued, yet only one box appears
// over both calls: the exclamation warning that names the path in native separators. No top-five
// question is asked even for 500, and the folder still holds only that one entry.
void ScoreTableTest::unreadableFileIsNeverReplaced() {
    QFETCH(QByteArray, file);
    QTemporaryDir dir;
    const QString path = dir.filePath("Raadwoord6.sco");
    if (file == "<map>")
        QVERIFY(QDir(dir.path()).mkdir("Raadwoord6.sco"));
    else
        QVERIFY(QFile::link(dir.filePath("nergens"), path));
    QVERIFY(games::loadScoreFile(path, kWoorden).unreadable());

    fakes::FakeDialogs dialogs;
    dialogs.answers = {ui::vbYes, ui::vbYes};
    games::BewaarMelding melding;
    for (int visit = 0; visit < 2; ++visit)
        QCOMPARE(games::checkTopFive(dialogs, melding, "RAADWOORD 6", path, kWoorden,
                                     rec("Nina", {2, 6, 500}), "500"),
                 games::TopFiveOutcome::Unreadable);
    QCOMPARE(dialogs.boxes.size(), 1);
    QCOMPARE(dialogs.boxes[0].title, QString("RAADWOORD 6"));
    QCOMPARE(dialogs.boxes[0].icon, ui::MsgIcon::Exclamation);
    QVERIFY(dialogs.boxes[0].text.startsWith("Het scorebord kan niet gelezen worden."));
    QVERIFY(dialogs.boxes[0].text.contains(QDir::toNativeSeparators(path)));
    QCOMPARE(QDir(dir.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{"Raadwoord6.sco"});
}

// Games 6 and 7 tell of a failed save with the words of game 1, once per visit.
void ScoreTableTest::failedSaveToldOncePerVisit() {
    // The folder "geen map" is never created, so every save fails. 40 beats the empty rows, so
    // each call asks and gets Yes. The box order PRIMA, failure notice, PRIMA shows that the
    // second call asks again but does not repeat the notice.
    QTemporaryDir dir;
    const QString path = dir.filePath("geen map/Raadwoord7.sco");
    fakes::FakeDialogs dialogs;
    dialogs.answers = {ui::vbYes, ui::vbYes};
    games::BewaarMelding melding;
    for (int i = 0; i < 2; ++i)
        QCOMPARE(games::checkTopFive(dialogs, melding, "RAADWOORD 7", path, kNiveaus,
                                     rec("Nina", {40, 2}), "40"),
                 games::TopFiveOutcome::NotSaved);
    QStringList titles;
    for (const auto& box : dialogs.boxes) titles << box.title;
    QCOMPARE(titles, QStringList({"  PRIMA.  JE HAALDE EEN HOGE SCORE.", "RAADWOORD 7",
                                  "  PRIMA.  JE HAALDE EEN HOGE SCORE."}));
    QCOMPARE(dialogs.boxes[1].text, games::nietBewaardTekst(path));
}

// A number reads as the program writes it, a plain whole number from 0 to the largest; any
// other (a fraction, a power, a sign, out of range) is no clean table. Nothing is ever written
// as "1e+20".
void ScoreTableTest::numbersArePlainWholeNumbers_data() {
    // Accepted values run up to 2147483647, the largest 32-bit signed int, and one more is
    // refused.
    QTest::addColumn<QByteArray>("score");
    QTest::addColumn<double>("read");  // -1: the table is not clean
    QTest::newRow("plain") << QByteArray(" 57 ") << 57.0;
    QTest::newRow("no blanks") << QByteArray("0") << 0.0;
    QTest::newRow("the largest") << QByteArray("2147483647") << 2147483647.0;
    QTest::newRow("a fraction") << QByteArray("57.9") << -1.0;
    QTest::newRow("one beyond") << QByteArray("2147483648") << -1.0;
    QTest::newRow("twenty digits") << QByteArray("100000000000000000000") << -1.0;
    QTest::newRow("written as a power") << QByteArray("1e+20") << -1.0;
    QTest::newRow("negative") << QByteArray("-3") << -1.0;
    QTest::newRow("a plus sign") << QByteArray("+3") << -1.0;
    QTest::newRow("no number") << QByteArray("veel") << -1.0;
}

// The score line is spliced into a one-record kWoorden table, so the whole table stands or falls
// on that number. Accepted values must show as whole numbers with no decimals and be printed again
// with a blank on each side, so "0" comes back as " 0 ".
void ScoreTableTest::numbersArePlainWholeNumbers() {
    QFETCH(QByteArray, score);
    QFETCH(double, read);
    const auto clean = games::readScoreRecords("Jan\r\n 1 \r\n 6 \r\n" + score + "\r\n", kWoorden);
    QCOMPARE(clean.has_value(), read >= 0);
    if (!clean) return;
    const Records& records = *clean;
    QCOMPARE(records.size(), 1);
    QCOMPARE(records[0].score(kWoorden), read);
    const QString caption = games::rowCaptions(records[0]).last();
    QCOMPARE(caption, QString::number(qint64(read)));
    QCOMPARE(games::printScoreRecords(records, kWoorden),
             "Jan\r\n 1 \r\n 6 \r\n " + QByteArray::number(qint64(read)) + " \r\n");
}

// A kill during a save leaves a full copy beside the table under a name of our own; the next
// read or save clears such copies, and never a file a person made or named.
void ScoreTableTest::leftoversOfAnInterruptedSaveAreCleared() {
    // The names in kept each differ in one way from ours: a dot missing or added, another table
    // name, five or seven characters, a hyphen among the six, or another suffix. The names in ours
    // are the leading dot, this table's name, ".tijdelijk-" and six letters or digits. Only ours
    // may be removed.
    QTemporaryDir dir;
    const QDir folder(dir.path());
    const QString path = dir.filePath("Raadwoord7.sco");
    const QStringList kept{"Raadwoord7.sco",
                           "Raadwoord7.sco.backup",
                           "Raadwoord7.sco.bewaar",
                           "Raadwoord7.sco.oud123",
                           "Raadwoord7.sco.AbCdEf",
                           "Raadwoord7.sco.tijdelijk-AbCdEf",
                           ".Raadwoord7.sco.tijdelijk-AbCdE",
                           ".Raadwoord7.sco.tijdelijk-AbCdEfG",
                           ".Raadwoord7.sco.tijdelijk-Ab-dEf",
                           ".Raadwoord6.sco.tijdelijk-AbCdEf",
                           "x.Raadwoord7.sco.tijdelijk-AbCdEf"};
    const QStringList ours{".Raadwoord7.sco.tijdelijk-AbCdEf", ".Raadwoord7.sco.tijdelijk-x1Y2z3"};
    // The other files get a full five-row table. The table itself gets the print of no records,
    // which must load cleanly as state Read.
    const QByteArray table = games::printScoreRecords(scores({90, 80, 70, 60, 50}), kNiveaus);
    // fill writes both lists again before each step, because the step before removed the files in
    // ours.
    const auto fill = [&] {
        for (const QString& name : kept + ours) {
            QFile f(folder.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(name == "Raadwoord7.sco" ? games::printScoreRecords({}, kNiveaus) : table);
        }
    };
    // Named like ours, but a folder and a link: not ours to remove.
    QVERIFY(folder.mkdir(".Raadwoord7.sco.tijdelijk-Mapje1"));
    QVERIFY(QFile::link(folder.filePath("Raadwoord7.sco.backup"),
                        folder.filePath(".Raadwoord7.sco.tijdelijk-Link12")));
    // left is what must remain: all of kept, plus the folder and the link named like ours.
    const QStringList left = QStringList(kept) << ".Raadwoord7.sco.tijdelijk-Mapje1"
                                               << ".Raadwoord7.sco.tijdelijk-Link12";
    const auto entries = [&] {
        QStringList names =
            folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        names.sort();
        return names;
    };
    const auto sorted = [](QStringList names) {
        names.sort();
        return names;
    };

    // Loading alone clears the leftovers, and saving does too, each checked on a fresh fill.
    fill();
    QCOMPARE(games::loadScoreFile(path, kNiveaus).state, games::ScoreFile::State::Read);
    QCOMPARE(entries(), sorted(left));
    fill();
    QVERIFY(games::saveScoreRecords(path, scores({1}), kWoorden));
    QCOMPARE(entries(), sorted(left));
    // Every regular file that remains, apart from the table, still holds its table bytes, so
    // clearing wrote nothing into them. The folder is skipped by the isFile test.
    for (const QString& name : left) {
        if (name == "Raadwoord7.sco" || !QFileInfo(folder.filePath(name)).isFile()) continue;
        QCOMPARE(media::readFileBytes(folder.filePath(name)).value(), table);
    }
}

// Each way a table was lost: the table screen reads it, then a check offers a score of 7. A
// damaged table is moved aside whole (an earlier kept copy is never overwritten), the player is
// told once where it is, and a new table starts; a clean one is read and left byte for byte.
void ScoreTableTest::damagedTableIsKeptAsideCleanOneUntouched_data() {
    // The first three rows are clean variants that must be read and left alone. Every later row
    // must be moved aside. The junk bytes come from a fixed formula, so every run sees the same
    // bytes.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("damaged");
    Records levels;
    for (double score : {90, 80, 70, 60, 50}) levels << rec("Anna", {score, 1});
    const QByteArray table = games::printScoreRecords(levels, kNiveaus);
    QTest::newRow("as the program writes it") << table << false;
    QTest::newRow("LF alone") << QByteArray(table).replace("\r\n", "\n") << false;
    QTest::newRow("blank lines after the last record") << table + "\r\n \r\n" << false;

    QTest::newRow("a blank line at the top") << "\r\n" + table << true;
    QTest::newRow("a negative score") << QByteArray(table).replace(" 50 ", "-50 ") << true;
    QTest::newRow("a fraction") << QByteArray(table).replace(" 50 ", " 50.5 ") << true;
    QTest::newRow("a name with a control character") << QByteArray(table).replace("Anna",
                                                                                  "An\x07"
                                                                                  "a")
                                                     << true;
    QTest::newRow("a record cut short") << table.chopped(5) << true;
    QTest::newRow("six records") << table + "Bo\r\n 1 \r\n 1 \r\n" << true;
    QTest::newRow("NUL bytes") << QByteArray(4096, '\0') << true;
    QByteArray junk;
    for (int i = 0; i < 3000; ++i) junk += char((i * 37 + 11) % 256);
    QTest::newRow("junk") << junk << true;
    // Two saves with a long pasted name once wrote this, past the size limit.
    QByteArray longNames;
    // Five records, each with a 13100-byte name, make a file larger than the accepted size.
    for (int i = 0; i < games::kTopRows; ++i)
        longNames += QByteArray(13100, 'a') + "\r\n 9 \r\n 1 \r\n";
    QTest::newRow("larger than a table can be") << longNames << true;
}

// An earlier ".beschadigd" copy already exists, so a damaged table is moved to ".beschadigd.2",
// and the earlier copy keeps its bytes. The one queued Yes answers the PRIMA question in the
// damaged case. In the clean case 7 is below 50 and only an Ok box is shown.
void ScoreTableTest::damagedTableIsKeptAsideCleanOneUntouched() {
    QFETCH(QByteArray, file);
    QFETCH(bool, damaged);
    QTemporaryDir dir;
    const QString path = dir.filePath("Raadwoord7.sco");
    const QByteArray earlier("een eerder bewaard bestand\r\n");
    const std::pair<QString, QByteArray> files[] = {{path, file}, {path + ".beschadigd", earlier}};
    for (const auto& [name, bytes] : files) {
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    fakes::FakeDialogs dialogs;
    dialogs.answers = {ui::vbYes};
    games::BewaarMelding melding;
    const games::ScoreFile shown =
        games::loadScoreFileAndTell(dialogs, melding, "RAADWOORD 7", path, kNiveaus);
    const auto outcome = games::checkTopFive(dialogs, melding, "RAADWOORD 7", path, kNiveaus,
                                             rec("Nina", {7, 2}), "7");
    QStringList titles;
    for (const auto& box : dialogs.boxes) titles << box.title;
    const QString kept = path + ".beschadigd.2";
    // Damaged: the table screen shows an empty table and a warning that names both paths. 7 then
    // beats the empty rows, and the new file holds just Nina, padded.
    if (damaged) {
        QCOMPARE(shown.state, games::ScoreFile::State::KeptAside);
        QCOMPARE(shown.keptAs, kept);
        QCOMPARE(shown.records, Records{});
        QCOMPARE(media::readFileBytes(kept, 1 << 20).value(), file);
        QCOMPARE(titles, QStringList({"RAADWOORD 7", "  PRIMA.  JE HAALDE EEN HOGE SCORE."}));
        QCOMPARE(dialogs.boxes[0].text, games::apartGezetTekst(path, kept));
        QCOMPARE(dialogs.boxes[0].icon, ui::MsgIcon::Exclamation);
        QCOMPARE(outcome, games::TopFiveOutcome::Added);
        QCOMPARE(games::loadScoreFile(path, kNiveaus).records,
                 games::topRows({rec("Nina", {7, 2})}, kNiveaus));
    } else {
        // Clean: even the LF-only and trailing-blank variants keep their exact bytes, because a
        // too-low score writes nothing.
        QCOMPARE(shown.state, games::ScoreFile::State::Read);
        QCOMPARE(scoresOf(shown.records, kNiveaus), (QList<double>{90, 80, 70, 60, 50}));
        QCOMPARE(titles, QStringList{"SORRY. JE SCORE WAS ONVOLDOENDE."});
        QCOMPARE(outcome, games::TopFiveOutcome::TooLow);
        QCOMPARE(media::readFileBytes(path).value(), file);
        QVERIFY(!QFileInfo::exists(kept));
    }
    QCOMPARE(media::readFileBytes(path + ".beschadigd").value(), earlier);
}

QTEST_MAIN(ScoreTableTest)
#include "tst_score_table.moc"
