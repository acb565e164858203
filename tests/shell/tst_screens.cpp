/*
 * Qt Test cases that drive the program's screens through a ShellFixture and check their timing,
 * layout, texts and exits. The screens covered are the splash, the seven help screens, the
 * read-only agreement and the farewell. Each test builds its own fixture, and cleanup deletes
 * whatever screens are left after each test function. Layout checks convert widget geometry to
 * twips with ui::twips and compare it with fixed rectangles, repeated over several window sizes.
 */
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QtTest>

#include "ShellFixture.h"
#include "app/HelpTexts.h"
#include "app/frmEinde.h"
#include "app/frmGebruik.h"
#include "app/frmHelp.h"
#include "app/frmIntro.h"
#include "ui/Twips.h"

class ScreensTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls cleanup after every test function, so a screen one test leaves open cannot show
    // up in the next test's checks.
    void cleanup() { ShellFixture::deleteScreens(); }
    void splashGivesWayToTheMenuAfterThreeSeconds();
    void helpScreens_data();
    void helpScreens();
    void helpTextsKeepTheirOwnCharacters();
    void helpTextsSayWhatTheGameDoes_data();
    void helpTextsSayWhatTheGameDoes();
    void agreementIsReadOnlyAndScrollsToItsEnd();
    void farewellEndsTheProgramWhateverThePlayerDoes();
};

void ScreensTest::splashGivesWayToTheMenuAfterThreeSeconds() {
    ShellFixture f;
    // QPointer turns null once the splash is deleted, which is how the test later sees that the
    // splash is gone.
    QPointer<app::frmIntro> intro = new app::frmIntro(f.shell);
    intro->showSplash();
    QVERIFY(QTest::qWaitForWindowExposed(intro));
    QVERIFY(intro->windowTitle().isEmpty());
    QVERIFY(intro->windowFlags().testFlag(Qt::FramelessWindowHint));
    // Twips divided by 15 with integer division: 7095 / 15 = 473 by 5415 / 15 = 361 pixels.
    QCOMPARE(intro->size(), QSize(7095 / 15, 5415 / 15));
    QCOMPARE(intro->Timer1->interval(), 3000);
    // The menu must not exist until Timer1 fires.
    QVERIFY(!f.shell.menu());

    // Clicks and keys do nothing.
    QTest::mouseClick(intro->canvas(), Qt::LeftButton);
    QTest::keyClick(intro, Qt::Key_Escape);
    QTest::keyClick(intro, Qt::Key_Return);
    QVERIFY(intro->isVisible());
    QVERIFY(!f.shell.menu());

    // The 6000 ms timeout is twice the splash interval, leaving slack for a slow test machine.
    QTRY_VERIFY_WITH_TIMEOUT(f.shell.menu() && f.shell.menu()->isVisible(), 6000);
    QTRY_VERIFY(intro.isNull());
    // By then the fake music player has been handed a file whose path ends in
    // /Geluid/pipeswed.mid.
    QVERIFY(f.fake.music.file.endsWith("/Geluid/pipeswed.mid"));
}

void ScreensTest::helpScreens_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("sentences");
    QTest::addColumn<int>("buttonTop");
    // counts[n - 1] is the sentence count for help screen n. On screens 2 and 5 the close button
    // sits at 7440 twips instead of 7320. For example, row "help 4" gets 6 sentences and 7320.
    const int counts[] = {6, 5, 5, 6, 6, 6, 7};
    for (int n = 1; n <= 7; ++n)
        QTest::addRow("help %d", n) << n << counts[n - 1] << (n == 2 || n == 5 ? 7440 : 7320);
}

