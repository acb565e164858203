// The editor's window on a 1024×768 screen: typing, the reasons beside the lines, saving,
// importing, putting the supplied list back, and what keeps a teacher's words safe.

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTreeWidget>
#include <QtTest>

#include "Fakes.h"
#include "editor/FocusRand.h"
#include "editor/WoordenVak.h"
#include "editor/frmWoorden.h"
#include "ui/QtDialogs.h"

namespace {

// Returns "<geen>" when the file cannot be opened, so a missing file never compares equal to
// expected contents, not even empty ones.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<geen>");
}

// Creates missing parent folders and replaces any existing file; the test fails if the file cannot
// be opened.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Members are destroyed in reverse order, so the window goes first, before the dialogs it was
// given and before the temporary folders are removed.
struct EditorFixture {
    QTemporaryDir own;
    QTemporaryDir supplied;
    fakes::FakeDialogs dialogs;
    std::unique_ptr<editor::frmWoorden> window;

    // The supplied game 1 list is written before the window opens, so the window starts on it and
    // shows "gewone lijst (2 woorden)"; a given real Dialogs replaces the fake one.
    explicit EditorFixture(ui::Dialogs* realDialogs = nullptr) {
        writeFile(supplied.path() + "/G1woord1.dat", "banaan\r\nolifant\r\n");
        window = open(realDialogs ? *realDialogs : dialogs);
    }
    // A second window on the same folders, as when the editor is started twice.
    std::unique_ptr<editor::frmWoorden> open(ui::Dialogs& with) const {
        // The own lists live in a Data subfolder of `own`, which is what ownList builds on.
        auto w = std::make_unique<editor::frmWoorden>(with, own.path() + "/Data", supplied.path());
        w->show();
        return w;
    }
    QString ownList(const QString& name) const { return own.path() + "/Data/" + name; }
    // Types line by line, as a teacher would, Enter between the lines.
    void type(const QString& text, editor::frmWoorden* in = nullptr) {
        QPlainTextEdit* box = (in ? in : window.get())->txtWoorden;
        box->setFocus();
        // Typing always appends after what the box already holds.
        box->moveCursor(QTextCursor::End);
        const QStringList lines = text.split('\n');
        // Return goes only between lines, so text ending in "\n" yields a last empty piece and
        // ends with a final Return.
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0) QTest::keyClick(box, Qt::Key_Return);
            QTest::keyClicks(box, lines[i]);
        }
    }
    // One entry per checked line, in box order; a good or empty line gives an empty string.
    QStringList reasons() {
        QStringList all;
        for (int i = 0; i < window->uitslagen().size(); ++i) all << window->reden(i);
        return all;
    }
    void save() { QTest::mouseClick(window->cmdBewaren, Qt::LeftButton); }
    // Focus, Tab and shortcut tests need the window active, not only shown.
    bool activate() {
        QApplication::setActiveWindow(window.get());
        return QTest::qWaitForWindowActive(window.get());
    }
};

// Presses Return on the next real message box, once it is open.
void returnOnNextBox() {
    // The zero-delay timer fires inside the event loop the modal box runs, so the box is open by
    // then; with no modal widget nothing is pressed.
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            QTest::keyClick(box, Qt::Key_Return);
    });
}

}  // namespace

class EditorWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void typedLinesCheckedAndGoodOnesSaved();
    void caseAndQuotesAsTheGameReads();
    void nothingGoodNothingSaved();
    void supplyingBackAsksFirst();
    void beginWithTheSuppliedList();
    void importAddsTheLinesOfATextFile();
    void ownListShownWhenChosen();
    void dictionaryArrivingLaterWarns();
    void missingDictionarySaidOnceInTheWindow();
    void reasonsSayWhatToType();
    void treeSaysWhereEachListIsPlayed();
    void panesNamedForAScreenReader();

    void keyboardAlone();
    void fitsTheScreenAndRemembersItsSize();
    void buttonsStayPutWhateverTheLabelsSay();
    void returnOnAQuestionKeepsTheWords();
    void unsavedWordsAreNotDroppedUnasked();
    void treeFollowsTheBoxAfterNee();
    void refusedLinesStayAndLeavingAsks();
    void messageGoesWithTheNextEdit();
    void anotherEditorsWordsAreNotReplacedUnasked();
    void tooMuchInputIsCutBeforeChecking();
    void exportAndImportAllLists();

