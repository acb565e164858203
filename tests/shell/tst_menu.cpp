/*
 * Tests the start menu end to end through ShellFixture, with dialogs, music and paths faked: tests
 * queue typed names and read back the recorded prompts and music calls. Most tests build their own
 * fixture and open the menu with f.menu(). cleanup() deletes leftover screens, so shownScreen()
 * and openScreens() see only the current row's windows. Most checks follow which top-level screen
 * is visible: opening a game or help hides the menu, and leaving a game through Afsluiten brings
 * it back.
 */
#include <QtTest>

#include "ShellFixture.h"
#include "app/frmEinde.h"
#include "app/frmHelp.h"
#include "games/game7/frmRaadwoord7.h"

namespace {

// The exact prompt the name dialog must receive, CRLF line breaks included.
const QString kNaamVraag =
    QStringLiteral("Tik even je naam in.\r\n\r\nNiet meer dan 15 letters invullen a.u.b.");

// Each game spaces its own title ("   RAADWOORD  2"); the words are what tell them apart.
QString gameTitle(int n) {
    // Callers compare this with simplified() titles, which trim and collapse spaces: "   RAADWOORD
    // 2" becomes "RAADWOORD 2".
    return QStringLiteral("RAADWOORD %1").arg(n);
}

// The description labels not hidden, by game number.
QList<int> descriptions(const app::frmMenu& menu) {
    QList<int> shown;
    // Labels are indexed from 1 to kGames. isHidden, not isVisible, keeps the result meaningful
    // while the menu window itself is hidden, as when menuComesBackAsItWasLeft reads it after a
    // game has opened.
    for (int n = 1; n <= app::frmMenu::kGames; ++n)
        if (!menu.lblGalgje[n]->isHidden()) shown << n;
    return shown;
}

// A fast double click: both clicks wait in the queue before the first is handled.
void doubleClick(QWidget* button) {
    // The centre in the button's own coordinates; the global point is derived from it for each
    // event.
    const QPointF at = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(at);
    // The sequence a platform delivers for a double click: press, release, then a second press
    // followed by a double-click event, then release.
    const struct {
        QEvent::Type type;
        Qt::MouseButtons held;
    } steps[] = {{QEvent::MouseButtonPress, Qt::LeftButton},
                 {QEvent::MouseButtonRelease, Qt::NoButton},
                 {QEvent::MouseButtonPress, Qt::LeftButton},
                 {QEvent::MouseButtonDblClick, Qt::LeftButton},
                 {QEvent::MouseButtonRelease, Qt::NoButton}};
    // postEvent takes ownership of each event. Posting queues all five events, and the single
    // processEvents call then delivers them in order.
    for (const auto& step : steps)
        QCoreApplication::postEvent(
            button, new QMouseEvent(step.type, at, global, Qt::LeftButton, step.held, {}));
    QCoreApplication::processEvents();
}

// The titles of the visible screens other than the menu, and the screens not yet gone.
QStringList openScreens() {
    QStringList titles;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* s = qobject_cast<ui::Screen*>(w);
        // Same filter as shownScreen(), but every match is collected, so a second screen opened by
        // a double click shows up as an extra title.
        if (s && s->isVisible() && !qobject_cast<app::frmMenu*>(w))
            titles << s->windowTitle().simplified();
    }
    return titles;
}

void leaveGame(ui::Screen* game) {
    // QVERIFY returns only from this helper; the test still records the failure and carries on
    // with its next line.
    QVERIFY(game);
    QAction* afsluiten = menuItem(game, QStringLiteral("Afsluiten"));
    QVERIFY(afsluiten);
    // Triggering the action runs its connected handler without opening the menu bar.
    afsluiten->trigger();
}

}  // namespace

