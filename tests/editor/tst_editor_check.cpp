// raadwoord-woorden --controleer: one Dutch line per problem, exit code 1 when there is one.

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Holds one run's exit code and its standard output split into lines; the default code of -1 marks
// a run that did not finish in time or did not end normally.
struct Run {
    int code = -1;
    QStringList lines;
};

// Runs the check with XDG_DATA_HOME in `home`; `files` relative to `home`.
Run check(const QString& home, const QStringList& files) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The program looks for its own lists under this data home, which is why the rows expect
    // own-folder files under home + "/raadwoord/Data".
    env.insert("XDG_DATA_HOME", home);
    process.setProcessEnvironment(env);
    // Relative paths in `files` such as "lijsten/g6woord1.dat" resolve under home, and the
    // program's lines quote them as they were given.
    process.setWorkingDirectory(home);
    // With no file arguments the program checks its own folder instead, as in the "own lists" row
    // and noOwnListsYet.
    process.start(EDITOR_EXE, QStringList{"--controleer"} + files);
    // After 60 s the default Run is returned (code -1, no lines), so the row fails on its
    // comparisons instead of hanging.
    if (!process.waitForFinished(60000)) return {};
    const QString out = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    // A crash reports -1 rather than an exit code; empty output becomes an empty list, because
    // splitting an empty string would give one empty line.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            out.isEmpty() ? QStringList() : out.split('\n')};
}

// Creates any missing parent folders first and replaces an existing file; the test fails if the
// file cannot be opened for writing.
void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

class EditorCheckTest : public QObject {
    Q_OBJECT

private slots:
    void checkMode_data();
    void checkMode();
    void noOwnListsYet();
};

// Each row gives the files passed on the command line, the expected exit code and the expected
// output lines in order.
void EditorCheckTest::checkMode_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("lines");
    // The own folder holds G1woord1.dat with two problems and a sound G7woord1.dat, see below.
    QTest::newRow("own lists") << QStringList() << 1
                               << QStringList{
                                      "OWN/G1woord1.dat:2: 7 letters nodig (dit woord heeft er 3)",
                                      "OWN/G1woord1.dat:3: staat er al in"};
    QTest::newRow("a sound file") << QStringList{"raadwoord/Data/G7woord1.dat"} << 0
                                  << QStringList{"Geen problemen gevonden."};
    // A wrong-case name is reported before the line problems, and one line can give several
    // problems, one per output line: "bana-n" counts 5 letters against the 6 that game 6 needs,
    // and its hyphen is also refused.
    QTest::newRow("name in the wrong case, any folder")
        << QStringList{"lijsten/g6woord1.dat"} << 1
        << QStringList{
               "lijsten/g6woord1.dat: de spellen zoeken G6woord1.dat en vinden dit "
               "bestand niet; geef het die naam, met dezelfde hoofdletters",
               "lijsten/g6woord1.dat:1: 6 letters nodig (dit woord heeft er 5)",
               "lijsten/g6woord1.dat:1: alleen letters a tot z"};
    // Saved as UTF-8 with a byte-order mark: line 1 is read whole, and each character problem is
    // told in words a teacher can act on.
    QTest::newRow("what to type instead")
        << QStringList{"lijsten/G1woord1.dat"} << 1
        << QStringList{"lijsten/G1woord1.dat:2: hoofdletter: die vindt het spel nooit; typ vlinder",
                       "lijsten/G1woord1.dat:3: een tab hoort niet in een woord: haal hem weg",
                       "lijsten/G1woord1.dat:4: ĳ als één teken vindt het spel niet: typ een i en "
                       "een j",
                       "lijsten/G1woord1.dat:5: alleen letters a tot z"};
    // "Vlinder" and "Aardbei" begin with a capital yet pass for games 2 and 7, while the same word
    // is a problem in a game 1 list.
    QTest::newRow("a capital the game makes small")
        << QStringList{"lijsten/G2woord1.dat", "lijsten/G7woord1.dat"} << 0
        << QStringList{"Geen problemen gevonden."};
    // A name that no game reads gets this one line and none about its contents.
    QTest::newRow("a name no game reads") << QStringList{"lijsten/woorden.txt"} << 1
                                          << QStringList{
                                                 "lijsten/woorden.txt: geen spel leest een "
                                                 "lijst met deze naam"};
    QTest::newRow("missing") << QStringList{"lijsten/G2woord2.dat"} << 1
                             << QStringList{"lijsten/G2woord2.dat: kan niet gelezen worden"};
}

void EditorCheckTest::checkMode() {
    QFETCH(QStringList, files);
    QFETCH(int, code);
    QFETCH(QStringList, lines);
    QTemporaryDir home;
    const QString own = home.path() + "/raadwoord/Data";
    write(own + "/G1woord1.dat", "tractor\r\nkat\r\ntractor\r\n");
    write(own + "/G7woord1.dat", "aardbei\r\nachtbaan\r\n");
    write(home.path() + "/lijsten/g6woord1.dat", "bana-n\r\n");
    write(home.path() + "/lijsten/woorden.txt", "tractor\r\n");
    write(home.path() + "/lijsten/G1woord1.dat",
          "\xEF\xBB\xBFtractor\r\nVlinder\r\ntrac\ttor\r\n\xC4\xB3sbeer\r\nzee-egel\r\n");
    write(home.path() + "/lijsten/G2woord1.dat", "Vlinder\r\n");
    write(home.path() + "/lijsten/G7woord1.dat", "Aardbei\r\n");
    const Run run = check(home.path(), files);
    QCOMPARE(run.code, code);
    // "OWN" in the expected lines is replaced by the absolute own folder, because own-folder files
    // are reported with their full path.
    QCOMPARE(run.lines, lines.replaceInStrings("OWN", own));
}

// An empty data home with no files is not an error: exit code 0 and one line naming the own folder
// that would be checked.
void EditorCheckTest::noOwnListsYet() {
    QTemporaryDir home;
    const Run run = check(home.path(), {});
    QCOMPARE(run.code, 0);
    QCOMPARE(run.lines,
             QStringList{"Er zijn nog geen eigen lijsten in " + home.path() + "/raadwoord/Data."});
}

QTEST_GUILESS_MAIN(EditorCheckTest)
#include "tst_editor_check.moc"