// Every sentence is whole, on the parchment, under the one before it and above the button,
// at any window size.
void ScreensTest::helpScreens() {
    QFETCH(int, n);
    QFETCH(int, sentences);
    QFETCH(int, buttonTop);
    ShellFixture f;
    auto* help = new app::frmHelp(f.shell, n);
    QCOMPARE(help->windowTitle(), QStringLiteral("  HULP  BIJ  RAADWOORD %1").arg(n));
    QCOMPARE(help->zinnen.size(), sentences);
    // Only screen 7 has no Label7. Where it exists, it is checked as one more line below the
    // sentences.
    QCOMPARE(help->Label7 != nullptr, n != 7);
    QCOMPARE(ui::twips(help->cmdSluiten).topLeft(), QPoint(5400, buttonTop));
    QVERIFY(help->imgHelp->picture().isNull());  // no parchment in the folder: an empty image
    help->showScreen();
    QVERIFY(QTest::qWaitForWindowExposed(help));

    for (const QSize size : {QSize(800, 600), QSize(1280, 800), QSize(1920, 1080)}) {
        help->resize(size);
        QTRY_COMPARE(help->size(), size);
        // Everything stands on the paper, clear of the rollers, and two sentences never touch.
        const QRect paper = app::frmHelp::kPapier;
        QVERIFY(app::frmHelp::kPerkament.contains(paper));
        QVERIFY(paper.contains(ui::twips(help->cmdSluiten)));
        int bottom = paper.top();
        // Sentences come first, so index i below zinnen.size() is a sentence and a later index is
        // Label7.
        QList<QLabel*> labels(help->zinnen.begin(), help->zinnen.end());
        if (help->Label7) labels << help->Label7;
        for (int i = 0; i < labels.size(); ++i) {
            QLabel* label = labels[i];
            const QRect t = ui::twips(label);
            QVERIFY2(paper.contains(t), qPrintable(label->text()));
            // Each label must start at least 30 twips below the bottom of the one before it. The
            // first label only has to start at or below paper.top().
            QVERIFY2(t.top() >= bottom + (i > 0 ? 30 : 0), qPrintable(label->text()));
            // If the wrapped text needs no more height than the label has at its current width, no
            // line is cut off.
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                     qPrintable(label->text()));
            if (i < help->zinnen.size()) {
                // Sentences alternate colour: even indexes (0, 2, ...) are dark blue (0, 0, 0x80)
                // and odd ones red. Label7 is left out of this check.
                const QColor expected = i % 2 ? QColor(0xFF, 0, 0) : QColor(0, 0, 0x80);
                QCOMPARE(label->palette().color(QPalette::WindowText), expected);
            }
            bottom = t.bottom();
        }
        // After the loop, bottom is the last label's bottom in twips, so all text must end above
        // the close button.
        QVERIFY2(bottom < buttonTop,
                 qPrintable(QStringLiteral("%1 at %2").arg(bottom).arg(size.width())));
    }
}

void ScreensTest::helpTextsKeepTheirOwnCharacters() {
    // The help 1 text must hold the single ellipsis character U+2026, not three full stops.
    const QString ellipsis = app::helpText(1).zinnen[1];
    QVERIFY(ellipsis.contains(QStringLiteral("uit \u2026 letters")));
    QVERIFY(!ellipsis.contains(QStringLiteral("...")));
    QVERIFY(app::helpText(2).zinnen[0].contains(QStringLiteral("een \"moeilijkheidsgraad\". Je")));
    QVERIFY(app::helpText(1).zinnen[4].startsWith(QStringLiteral("4. De juiste")));
    // These endings include a trailing space, so the texts must be kept exactly as stored, not
    // trimmed.
    QVERIFY(app::helpText(4).zinnen[5].endsWith(QStringLiteral("nieuw woord. ")));
    QVERIFY(app::helpText(7).zinnen[1].endsWith(QStringLiteral("streepjes. ")));
}

void ScreensTest::helpTextsSayWhatTheGameDoes_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("says");
    QTest::addColumn<QString>("never");
    // Game 6 plays a word, shown with dashes.
    QTest::newRow("6: word with dashes") << 6 << 2 << "van dit woord"
                                         << "spreekwoord";
    QTest::newRow("6: dashes replaced") << 6 << 2 << "streepjes"
                                        << "puntjes";
    QTest::newRow("6: letters replace dashes") << 6 << 3 << "streepjes"
                                               << "puntjes";
    // "Opnieuw beginnen" offers the scores and starts again; the main menu is not shown.
    QTest::newRow("7: start again") << 7 << 7 << "begin je opnieuw"
                                    << "hoofdmenu";
}

void ScreensTest::helpTextsSayWhatTheGameDoes() {
    QFETCH(int, n);
    QFETCH(int, item);
    QFETCH(QString, says);
    QFETCH(QString, never);
    ShellFixture f;
    auto* help = new app::frmHelp(f.shell, n);
    // The item is read from the label as built, zinnen[item - 1], so the check covers what the
    // screen shows.
    const QString shown = help->zinnen.at(item - 1)->caption();
    QVERIFY2(shown.startsWith(QString::number(item) + ". "), qPrintable(shown));
    QVERIFY2(shown.contains(says), qPrintable(shown));
    QVERIFY2(!shown.contains(never), qPrintable(shown));
}