// Each private slot is a test; a slot ending in _data supplies the rows for the slot of the same
// name without that suffix.
class MenuTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this after every test function and after every data row, so no screen outlives
    // the row that opened it.
    void cleanup() { ShellFixture::deleteScreens(); }
    void helpBoxCountsAtTheClick_data();
    void helpBoxCountsAtTheClick();
    void nameBeforeGames6And7_data();
    void nameBeforeGames6And7();
    void cancelAfterATypedNameGivesIemand();
    void doubleClickOpensOneScreen_data();
    void doubleClickOpensOneScreen();
    void fontsSurviveEveryRescale();
    void crossingToTheDescriptionKeepsIt();
    void descriptionsFollowThePointer();
    void menuComesBackAsItWasLeft();
    void musicStartsAtLoad_data();
    void musicStartsAtLoad();
    void tuneChoiceAlwaysLeavesMusicOn_data();
    void tuneChoiceAlwaysLeavesMusicOn();
    void help7OpensTheLevelChooser();
    void sluitenEndsThroughTheFarewell();
};

void MenuTest::helpBoxCountsAtTheClick_data() {
    QTest::addColumn<int>("game");
    // The tags run from "game 1" to "game 7", and each row carries its game number.
    for (int n = 1; n <= 7; ++n) QTest::addRow("game %d", n) << n;
}

// Ticked: help, whose "Sluiten" opens the game; back in the menu, cleared: the game itself.
void MenuTest::helpBoxCountsAtTheClick() {
    QFETCH(int, game);
    ShellFixture f;
    app::frmMenu& menu = f.menu();
    // A fresh menu starts with the help box ticked.
    QVERIFY(menu.chkHelp->isChecked());

    QTest::mouseClick(menu.Command[game], Qt::LeftButton);
    auto* help = shownScreen<app::frmHelp>();
    QVERIFY(help);
    // The help screen is numbered after the game whose button was clicked.
    QCOMPARE(help->nummer(), game);
    QVERIFY(!menu.isVisible());
    QTest::mouseClick(help->cmdSluiten, Qt::LeftButton);
    QVERIFY(!help->isVisible());
    QVERIFY(!menu.isVisible());  // a help screen leads only to its game
    // With the help hidden, the untemplated shownScreen() finds the game screen.
    QCOMPARE(shownScreen()->windowTitle().simplified(), gameTitle(game));
    leaveGame(shownScreen());
    QVERIFY(menu.isVisible());

    QTest::mouseClick(menu.chkHelp, Qt::LeftButton);
    QCOMPARE(menu.chkHelp->value(), 0);
    QTest::mouseClick(menu.Command[game], Qt::LeftButton);
    ui::Screen* screen = shownScreen();
    QVERIFY(screen && !qobject_cast<app::frmHelp*>(screen));
    QCOMPARE(screen->windowTitle().simplified(), gameTitle(game));
    QVERIFY(!menu.isVisible());
    // No names are queued, so each prompt is answered as Annuleren. Games 6 and 7 prompt at both
    // clicks, which gives two prompts; the other games never ask.
    QCOMPARE(f.fake.dialogs.inputs.size(), game >= 6 ? 2 : 0);
}

void MenuTest::nameBeforeGames6And7_data() {
    QTest::addColumn<int>("game");
    QTest::addColumn<QStringList>("typed");  // empty list: Annuleren
    QTest::addColumn<QString>("naam");
    // Each row pairs the text queued for the dialog with the name the menu must then show.
    QTest::newRow("typed") << 6 << QStringList{"Jan"} << "Jan";
    // OK on an empty field ends the same as Annuleren: the name becomes "iemand".
    QTest::newRow("OK on an empty field") << 6 << QStringList{""} << "iemand";
    QTest::newRow("Annuleren") << 7 << QStringList{} << "iemand";
    // The prompt's 15-letter limit is not applied: all 25 characters are kept.
    QTest::newRow("longer than 15 letters")
        << 6 << QStringList{"Maximiliaan Vandenbroucke"} << "Maximiliaan Vandenbroucke";
    // Leading and trailing blanks are not trimmed.
    QTest::newRow("blanks kept") << 7 << QStringList{"  Lotte "} << "  Lotte ";
    // The field takes no more than a score table shows whole.
    QTest::newRow("pasted, longer than a table shows")
        << 7 << QStringList{QString(25, 'a') + QString(35, 'b')}
        << QString(25, 'a') + QString(15, 'b');
}