private:
    // Lives for the whole run, so a window size stored by one fixture is still there for the next
    // in fitsTheScreenAndRemembersItsSize.
    QTemporaryDir config_;
};

// Set before any window exists, so no stored size from outside the test is read or overwritten.
void EditorWindowTest::initTestCase() {
    // The remembered window size goes to a folder of this test's own.
    qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    // Layout and fitting checks below assume this screen, which main sets up.
    QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1024, 768));
}

void EditorWindowTest::typedLinesCheckedAndGoodOnesSaved() {
    EditorFixture f;
    QCOMPARE(f.window->lijst()->file, QString("G1woord1.dat"));
    QVERIFY2(f.window->lblBestand->text().contains("gewone lijst (2 woorden)"),
             qPrintable(f.window->lblBestand->text()));
    // For game 1, "appel" has 5 letters, "Tractor" repeats "tractor" regardless of case, the empty
    // line has no reason and "t-shirt" breaks two rules; that leaves 2 good words, tractor and
    // bloemen.
    f.type("tractor\nappel\nTractor\n\nt-shirt\nbloemen");
    QCOMPARE(f.reasons(),
             QStringList({"", "7 letters nodig (dit woord heeft er 5)", "staat er al in", "",
                          "7 letters nodig (dit woord heeft er 6); alleen letters a "
                          "tot z",
                          ""}));
    QCOMPARE(f.window->lblAantal->text(), QString("Goede woorden: 2"));
    f.save();
    QCOMPARE(fileBytes(f.ownList("G1woord1.dat")), QByteArray("tractor\r\nbloemen\r\n"));
    // The 3 problem lines are appel, Tractor and t-shirt; the empty line is not counted among
    // them.
    QCOMPARE(f.window->lblMelding->text(),
             QString("Bewaard: 2 woorden. 3 regels met een probleem zijn niet bewaard en blijven "
                     "rood in het vak."));
    QVERIFY(f.window->lblBestand->text().contains("je eigen lijst"));
    QVERIFY(f.dialogs.boxes.isEmpty());
    // The supplied list stays as it was.
    QCOMPARE(fileBytes(f.supplied.path() + "/G1woord1.dat"), QByteArray("banaan\r\nolifant\r\n"));
}

// Game 3 lists are saved in capitals and game 5 lists in lower case between double quotes, each
// line ending in CRLF.
void EditorWindowTest::caseAndQuotesAsTheGameReads() {
    EditorFixture f;
    QVERIFY(f.window->KiesLijst("G3woord1.dat"));
    f.type("ijs en zon\nolifant");
    f.save();
    QCOMPARE(fileBytes(f.ownList("G3woord1.dat")), QByteArray("IJS EN ZON\r\nOLIFANT\r\n"));

    QVERIFY(f.window->KiesLijst("G5woord1.dat"));
    f.type("Oost west, thuis best\n");
    f.save();
    QCOMPARE(fileBytes(f.ownList("G5woord1.dat")), QByteArray("\"oost west, thuis best\"\r\n"));
}

// With no good word no file is created at all, so an existing supplied list is not hidden by an
// empty own one.
void EditorWindowTest::nothingGoodNothingSaved() {
    EditorFixture f;
    f.type("kat");
    f.save();
    QVERIFY(!QFile::exists(f.ownList("G1woord1.dat")));
    QCOMPARE(f.window->lblMelding->text(),
             QString("Er staat geen goed woord in de lijst: er is niets bewaard."));
}

