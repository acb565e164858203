// The editor's window: typing, the reasons beside the lines, saving, importing, putting the
// supplied list back.

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "Fakes.h"
#include "editor/frmWoorden.h"

namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<geen>");
}

struct EditorFixture {
    QTemporaryDir own;
    QTemporaryDir supplied;
    fakes::FakeDialogs dialogs;
    std::unique_ptr<editor::frmWoorden> window;

    EditorFixture() {
        QDir(supplied.path()).mkpath(".");
        QFile list(supplied.path() + "/G1woord1.dat");
        if (list.open(QIODevice::WriteOnly)) list.write("banaan\r\nolifant\r\n");
        list.close();
        window =
            std::make_unique<editor::frmWoorden>(dialogs, own.path() + "/Data", supplied.path());
        window->show();
    }
    QString ownList(const QString& name) const { return own.path() + "/Data/" + name; }
    // Types line by line, as a teacher would, Enter between the lines.
    void type(const QString& text) {
        window->txtWoorden->setFocus();
        const QStringList lines = text.split('\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0) QTest::keyClick(window->txtWoorden, Qt::Key_Return);
            QTest::keyClicks(window->txtWoorden, lines[i]);
        }
    }
    QStringList reasons() const { return window->txtProblemen->toPlainText().split('\n'); }
};

}  // namespace

class EditorWindowTest : public QObject {
    Q_OBJECT

private slots:
    void typedLinesCheckedAndGoodOnesSaved();
    void caseAndQuotesAsTheGameReads();
    void nothingGoodNothingSaved();
    void supplyingBackAsksFirst();
    void importAddsTheLinesOfATextFile();
    void unsavedWordsAreNotDroppedUnasked();
    void ownListShownWhenChosen();
    void dictionaryArrivingLaterWarns();
};

void EditorWindowTest::typedLinesCheckedAndGoodOnesSaved() {
    EditorFixture f;
    QCOMPARE(f.window->lijst()->file, QString("G1woord1.dat"));
    QVERIFY2(f.window->lblBestand->text().contains("gewone lijst (2 woorden)"),
             qPrintable(f.window->lblBestand->text()));
    f.type("tractor\nappel\nTractor\n\nt-shirt\nbloemen");
    QCOMPARE(f.reasons(), QStringList({"", "7 letters nodig (dit woord heeft er 5)",
                                       "staat er al in", "", "alleen letters a tot z", ""}));
    QCOMPARE(f.window->lblAantal->text(), QString("Goede woorden: 2"));
    QTest::mouseClick(f.window->cmdBewaren, Qt::LeftButton);
    QCOMPARE(fileBytes(f.ownList("G1woord1.dat")), QByteArray("tractor\r\nbloemen\r\n"));
    QCOMPARE(f.window->lblMelding->text(),
             QString("Bewaard: 2 woorden. 3 woorden met een probleem zijn weggelaten."));
    QVERIFY(f.window->lblBestand->text().contains("je eigen lijst"));
    QVERIFY(f.dialogs.boxes.isEmpty());
    // The supplied list stays as it was.
    QCOMPARE(fileBytes(f.supplied.path() + "/G1woord1.dat"), QByteArray("banaan\r\nolifant\r\n"));
}

void EditorWindowTest::caseAndQuotesAsTheGameReads() {
    EditorFixture f;
    QVERIFY(f.window->KiesLijst("G3woord1.dat"));
    f.type("ijs en zon\nolifant");
    QTest::mouseClick(f.window->cmdBewaren, Qt::LeftButton);
    QCOMPARE(fileBytes(f.ownList("G3woord1.dat")), QByteArray("IJS EN ZON\r\nOLIFANT\r\n"));

    QVERIFY(f.window->KiesLijst("G5woord1.dat"));
    f.type("Oost west, thuis best\n");
    QTest::mouseClick(f.window->cmdBewaren, Qt::LeftButton);
    QCOMPARE(fileBytes(f.ownList("G5woord1.dat")), QByteArray("\"oost west, thuis best\"\r\n"));
}

void EditorWindowTest::nothingGoodNothingSaved() {
    EditorFixture f;
    f.type("kat");
    QTest::mouseClick(f.window->cmdBewaren, Qt::LeftButton);
    QVERIFY(!QFile::exists(f.ownList("G1woord1.dat")));
    QCOMPARE(f.window->lblMelding->text(),
             QString("Er staat geen goed woord in de lijst: er is niets bewaard."));
}