void MenuTest::nameBeforeGames6And7() {
    QFETCH(int, game);
    QFETCH(QStringList, typed);
    QFETCH(QString, naam);
    ShellFixture f;
    // Queued before the click; each prompt takes the next text in order.
    for (const QString& t : typed) f.fake.dialogs.inputTexts.push_back(t);
    app::frmMenu& menu = f.menu();
    // Until a prompt is answered, the player is "ikke".
    QCOMPARE(f.shell.playerName(), QString("ikke"));

    QTest::mouseClick(menu.Command[game], Qt::LeftButton);
    // One click gives exactly one prompt, even with the help box ticked.
    QCOMPARE(f.fake.dialogs.inputs.size(), 1);
    QCOMPARE(f.fake.dialogs.inputs[0].prompt, kNaamVraag);
    QCOMPARE(f.fake.dialogs.inputs[0].title, QStringLiteral("WELKOM BIJ RAADWOORD %1").arg(game));
    QCOMPARE(menu.lblNaam->caption(), naam);
    QCOMPARE(f.shell.playerName(), naam);
    // The help box is still ticked, so the help screen opens even after Annuleren or an empty
    // field.
    QVERIFY(shownScreen<app::frmHelp>());  // the game opens in every case
}

void MenuTest::cancelAfterATypedNameGivesIemand() {
    ShellFixture f;
    f.fake.dialogs.inputTexts = {QStringLiteral("Jan")};
    app::frmMenu& menu = f.menu();
    // With help cleared, the game opens directly, so leaveGame can close it.
    menu.chkHelp->setChecked(false);
    QTest::mouseClick(menu.Command[6], Qt::LeftButton);
    QCOMPARE(f.shell.playerName(), QString("Jan"));
    leaveGame(shownScreen());
    // Only "Jan" was queued, so this second prompt is answered as Annuleren. It replaces Jan with
    // "iemand" instead of keeping the earlier name.
    QTest::mouseClick(menu.Command[7], Qt::LeftButton);
    QCOMPARE(f.fake.dialogs.inputs.size(), 2);
    QCOMPARE(f.shell.playerName(), QString("iemand"));
}

void MenuTest::doubleClickOpensOneScreen_data() {
    // The test parses opener: "game N" ticks help and clicks game N, and a "direct" suffix clears
    // help first. "help 3" clicks the help's Sluiten; "info" and "farewell" are menu buttons.
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QStringList>("open");  // the screens open afterwards
    QTest::addColumn<int>("names");         // name boxes shown
    QTest::newRow("game button, help ticked")
        << "game 2" << QStringList{"HULP BIJ RAADWOORD 2"} << 0;
    QTest::newRow("game button, help cleared") << "game 1 direct" << QStringList{gameTitle(1)} << 0;
    QTest::newRow("game button with a name box")
        << "game 6 direct" << QStringList{gameTitle(6)} << 1;
    QTest::newRow("help's Sluiten") << "help 3" << QStringList{gameTitle(3)} << 0;
    QTest::newRow("INFO VELMO") << "info"
                                << QStringList{"VELMO - Uw partner in educatieve software"} << 0;
    // The farewell screen's title is plain "RAADWOORD".
    QTest::newRow("menu's Sluiten") << "farewell" << QStringList{"RAADWOORD"} << 0;
}

// Only one screen is open at a time, however fast the player clicks.
void MenuTest::doubleClickOpensOneScreen() {
    QFETCH(QString, opener);
    QFETCH(QStringList, open);
    QFETCH(int, names);
    ShellFixture f;
    app::frmMenu& menu = f.menu();
    QWidget* button = nullptr;
    if (opener.startsWith("game")) {
        menu.chkHelp->setChecked(!opener.endsWith("direct"));
        // The second word is the number: "game 6 direct" gives 6.
        button = menu.Command[opener.split(' ')[1].toInt()];
    } else if (opener == "help 3") {
        QTest::mouseClick(menu.Command[3], Qt::LeftButton);
        auto* help = shownScreen<app::frmHelp>();
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        button = help->cmdSluiten;
    } else {
        // Any other opener is "info" (cmdVelmo) or "farewell" (cmdEinde).
        button = opener == "info" ? menu.cmdVelmo : menu.cmdEinde;
    }
    doubleClick(button);
    // A single title means the second click opened nothing more.
    QCOMPARE(openScreens(), open);
    QCOMPARE(f.fake.dialogs.inputs.size(), names);
    // The farewell removes the menu, so menu is used only while shell.menu() still reports one.
    if (f.shell.menu()) QVERIFY(!menu.isVisible());
}