void EditorWindowTest::supplyingBackAsksFirst() {
    EditorFixture f;
    // Putting the supplied list back only makes sense once an own list exists.
    QVERIFY(!f.window->cmdTerugzetten->isEnabled());
    f.type("tractor");
    f.save();
    QVERIFY(f.window->cmdTerugzetten->isEnabled());

    f.dialogs.answers = {ui::vbNo};
    QTest::mouseClick(f.window->cmdTerugzetten, Qt::LeftButton);
    QVERIFY(QFile::exists(f.ownList("G1woord1.dat")));
    f.dialogs.answers = {ui::vbYes};
    QTest::mouseClick(f.window->cmdTerugzetten, Qt::LeftButton);
    QVERIFY(!QFile::exists(f.ownList("G1woord1.dat")));
    // Both clicks asked; "Nee" left the own file and "Ja" removed it and emptied the box.
    QCOMPARE(f.dialogs.boxes.size(), 2);
    QVERIFY(f.window->txtWoorden->toPlainText().isEmpty());
    QVERIFY(f.window->lblBestand->text().contains("gewone lijst"));
    QCOMPARE(f.window->lblMelding->text(), QString("De gewone lijst is teruggezet."));
}

void EditorWindowTest::beginWithTheSuppliedList() {
    EditorFixture f;
    QTest::mouseClick(f.window->cmdGewoon, Qt::LeftButton);
    // The supplied words are loaded without a question because the box held nothing.
    QCOMPARE(f.window->txtWoorden->toPlainText(), QString("banaan\nolifant"));
    QVERIFY(f.dialogs.boxes.isEmpty());  // nothing to lose yet
    f.type("\ntractor");
    f.save();
    // "banaan" has 6 letters, one short for game 1, so of banaan, olifant, tractor only the last
    // two are saved.
    QCOMPARE(fileBytes(f.ownList("G1woord1.dat")), QByteArray("olifant\r\ntractor\r\n"));
    // Over words already in the box only after a question, which keeps them by default.
    f.dialogs.answers = {ui::vbNo};
    QTest::mouseClick(f.window->cmdGewoon, Qt::LeftButton);
    QCOMPARE(f.dialogs.boxes.size(), 1);
    QVERIFY(f.window->txtWoorden->toPlainText().endsWith("tractor"));
    // A list whose supplied file is missing has nothing to begin with.
    QVERIFY(f.window->KiesLijst("G7woord1.dat"));
    QVERIFY(!f.window->cmdGewoon->isEnabled());
}

void EditorWindowTest::importAddsTheLinesOfATextFile() {
    EditorFixture f;
    f.type("tractor");
    const QString utf8 = f.own.path() + "/woorden.txt";
    writeFile(utf8,
              "\xEF\xBB\xBF"
              "bloemen\r\nkip\r\n");
    QVERIFY(f.window->Importeer(utf8));
    // Imported lines are appended after the box's own line and the byte-order mark is dropped;
    // "kip" is too short, leaving 2 good words.
    QCOMPARE(f.window->txtWoorden->toPlainText(), QString("tractor\nbloemen\nkip"));
    QCOMPARE(f.window->lblAantal->text(), QString("Goede woorden: 2"));
    QCOMPARE(f.window->lblMelding->text(), QString("2 regels ingelezen uit woorden.txt."));
    // Not UTF-8: read as Windows-1252.
    writeFile(utf8, "caf\xe9tje\n");
    QVERIFY(f.window->Importeer(utf8));
    QCOMPARE(f.window->uitslagen().last().woord, QString("caf\u00e9tje"));
    // A missing file and a folder are both refused.
    QVERIFY(!f.window->Importeer(f.own.path() + "/ontbreekt.txt"));
    QVERIFY(!f.window->Importeer(f.own.path()));  // a folder
}

void EditorWindowTest::ownListShownWhenChosen() {
    EditorFixture f;
    writeFile(f.ownList("G5woord2.dat"), "\"de appel valt niet ver van de boom, zegt men\"\r\n");
    QVERIFY(f.window->KiesLijst("G5woord2.dat"));
    // The game 5 quotes saved around the sentence are removed when the list is shown.
    QCOMPARE(f.window->txtWoorden->toPlainText(),
             QString("de appel valt niet ver van de boom, zegt men"));
    QCOMPARE(f.window->lblAantal->text(), QString("Goede woorden: 1"));
    QVERIFY(f.dialogs.boxes.isEmpty());
}