void ScreensTest::agreementIsReadOnlyAndScrollsToItsEnd() {
    ShellFixture f;
    app::frmMenu& menu = f.menu();
    // Clicking cmdVelmo must open the frmGebruik screen and hide the menu.
    QTest::mouseClick(menu.cmdVelmo, Qt::LeftButton);
    QPointer<app::frmGebruik> gebruik = shownScreen<app::frmGebruik>();
    QVERIFY(gebruik);
    QVERIFY(!menu.isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(gebruik));
    ui::MultiLineTextBox* text = gebruik->Text2;
    const QString agreement = text->toPlainText();
    QVERIFY(agreement.size() > 3000);
    // More than 3000 characters and at least five blank-line breaks.
    QVERIFY(agreement.count(QStringLiteral("\n\n")) >= 5);

    text->setFocus();
    // Typing, Delete and Backspace must all leave the text exactly as it was.
    QTest::keyClicks(text, QStringLiteral("xyz"));
    QTest::keyClick(text, Qt::Key_Delete);
    QTest::keyClick(text, Qt::Key_Backspace);
    QCOMPARE(text->toPlainText(), agreement);

    // The keyboard brings the last line into view.
    QScrollBar* bar = text->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), 0);
    // Ctrl+End must move the scroll bar off 0, and a cursor at the document's end must then lie
    // inside the viewport.
    QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
    QVERIFY(bar->value() > 0);
    QTextCursor end(text->document());
    end.movePosition(QTextCursor::End);
    QVERIFY(text->viewport()->rect().contains(text->cursorRect(end)));

    // A text nobody can edit has no text cursor, and its scroll bar grows with the screen.
    QVERIFY(!(text->textInteractionFlags() & (Qt::TextEditable | Qt::TextSelectableByKeyboard)));
    QList<int> widths;
    for (const QSize size : {QSize(1024, 768), QSize(1920, 1080)}) {
        gebruik->resize(size);
        QTRY_COMPARE(gebruik->size(), size);
        // The expected width is 255 twips scaled to the screen: qRound(255 * scale / 15). At scale
        // 1 that gives 17 pixels.
        QTRY_COMPARE(bar->width(), qRound(255 * gebruik->scale() / 15));
        widths << bar->width();
    }
    QVERIFY(widths[1] > widths[0]);

    // Closing with cmdSluit brings the menu back and deletes the agreement screen.
    QTest::mouseClick(gebruik->cmdSluit, Qt::LeftButton);
    QVERIFY(menu.isVisible());
    QTRY_VERIFY(gebruik.isNull());
}

void ScreensTest::farewellEndsTheProgramWhateverThePlayerDoes() {
    ShellFixture f;
    f.menu().hideScreen();
    QPointer<app::frmEinde> einde = new app::frmEinde(f.shell);
    einde->showScreen();
    QVERIFY(QTest::qWaitForWindowExposed(einde));
    // Without a wait argument, the timer uses kWachttijd.
    QCOMPARE(einde->Timer1->interval(), app::frmEinde::kWachttijd);

    // Four lines, ended by runs of 18, 16 and 10 blanks.
    const QString caption = einde->Label1->caption();
    // Runs of two or more spaces split the caption into its four lines. The runs themselves must
    // be exactly 18, 16 and 10 spaces long.
    QCOMPARE(caption.split(QRegularExpression(" {2,}")),
             (QStringList{"Vond je het de moeite waard ?", "Fijn zo !",
                          "Bedankt voor je moeite en ...", "tot een volgende keer !"}));
    QList<int> runs;
    for (const QRegularExpressionMatch& m : QRegularExpression(" {2,}").globalMatch(caption))
        runs << int(m.capturedLength());
    QCOMPARE(runs, (QList<int>{18, 16, 10}));
    QCOMPARE(einde->Label2->caption(), QString("Bedankt. "));

    // The last line is whole at every size, descenders and all.
    const QString lines = caption.split(QRegularExpression(" {2,}")).join('\n');
    for (const QSize size : {QSize(1024, 768), QSize(1280, 1024), QSize(1920, 1080)}) {
        einde->resize(size);
        QTRY_COMPARE(einde->size(), size);
        const QRect needed =
            QFontMetrics(einde->Label1->font())
                .boundingRect(einde->Label1->rect(),
                              Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, lines);
        QVERIFY2(needed.bottom() <= einde->Label1->rect().bottom(),
                 qPrintable(QStringLiteral("%1 > %2 at %3")
                                .arg(needed.bottom())
                                .arg(einde->Label1->rect().bottom())
                                .arg(size.width())));
        // The label itself must also end above the bottom of the canvas.
        QVERIFY(einde->Label1->geometry().bottom() < einde->canvas()->height());
    }

    // The first farewell is deleted here, so only the second one, built with a 600 ms wait, can
    // reach the end action.
    delete einde.data();

    // Once its wait is over, and only then, it ends the program, whatever the player does
    // meanwhile (the wait shortened here).
    constexpr int kWait = 600;
    QElapsedTimer clock;
    qint64 endedAt = -1;
    // The end action is replaced with one that counts the calls and records the time elapsed since
    // clock started.
    f.shell.setEndAction([&] {
        ++f.ends;
        endedAt = clock.elapsed();
    });
    clock.start();
    einde = new app::frmEinde(f.shell, kWait);
    einde->showScreen();
    QTest::mouseClick(einde->canvas(), Qt::LeftButton);
    QTest::keyClick(einde, Qt::Key_Escape);
    // close() returns false: the farewell refuses to be closed.
    QVERIFY(!einde->close());

    QTRY_COMPARE_WITH_TIMEOUT(f.ends, 1, 8000);
    // The clock started before the screen was built, so the end may not come earlier than kWait.
    QVERIFY2(endedAt >= kWait, qPrintable(QString::number(endedAt)));
    QTRY_VERIFY(einde.isNull());
    QTRY_VERIFY(!f.shell.menu());  // every screen goes
    QCOMPARE(f.fake.music.calls.last(), QString("stop"));
    // After a further 200 ms the count is still 1, so the program is ended only once.
    QTest::qWait(200);
    QCOMPARE(f.ends, 1);
}

QTEST_MAIN(ScreensTest)
#include "tst_screens.moc"