// Every control keeps its font at every size, those that take it from their frame as well.
void MenuTest::fontsSurviveEveryRescale() {
    ShellFixture f;
    app::frmMenu& menu = f.menu();
    // Opens the music frame, so its options and its OK button are shown and can be checked.
    QTest::mouseClick(menu.cmdMuziek2, Qt::LeftButton);
    const struct {
        QWidget* control;
        double points;
        bool bold;
    } fonts[] = {
        {menu.Label2, 18, true},          {menu.Command[4], 15.75, false},
        {menu.lblGalgje[4], 15.75, true}, {menu.chkHelp, 14.25, true},
        {menu.cmdMuziek, 9.75, true},     {menu.fraMuziek, 12, true},
        {menu.Option[6], 12, true},       {menu.Option[3], 12, true},
        {menu.cmdMuziekKeuze, 12, true},
    };
    // Three sizes, one of them with a 5:4 aspect, each applied in turn to the same menu.
    for (const QSize size : {QSize(1024, 768), QSize(1920, 1080), QSize(1280, 1024)}) {
        menu.resize(size);
        // QTRY_COMPARE lets the window system finish the resize before the fonts are read.
        QTRY_COMPARE(menu.size(), size);
        for (const auto& font : fonts) {
            // A failure names the control by objectName, or by class name if it has none, plus the
            // width in use.
            const QString what = QStringLiteral("%1 at %2")
                                     .arg(font.control->objectName().isEmpty()
                                              ? font.control->metaObject()->className()
                                              : font.control->objectName())
                                     .arg(size.width());
            QCOMPARE(font.control->font().family(), QString("Arial"));
            QVERIFY2(font.control->font().bold() == font.bold, qPrintable(what));
            QVERIFY2(
                font.control->font().pixelSize() == qRound(font.points * 20 * menu.scale() / 15),
                qPrintable(what));
        }
        // The option boxes grow with their captions.
        QVERIFY(menu.Option[1]->sizeHint().height() >= menu.Option[1]->font().pixelSize());
    }
}

// Only the game buttons, the picture and the bare background react to the pointer.
void MenuTest::descriptionsFollowThePointer() {
    ShellFixture f;
    app::frmMenu& menu = f.menu();
    QCOMPARE(descriptions(menu), QList<int>{});
    QWidget* background = menu.canvas();
    // 3 px in from the bottom-right corner. The next line checks that no child sits there, so the
    // point is bare background.
    const QPoint corner(background->width() - 3, background->height() - 3);
    QVERIFY(!background->childAt(corner));

    // State carries from step to step: after button 3, moving over the caption, the help box,
    // cmdVelmo or cmdEinde must leave 3 shown. The picture and the background clear it.
    const struct {
        QWidget* over;
        QList<int> shown;
    } steps[] = {
        {menu.Command[3], {3}},   {menu.lblGalgje[3], {3}}, {menu.Label2, {3}},
        {menu.chkHelp, {3}},      {menu.cmdVelmo, {3}},     {menu.cmdEinde, {3}},
        {menu.imgMenu, {}},       {menu.Command[5], {5}},   {menu.Command[1], {1}},
        {menu.lblGalgje[1], {1}}, {background, {}},
    };
    for (const auto& step : steps) {
        const QPoint at = step.over == background ? corner : step.over->rect().center();
        QTest::mouseMove(step.over, at);
        // The short wait lets the move's enter and leave events be handled before the labels are
        // read.
        QTest::qWait(20);
        QCOMPARE(descriptions(menu), step.shown);
    }
}