void EditorWindowTest::dictionaryArrivingLaterWarns() {
    EditorFixture f;
    f.type("tractor\nxyzxyzx");
    // Without a dictionary no word gets a spelling warning.
    QCOMPARE(f.reasons(), QStringList({"", ""}));
    f.window->ZetWoordenboek([](const QString& w) { return w == "tractor"; });
    // Setting a dictionary rechecks the lines already in the box.
    QCOMPARE(f.reasons(), QStringList({"", "staat niet in het woordenboek"}));
    // A warning keeps the word.
    QCOMPARE(f.window->lblAantal->text(), QString("Goede woorden: 2"));
    // The missing-dictionary notice stays hidden once a dictionary is present.
    QVERIFY(f.window->lblWoordenboek->isHidden());
}

void EditorWindowTest::missingDictionarySaidOnceInTheWindow() {
    EditorFixture f;
    f.type("qqqqqqq");
    // An empty function counts as a missing dictionary.
    f.window->ZetWoordenboek({});
    QVERIFY(f.window->lblWoordenboek->isVisible());
    QCOMPARE(f.window->lblWoordenboek->text(),
             QString("De woordenlijst van het woordenboek ontbreekt: woorden worden niet op "
                     "spelling gecontroleerd."));
    QVERIFY(f.dialogs.boxes.isEmpty());  // said in the window, not in a box per word
    // The notice stays after switching lists instead of being shown again per list.
    QVERIFY(f.window->KiesLijst("G7woord1.dat"));
    QVERIFY(f.window->lblWoordenboek->isVisible());
}

// Tab leaves the word box, mnemonics and Ctrl+S save, and the focused button shows it.
// The one-character ij typed, a tab pasted, a hyphen: each told in words to act on.
void EditorWindowTest::reasonsSayWhatToType() {
    EditorFixture f;
    QPlainTextEdit* box = f.window->txtWoorden;
    f.type("zee-egel\n");
    // The one-character ij, as a keyboard layout that has it types it.
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(QChar(0x0133)), Qt::NoModifier);
    QTest::keyClicks(box, "sbeer");
    QTest::keyClick(box, Qt::Key_Return);
    // Inserted as text because the Tab key moves focus out of the box, as keyboardAlone shows.
    box->insertPlainText("trac\ttor");
    QCOMPARE(f.reasons(), QStringList({"alleen letters a tot z",
                                       "ĳ als één teken vindt het spel niet: typ een i en een j",
                                       "een tab hoort niet in een woord: haal hem weg"}));
}

void EditorWindowTest::treeSaysWhereEachListIsPlayed() {
    EditorFixture f;
    // Finds the tree item whose file name is stored under UserRole in column 0 and returns its
    // column 1 text, or "<geen>".
    const auto where = [&](const QString& file) {
        for (QTreeWidgetItem* item :
             f.window->lstLijsten->findItems("*", Qt::MatchWildcard | Qt::MatchRecursive)) {
            if (item->data(0, Qt::UserRole).toString() == file) return item->text(1);
        }
        return QString("<geen>");
    };
    QCOMPARE(where("G2woord3.dat"), QString("niveau 1 en 2: 1 van 8"));
    QCOMPARE(where("G2woord2.dat"), QString("niveau 3 en 4: 1 van 16"));
    QCOMPARE(where("G7woord3.dat"), QString("niveau 3"));
    QVERIFY(f.window->KiesLijst("G2woord3.dat"));
    QVERIFY2(f.window->lblRegel->text().contains("op niveau 1 en 2 (Gemakkelijk, Iets moeilijker) "
                                                 "voor elk woord een van 8 categorieën"),
             qPrintable(f.window->lblRegel->text()));
}