void EditorWindowTest::supplyingBackAsksFirst() {
    EditorFixture f;
    QVERIFY(!f.window->cmdTerugzetten->isEnabled());
    f.type("tractor");
    QTest::mouseClick(f.window->cmdBewaren, Qt::LeftButton);
    QVERIFY(f.window->cmdTerugzetten->isEnabled());

    f.dialogs.answers = {ui::vbNo};
    QTest::mouseClick(f.window->cmdTerugzetten, Qt::LeftButton);
    QVERIFY(QFile::exists(f.ownList("G1woord1.dat")));
    f.dialogs.answers = {ui::vbYes};
    QTest::mouseClick(f.window->cmdTerugzetten, Qt::LeftButton);
    QVERIFY(!QFile::exists(f.ownList("G1woord1.dat")));
    QCOMPARE(f.dialogs.boxes.size(), 2);
    QCOMPARE(f.dialogs.boxes[0].buttons, ui::MsgButtons::YesNo);
    QVERIFY(f.window->txtWoorden->toPlainText().isEmpty());
    QVERIFY(f.window->lblBestand->text().contains("gewone lijst"));
    QCOMPARE(f.window->lblMelding->text(), QString("De gewone lijst is teruggezet."));
}

void EditorWindowTest::importAddsTheLinesOfATextFile() {
    EditorFixture f;
    f.type("tractor");
    const QString utf8 = f.own.path() + "/woorden.txt";
    QFile file(utf8);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        "\xEF\xBB\xBF"
        "bloemen\r\nkip\r\n");
    file.close();
    QVERIFY(f.window->Importeer(utf8));
    QCOMPARE(f.window->txtWoorden->toPlainText(), QString("tractor\nbloemen\nkip"));
    QCOMPARE(f.window->lblAantal->text(), QString("Goede woorden: 2"));
    // Not UTF-8: read as Windows-1252.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("caf\xe9tje\n");
    file.close();
    QVERIFY(f.window->Importeer(utf8));
    QCOMPARE(f.window->uitslagen().last().woord, QString("caf\u00e9tje"));
    QVERIFY(!f.window->Importeer(f.own.path() + "/ontbreekt.txt"));
}

void EditorWindowTest::unsavedWordsAreNotDroppedUnasked() {
    EditorFixture f;
    f.type("tractor");
    f.dialogs.answers = {ui::vbNo};
    QVERIFY(!f.window->KiesLijst("G7woord1.dat"));
    QCOMPARE(f.window->lijst()->file, QString("G1woord1.dat"));
    QCOMPARE(f.window->txtWoorden->toPlainText(), QString("tractor"));
    f.dialogs.answers = {ui::vbYes};
    QVERIFY(f.window->KiesLijst("G7woord1.dat"));
    QCOMPARE(f.dialogs.boxes.size(), 2);
    QVERIFY(f.window->lblRegel->text().startsWith("Spel 7, niveau 1"));
}

void EditorWindowTest::ownListShownWhenChosen() {
    EditorFixture f;
    QDir().mkpath(f.own.path() + "/Data");
    QFile file(f.ownList("G5woord2.dat"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("\"de appel valt niet ver van de boom, zegt men\"\r\n");
    file.close();
    QVERIFY(f.window->KiesLijst("G5woord2.dat"));
    QCOMPARE(f.window->txtWoorden->toPlainText(),
             QString("de appel valt niet ver van de boom, zegt men"));
    QCOMPARE(f.window->lblAantal->text(), QString("Goede woorden: 1"));
    QVERIFY(f.dialogs.boxes.isEmpty());
}

void EditorWindowTest::dictionaryArrivingLaterWarns() {
    EditorFixture f;
    f.type("tractor\nxyzxyzx");
    QCOMPARE(f.reasons(), QStringList({"", ""}));
    f.window->ZetWoordenboek([](const QString& w) { return w == "tractor"; });
    QCOMPARE(f.reasons(), QStringList({"", "staat niet in het woordenboek"}));
    // A warning keeps the word.
    QCOMPARE(f.window->lblAantal->text(), QString("Goede woorden: 2"));
}

QTEST_MAIN(EditorWindowTest)
#include "tst_editor_window.moc"