// A real pointer crosses the strip between button 3 and its description on its way there.
void MenuTest::crossingToTheDescriptionKeepsIt() {
    ShellFixture f;
    app::frmMenu& menu = f.menu();
    QWidget* canvas = menu.canvas();
    // Geometry is relative to the parent, so using it as canvas coordinates assumes the button and
    // label are children of the canvas.
    const QRect knop = menu.Command[3]->geometry();
    const QRect uitleg = menu.lblGalgje[3]->geometry();
    QVERIFY(uitleg.left() - knop.right() > 4);  // a strip of bare canvas between them
    const int y = knop.center().y();
    // In 2 px steps at the button's centre height, from its centre to 10 px inside the
    // description. Every step must keep 3 shown.
    for (int x = knop.center().x(); x <= uitleg.left() + 10; x += 2) {
        QTest::mouseMove(canvas, QPoint(x, y));
        QVERIFY2(descriptions(menu) == QList<int>{3}, qPrintable(QString::number(x)));
    }
    // Below the strip is the background again.
    QTest::mouseMove(canvas, QPoint(knop.right() + 3, knop.bottom() + 4));
    QCOMPARE(descriptions(menu), QList<int>{});
}

void MenuTest::menuComesBackAsItWasLeft() {
    ShellFixture f;
    // The name for game 6's prompt, so the menu's name label can be checked on return.
    f.fake.dialogs.inputTexts = {QStringLiteral("Noor")};
    app::frmMenu& menu = f.menu();
    // Clears help, so game 6 opens directly.
    QTest::mouseClick(menu.chkHelp, Qt::LeftButton);
    QTest::mouseClick(menu.cmdMuziek2, Qt::LeftButton);
    QVERIFY(menu.fraMuziek->isVisible());
    // While the music frame is open, the button that opened it stays disabled.
    QVERIFY(!menu.cmdMuziek2->isEnabled());
    QTest::mouseClick(menu.Command[6], Qt::LeftButton);
    // Read after the click has hidden the menu; descriptions() still works then because it uses
    // isHidden.
    const QList<int> shownWhenLeft = descriptions(menu);

    // The game's "Muziek aan / uit" works on the menu's player while the menu is hidden.
    ui::Screen* game = shownScreen();
    QVERIFY(game);
    QCOMPARE(f.fake.music.state, int(media::MusicPlayer::Playing));
    menuItem(game, QStringLiteral("Muziek aan / uit"))->trigger();
    QCOMPARE(f.fake.music.state, int(media::MusicPlayer::Stopped));
    leaveGame(game);

    QVERIFY(menu.isVisible());
    QCOMPARE(menu.chkHelp->value(), 0);
    QCOMPARE(menu.lblNaam->caption(), QString("Noor"));
    QVERIFY(menu.fraMuziek->isVisible());
    QVERIFY(!menu.cmdMuziek2->isEnabled());
    QCOMPARE(descriptions(menu), shownWhenLeft);
    // createMenu hands back the existing menu instead of building a new one.
    QCOMPARE(&f.shell.createMenu(), &menu);  // still the one menu
}

void MenuTest::musicStartsAtLoad_data() {
    QTest::addColumn<int>("stateAfterPlay");
    QTest::addColumn<QStringList>("after");  // the calls after loading the start tune
    // The expected calls depend on the state the fake reports after play. Playing at once gives
    // play, stop, play; still waiting gives a single play.
    QTest::newRow("playing at once")
        << int(media::MusicPlayer::Playing) << QStringList{"play", "stop", "play"};
    QTest::newRow("still opening") << int(media::MusicPlayer::Waiting) << QStringList{"play"};
}

void MenuTest::musicStartsAtLoad() {
    QFETCH(int, stateAfterPlay);
    QFETCH(QStringList, after);
    ShellFixture f;
    // Set before createMenu, because that is where the start tune is loaded and played.
    f.fake.music.stateAfterPlay = stateAfterPlay;
    f.shell.createMenu();
    // The start tune's path is built from the fake's current directory.
    const QString start = f.fake.paths.currentDirectory() + "/Geluid/pipeswed.mid";
    QCOMPARE(f.fake.music.calls, QStringList{"file " + start} + after);
    QCOMPARE(f.fake.music.state, stateAfterPlay);
}

