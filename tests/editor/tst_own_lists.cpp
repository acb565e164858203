// A parent's own list in the current directory's Data folder wins over the supplied one while it
// holds a word the game can play.

#include <QtTest>

#include "../game1/Game1Fixture.h"
#include "Fakes.h"
#include "games/common/EigenLijst.h"
#include "media/Paths.h"

namespace {

// Started from the program folder: both folders are one.
class OneFolder : public media::Paths {
public:
    QString programFolder() const override { return dir.path(); }
    QString currentDirectory() const override { return dir.path(); }
    QTemporaryDir dir;
};

}  // namespace

class OwnListsTest : public QObject {
    Q_OBJECT

private slots:
    void ownFolderFirst_data();
    void ownFolderFirst();
    void oneFolderReadsAsItStands();
    void gamePlaysTheOwnWord();
    void gameFallsBackAndSaysSoOnce();
};

void OwnListsTest::ownFolderFirst_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<std::optional<QByteArray>>("own");
    QTest::addColumn<bool>("ownPlayed");
    QTest::addColumn<bool>("setAside");
    using Own = std::optional<QByteArray>;
    QTest::newRow("no own list") << "G1woord1.dat" << Own() << false << false;
    QTest::newRow("own list") << "G1woord1.dat" << Own("tractor\r\n") << true << false;
    QTest::newRow("one good word among broken ones")
        << "G1woord1.dat" << Own("kat\r\nTRACTOR\r\nbloemen\r\n") << true << false;
    QTest::newRow("only broken words")
        << "G1woord1.dat" << Own("kat\r\nt-shirt\r\n") << false << true;
    QTest::newRow("empty") << "G7woord2.dat" << Own("") << false << true;
    QTest::newRow("blank lines") << "G7woord2.dat" << Own("\r\n  \r\n") << false << true;
    QTest::newRow("game 7 reads lines") << "G7woord2.dat" << Own("aardappel\r\n") << true << false;
    QTest::newRow("proverb with comma")
        << "G5woord1.dat" << Own("\"oost west, thuis best\"\r\n") << true << false;
    QTest::newRow("a list no rule names") << "Onbekend.dat" << Own("iets\r\n") << true << false;
}

void OwnListsTest::ownFolderFirst() {
    QFETCH(QString, name);
    QFETCH(std::optional<QByteArray>, own);
    QFETCH(bool, ownPlayed);
    QFETCH(bool, setAside);
    fakes::TempPaths paths;
    const QString supplied = paths.writeProgramFile("Data/" + name, "tractor\r\n");
    QString ownPath;
    if (own) ownPath = paths.writeCurrentFile("Data/" + name, *own);
    const games::GekozenLijst chosen = games::kiesLijst(paths, name);
    QCOMPARE(chosen.pad, ownPlayed ? ownPath : supplied);
    QCOMPARE(chosen.eigenZonderWoorden, setAside);
    // The supplied list is never touched.
    QFile file(supplied);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("tractor\r\n"));
}

void OwnListsTest::oneFolderReadsAsItStands() {
    OneFolder paths;
    QDir(paths.dir.path()).mkpath("Data");
    QFile file(paths.dir.path() + "/Data/G1woord1.dat");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("kat\r\n");
    file.close();
    const games::GekozenLijst chosen = games::kiesLijst(paths, "G1woord1.dat");
    QCOMPARE(chosen.pad, media::dataPath(paths, "G1woord1.dat"));
    QVERIFY(!chosen.eigenZonderWoorden);
}

void OwnListsTest::gamePlaysTheOwnWord() {
    game1test::Game1Fixture f;
    f.fx.paths.writeCurrentFile("Data/G1woord1.dat", "tractor\r\n");
    auto& s = f.open({0.3});
    QCOMPARE(s.woord(), QString("tractor"));
    QVERIFY(f.fx.dialogs.boxes.isEmpty());
}

void OwnListsTest::gameFallsBackAndSaysSoOnce() {
    game1test::Game1Fixture f;
    f.fx.paths.writeCurrentFile("Data/G1woord1.dat", "kat\r\n");
    auto& s = f.open({game1test::drawFor("banaan"), game1test::drawFor("olifant")});
    QCOMPARE(s.woord(), QString("banaan"));
    s.mnuStart_Click();
    QCOMPARE(s.woord(), QString("olifant"));
    QCOMPARE(f.fx.dialogs.boxes.size(), 1);
    QCOMPARE(f.fx.dialogs.boxes[0].text,
             QString("In je eigen woordenlijst 'Data/G1woord1.dat' staat geen woord dat dit spel "
                     "kan spelen.\r\nHet spel speelt met de gewone lijst."));
}

QTEST_MAIN(OwnListsTest)
#include "tst_own_lists.moc"