// The reasons beside the words have no caption on screen: a screen reader still says what it is.
void EditorWindowTest::panesNamedForAScreenReader() {
    EditorFixture f;
    // Returns the name a screen reader would say, or "<geen>" if the widget has no accessible
    // interface.
    const auto name = [](QWidget* w) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        return a ? a->text(QAccessible::Name) : QString("<geen>");
    };
    QCOMPARE(name(f.window->lstLijsten), QString("Woordenlijsten"));
    QCOMPARE(name(f.window->txtWoorden), QString("Woorden, één per regel"));
    QCOMPARE(name(f.window->txtProblemen), QString("Wat er mis is met elke regel"));
}

void EditorWindowTest::keyboardAlone() {
    EditorFixture f;
    QVERIFY(f.activate());
    f.type("tractor");
    // Tab leaves the box and adds no tab character.
    QTest::keyClick(f.window->txtWoorden, Qt::Key_Tab);
    QCOMPARE(f.window->txtWoorden->toPlainText(), QString("tractor"));
    QCOMPARE(QApplication::focusWidget(), f.window->cmdGewoon);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), f.window->txtWoorden);

    QTest::keyClick(f.window->txtWoorden, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(fileBytes(f.ownList("G1woord1.dat")), QByteArray("tractor\r\n"));
    f.type("\nbloemen");
    // The result is awaited with QTRY because the button is shown pressed first and clicks only on
    // release.
    QTest::keyClick(f.window->txtWoorden, Qt::Key_B, Qt::AltModifier);
    // A mnemonic presses its button visibly, and clicks when it comes up.
    QTRY_COMPARE(fileBytes(f.ownList("G1woord1.dat")), QByteArray("tractor\r\nbloemen\r\n"));
    // The mnemonic must not have typed a "b" into the box.
    QVERIFY(!f.window->txtWoorden->toPlainText().contains("b\n") &&
            f.window->txtWoorden->toPlainText().endsWith("bloemen"));

    // Every button has a key of its own.
    QSet<QChar> keys;
    for (QPushButton* button : f.window->findChildren<QPushButton*>()) {
        const qsizetype amp = button->text().indexOf('&');
        QVERIFY2(amp >= 0, qPrintable(button->text()));
        // Takes the character after '&', in lower case, so "&B" and "&b" count as the same key.
        keys.insert(button->text().at(amp + 1).toLower());
    }
    // The set drops duplicates, so equal sizes mean no two buttons share a mnemonic.
    QCOMPARE(keys.size(), f.window->findChildren<QPushButton*>().size());

    // The ring: a solid line in its own colour on the focused button only.
    const auto ringPixels = [](QPushButton* button) {
        const QImage image = button->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == editor::FocusRand::kKleur;
        return count;
    };
    f.window->cmdBewaren->setFocus();
    QVERIFY(f.window->cmdBewaren->hasFocus());
    QVERIFY(ringPixels(f.window->cmdBewaren) > f.window->cmdBewaren->width());
    QCOMPARE(ringPixels(f.window->cmdTerugzetten), 0);
}

void EditorWindowTest::fitsTheScreenAndRemembersItsSize() {
    // The usable area excludes panels, so the window must fit within it, not only within 1024×768.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    {
        EditorFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        QVERIFY2(screen.contains(f.window->geometry()),
                 qPrintable(QString("%1×%2").arg(f.window->width()).arg(f.window->height())));
        // Every button whole, its text uncut, within the window.
        for (QPushButton* button : f.window->findChildren<QPushButton*>()) {
            const QRect inWindow(button->mapTo(f.window.get(), QPoint()), button->size());
            QVERIFY2(f.window->rect().contains(inWindow), qPrintable(button->text()));
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
        }
        // Closing stores this size, and the next fixture opens at 900×600.
        f.window->resize(900, 600);
        QVERIFY(f.window->close());
    }
    {
        EditorFixture f;
        QCOMPARE(f.window->size(), QSize(900, 600));
        // A size larger than the screen is stored but not reused as it is: the third window still
        // fits the screen.
        f.window->resize(3000, 2000);  // a larger screen, once
        QVERIFY(f.window->close());
    }
    EditorFixture f;
    QVERIFY(screen.contains(f.window->geometry()));
}