void MenuTest::tuneChoiceAlwaysLeavesMusicOn_data() {
    QTest::addColumn<int>("option");  // 0: none chosen
    QTest::addColumn<bool>("musicOffFirst");
    QTest::addColumn<QString>("tune");
    // With no option chosen, OK plays wilucome.mid.
    QTest::newRow("no choice plays tune 1") << 0 << false << "wilucome.mid";
    QTest::newRow("regendansje") << 6 << false << "singingrain.mid";
    QTest::newRow("after music off") << 4 << true << "furelise2.mid";
}

void MenuTest::tuneChoiceAlwaysLeavesMusicOn() {
    QFETCH(int, option);
    QFETCH(bool, musicOffFirst);
    QFETCH(QString, tune);
    ShellFixture f;
    app::frmMenu& menu = f.menu();
    if (musicOffFirst) {
        QTest::mouseClick(menu.cmdMuziek, Qt::LeftButton);
        QCOMPARE(f.fake.music.state, int(media::MusicPlayer::Stopped));
    }
    QTest::mouseClick(menu.cmdMuziek2, Qt::LeftButton);
    // The frame opens with none of the kTunes options ticked; options are indexed from 1.
    for (int n = 1; n <= app::frmMenu::kTunes; ++n) QVERIFY(!menu.Option[n]->isChecked());
    if (option) {
        QTest::mouseClick(menu.Option[option], Qt::LeftButton, {},
                          QPoint(5, menu.Option[option]->height() / 2));
        QVERIFY(menu.Option[option]->isChecked());
        // txtMuziek holds the chosen option's number as text, e.g. "6" for option 6.
        QCOMPARE(menu.txtMuziek->text(), QString::number(option));
    }
    // Cleared so that only the calls made by OK are compared.
    f.fake.music.calls.clear();
    QTest::mouseClick(menu.cmdMuziekKeuze, Qt::LeftButton);

    const QString path = f.fake.paths.currentDirectory() + "/Geluid/" + tune;
    // Always stop, then load, then play, even when music was already off (third row).
    QCOMPARE(f.fake.music.calls, (QStringList{"stop", "file " + path, "play"}));
    QCOMPARE(f.fake.music.state, int(media::MusicPlayer::Playing));
    // OK closes the frame and re-enables the button that opened it.
    QVERIFY(menu.fraMuziek->isHidden());
    QVERIFY(menu.cmdMuziek2->isEnabled());
}

void MenuTest::help7OpensTheLevelChooser() {
    ShellFixture f;
    app::frmMenu& menu = f.menu();
    QTest::mouseClick(menu.Command[7], Qt::LeftButton);
    // A QPointer turns null when the help is deleted, so the later check can see that it has gone.
    QPointer<app::frmHelp> help = shownScreen<app::frmHelp>();
    QVERIFY(help);
    // Compared unsimplified, so its exact spacing counts.
    QCOMPARE(help->windowTitle(), QString("  HULP  BIJ  RAADWOORD 7"));
    QTest::mouseClick(help->cmdSluiten, Qt::LeftButton);
    // For game 7, Sluiten opens the level chooser, not a game screen.
    QVERIFY(shownScreen<game7::frmRaadwoord7>());
    QVERIFY(!menu.isVisible());
    // QTRY_VERIFY keeps processing events, which gives a deferred deletion time to happen.
    QTRY_VERIFY(help.isNull());
}

void MenuTest::sluitenEndsThroughTheFarewell() {
    ShellFixture f;
    // A QPointer, because the farewell deletes the menu.
    QPointer<app::frmMenu> menu = &f.menu();
    QTest::mouseClick(menu->cmdEinde, Qt::LeftButton);
    QPointer<app::frmEinde> einde = shownScreen<app::frmEinde>();
    QVERIFY(einde);
    // The music is already stopped once the farewell shows.
    QCOMPARE(f.fake.music.state, int(media::MusicPlayer::Stopped));
    QTRY_VERIFY(menu.isNull());
    // The shell forgets its menu once the menu is gone.
    QVERIFY(f.shell.menu() == nullptr);
    QCOMPARE(f.ends, 0);  // the farewell's own timer ends the program (tst_shell_screens)
}

QTEST_MAIN(MenuTest)
#include "tst_menu.moc"