void EditorWindowTest::buttonsStayPutWhateverTheLabelsSay() {
    EditorFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    const QRect before = f.window->cmdBewaren->geometry();
    const QRect boxBefore = f.window->txtWoorden->geometry();
    f.type("tractor\nzee-egel met een lange naam die niet past");
    f.save();
    // A message of 30 repetitions must not push the buttons or the word box.
    f.window->lblMelding->setText(QString("een lange melding ").repeated(30));
    QCoreApplication::processEvents();
    QCOMPARE(f.window->cmdBewaren->geometry(), before);
    QCOMPARE(f.window->txtWoorden->geometry().top(), boxBefore.top());
    // The reason cut short beside its line is whole below the box for the line with the cursor.
    QVERIFY(f.window->lblReden->text().startsWith("Regel 2: "));
    QCOMPARE(f.window->lblReden->text().mid(9), f.window->reden(1));
}

// The real box: Return on a question that would throw work away answers "Nee".
void EditorWindowTest::returnOnAQuestionKeepsTheWords() {
    // Return in these real boxes answers "Nee", the default for questions that would throw work
    // away.
    ui::QtDialogs real(ui::QtDialogs::YesNoDefault::No);
    EditorFixture f(&real);
    f.type("tractor");
    returnOnNextBox();
    // Closing with unsaved words asks first, and the default answer keeps the window open.
    QVERIFY(!f.window->close());
    QVERIFY(f.window->isVisible());
    QCOMPARE(f.window->txtWoorden->toPlainText(), QString("tractor"));
    // The games' own Ja/Nee boxes keep "Ja" as the default.
    ui::QtDialogs games;
    returnOnNextBox();
    QCOMPARE(games.msgBox("Nog een keer?", ui::MsgButtons::YesNo), int(ui::vbYes));
}

void EditorWindowTest::unsavedWordsAreNotDroppedUnasked() {
    EditorFixture f;
    f.type("tractor");
    f.dialogs.answers = {ui::vbNo};
    // KiesLijst returns false when the question is answered "Nee", and the box and list stay as
    // they were.
    QVERIFY(!f.window->KiesLijst("G7woord1.dat"));
    QCOMPARE(f.window->lijst()->file, QString("G1woord1.dat"));
    QCOMPARE(f.window->txtWoorden->toPlainText(), QString("tractor"));
    QCOMPARE(f.dialogs.boxes[0].text,
             QString("De woorden van deze lijst zijn nog niet bewaard.\r\nWil je ze weggooien?"));
    f.dialogs.answers = {ui::vbYes};
    QVERIFY(f.window->KiesLijst("G7woord1.dat"));
    QCOMPARE(f.dialogs.boxes.size(), 2);
    // After "Ja" the unsaved words are gone and the rule line describes game 7.
    QVERIFY(f.window->lblRegel->text().startsWith("Spel 7, niveau 1"));
}

// "Nee" after a click on another list: the tree shows the list the box still holds.
void EditorWindowTest::treeFollowsTheBoxAfterNee() {
    EditorFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    f.type("tractor");
    QTreeWidget* tree = f.window->lstLijsten;
    // The last item in the tree is used as another list and checked not to be the one in the box.
    QTreeWidgetItem* other = tree->findItems("*", Qt::MatchWildcard | Qt::MatchRecursive).last();
    QVERIFY(other->data(0, Qt::UserRole).toString() != "G1woord1.dat");
    tree->scrollToItem(other);
    f.dialogs.answers = {ui::vbNo};
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(other).center());
    QCoreApplication::processEvents();
    QCOMPARE(f.dialogs.boxes.size(), 1);
    QCOMPARE(f.window->lijst()->file, QString("G1woord1.dat"));
    QCOMPARE(tree->currentItem()->data(0, Qt::UserRole).toString(), QString("G1woord1.dat"));
    // The tree's current item and selection both go back to the list the box still holds.
    QCOMPARE(tree->selectedItems(), QList<QTreeWidgetItem*>{tree->currentItem()});
}

void EditorWindowTest::refusedLinesStayAndLeavingAsks() {
    EditorFixture f;
    f.type("tractor\nkat\nbloemen");
    f.save();
    QCOMPARE(fileBytes(f.ownList("G1woord1.dat")), QByteArray("tractor\r\nbloemen\r\n"));
    // Refused lines stay in the box after saving so they can still be corrected.
    QCOMPARE(f.window->txtWoorden->toPlainText(), QString("tractor\nkat\nbloemen"));
    QVERIFY(!f.window->reden(1).isEmpty());
    f.dialogs.answers = {ui::vbNo};
    QVERIFY(!f.window->KiesLijst("G7woord1.dat"));
    QCOMPARE(f.dialogs.boxes.size(), 1);
    QCOMPARE(f.dialogs.boxes[0].text,
             QString("Er staat nog 1 regel met een probleem in het vak; die is niet bewaard, want "
                     "het spel kan hem niet spelen.\r\nWil je hem weggooien?"));
    QCOMPARE(f.window->txtWoorden->toPlainText(), QString("tractor\nkat\nbloemen"));
    // Once removed and saved, nothing is left to lose.
    QTextCursor cursor(f.window->txtWoorden->document()->findBlockByNumber(1));
    cursor.select(QTextCursor::BlockUnderCursor);
    cursor.removeSelectedText();
    f.save();
    QVERIFY(f.window->KiesLijst("G7woord1.dat"));
    // Once the refused line is gone and saved, switching asks nothing and the count of boxes stays
    // at 1.
    QCOMPARE(f.dialogs.boxes.size(), 1);
}

void EditorWindowTest::messageGoesWithTheNextEdit() {
    EditorFixture f;
    f.type("tractor");
    f.save();
    QCOMPARE(f.window->lblMelding->text(), QString("Bewaard: 1 woord."));
    f.type("\nbloemen");
    // Any edit after saving clears the message.
    QCOMPARE(f.window->lblMelding->text(), QString());
}

// A saves, B saves, A saves again: nobody's words are replaced without a question.
void EditorWindowTest::anotherEditorsWordsAreNotReplacedUnasked() {
    EditorFixture f;
    fakes::FakeDialogs dialogsB;
    // A second window on the same folders, answering from its own fake dialogs.
    auto b = f.open(dialogsB);
    f.type("tractor");
    f.save();
    f.type("bloemen", b.get());
    dialogsB.answers = {ui::vbNo};
    // B loaded before A saved, so B is asked before replacing A's file, and "Nee" keeps A's words.
    QTest::mouseClick(b->cmdBewaren, Qt::LeftButton);
    QCOMPARE(dialogsB.boxes.size(), 1);
    QCOMPARE(fileBytes(f.ownList("G1woord1.dat")), QByteArray("tractor\r\n"));
    QVERIFY(b->lblMelding->text().startsWith("Niet bewaard"));
    QCOMPARE(b->txtWoorden->toPlainText(), QString("bloemen"));

    dialogsB.answers = {ui::vbYes};
    QTest::mouseClick(b->cmdBewaren, Qt::LeftButton);
    QCOMPARE(fileBytes(f.ownList("G1woord1.dat")), QByteArray("bloemen\r\n"));
    // A, still showing its own words, is asked in turn.
    f.type("\nolifant");
    f.dialogs.answers = {ui::vbNo};
    // A's words on disk are now B's, so A is asked in turn and "Nee" keeps "bloemen".
    f.save();
    QCOMPARE(f.dialogs.boxes.size(), 1);
    QCOMPARE(fileBytes(f.ownList("G1woord1.dat")), QByteArray("bloemen\r\n"));
    // Its own saves in a row ask nothing.
    QTest::mouseClick(b->cmdBewaren, Qt::LeftButton);
    QCOMPARE(dialogsB.boxes.size(), 2);
}

void EditorWindowTest::tooMuchInputIsCutBeforeChecking() {
    EditorFixture f;
    QStringList many;
    for (int i = 0; i < 25000; ++i) many << QString("woord%1").arg(i);
    QGuiApplication::clipboard()->setText(many.join('\n'));
    f.window->txtWoorden->setFocus();
    QTest::keyClick(f.window->txtWoorden, Qt::Key_V, Qt::ControlModifier);
    // 25000 pasted lines are cut to 20000, and the check runs on those 20000 only.
    QCOMPARE(f.window->txtWoorden->blockCount(), 20000);
    QVERIFY(f.window->lblMelding->text().startsWith("Er was te veel tekst"));
    QCOMPARE(f.window->uitslagen().size(), 20000);

    // A file of several megabytes is read only as far as the editor takes in.
    EditorFixture g;
    const QString big = g.own.path() + "/groot.txt";
    // 500000 lines of 11 bytes, about 5.5 MB, are cut to the same 20000 lines.
    writeFile(big, QByteArray("appelmoes\r\n").repeated(500000));
    QVERIFY(g.window->Importeer(big));
    QCOMPARE(g.window->txtWoorden->blockCount(), 20000);
    QVERIFY(g.window->lblMelding->text().contains("Er was te veel tekst"));
}

void EditorWindowTest::exportAndImportAllLists() {
    EditorFixture f;
    f.type("tractor");
    f.save();
    QVERIFY(f.window->KiesLijst("G7woord2.dat"));
    f.type("olifanten\nchocolade");
    f.save();
    QTemporaryDir stick;
    QVERIFY(f.window->ExporteerNaar(stick.path()));
    const QString folder =
        stick.path() + "/Raadwoord-lijsten " + QDate::currentDate().toString(Qt::ISODate);
    // Only lists actually saved are exported, into a folder named with today's date.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList({"G1woord1.dat", "G7woord2.dat"}));

    // A colleague with a list of her own for game 1 and a list renamed by another system.
    EditorFixture colleague;
    colleague.type("olifant");
    colleague.save();
    // The file is renamed as another system might have done; import still recognises it as
    // G7woord2.dat.
    QVERIFY(QFile::rename(folder + "/G7woord2.dat", folder + "/g7WOORD2.DAT"));
    writeFile(folder + "/G6woord1.dat", "kat\r\n");  // nothing game 6 can play
    colleague.dialogs.answers = {ui::vbNo};
    // "Nee" to replacing the colleague's own game 1 list leaves it as it was and makes
    // ImporteerMap return false.
    QVERIFY(!colleague.window->ImporteerMap(folder));
    QCOMPARE(fileBytes(colleague.ownList("G1woord1.dat")), QByteArray("olifant\r\n"));
    colleague.dialogs.answers = {ui::vbYes};
    QVERIFY(colleague.window->ImporteerMap(folder));
    QCOMPARE(fileBytes(colleague.ownList("G1woord1.dat")), QByteArray("tractor\r\n"));
    QCOMPARE(fileBytes(colleague.ownList("G7woord2.dat")),
             QByteArray("olifanten\r\nchocolade\r\n"));
    // The game 6 file has no word game 6 can play, so it is not imported and the message names it.
    QVERIFY(!QFile::exists(colleague.ownList("G6woord1.dat")));
    QCOMPARE(colleague.window->txtWoorden->toPlainText(), QString("tractor"));
    QVERIFY2(colleague.window->lblMelding->text().contains("G6woord1.dat: geen woord"),
             qPrintable(colleague.window->lblMelding->text()));
}

// On a 1024×768 screen, as a small laptop or an old school monitor has.
int main(int argc, char** argv) {
    // Must be set before the QApplication is created, which is why main is written out instead of
    // using QTEST_MAIN.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SCHERM_1024);
    QApplication app(argc, argv);
    EditorWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_editor_window.moc"
