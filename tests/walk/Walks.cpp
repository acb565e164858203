/*
 * Drives the running program from inside through one of five scripted walks, each started by a
 * start function below. Each walk is a QObject parented to the application. A QTimer in it polls
 * every 100 ms and looks through the widgets for the visible windows. The walk then clicks their
 * buttons or triggers their menu actions, found by caption, and prints every step through report
 * as "walk: ...". Walk, DesktopWalk and WinGame1 share Steps, a numbered state machine in which a
 * step acts only once what the previous one caused is visible. Stay and Listen stop polling once
 * their first condition holds and go on by single-shot timers.
 */
#include "Walks.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMap>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPointer>
#include <QTimer>
#include <cstdio>
#include <ctime>

#include "app/Shell.h"
#include "app/frmEinde.h"
#include "app/frmIntro.h"
#include "app/frmMenu.h"
#include "games/game1/frmRaadwoord1.h"

namespace walk {
namespace {

using app::frmEinde;
using app::frmIntro;
using app::frmMenu;
using app::Shell;

constexpr int kPollMs = 100;
// At 100 ms a poll, 200 polls give each step 20 seconds before it counts as stuck.
constexpr int kMaxPollsPerStep = 200;

// Reads the Linux line "VmRSS: <n> kB" and turns kB into MB: "VmRSS:   51200 kB" is cut, trimmed
// and split at spaces to "51200", giving 50.0. Returns -1 when the file cannot be opened or has no
// such line.
double rssMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return -1;
}

// Flushing sends each line out at once, so a reader on a pipe sees steps as they happen, not when
// a buffer fills.
void report(const QString& line) {
    std::printf("walk: %s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// Only top-level widgets are searched; the first visible one of type T wins.
template <class T>
T* shown() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
    return nullptr;
}

// Any visible top-level ui::Screen other than the menu counts as the game; with a null menu
// nothing is excluded.
ui::Screen* visibleGame(const frmMenu* menu) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* screen = qobject_cast<ui::Screen*>(w);
        if (screen && screen != menu && screen->isVisible()) return screen;
    }
    return nullptr;
}

// Compares with the '&' mnemonic markers removed, so "&Afsluiten" matches "Afsluiten"; the first
// matching descendant action wins.
QAction* menuItem(QWidget* screen, const QString& caption) {
    for (QAction* action : screen->findChildren<QAction*>()) {
        if (action->text().remove(QLatin1Char('&')) == caption) return action;
    }
    return nullptr;
}

// A walk of numbered steps, one per tick: each waits for what the previous one caused, and
// one that waits too long ends the program with a failure.
class Steps : public QObject {
public:
    // Parented to the application object, so the walk outlives its creator, which keeps no pointer
    // to it.
    explicit Steps(Shell& shell) : QObject(qApp), shell_(shell) {
        connect(&timer_, &QTimer::timeout, this, [this] {
            // polls_ counts ticks since the last next(); checking before tick means a step that
            // never succeeds exits with code 1 and names its number.
            if (++polls_ > kMaxPollsPerStep) {
                report(QStringLiteral("stuck at step %1").arg(step_));
                QCoreApplication::exit(1);
                return;
            }
            tick();
        });
        timer_.start(kPollMs);
    }

protected:
    virtual void tick() = 0;
    // Advancing restarts the poll count, so each step gets its own full 20 seconds.
    void next() {
        ++step_;
        polls_ = 0;
    }

    Shell& shell_;
    QTimer timer_;
    int step_ = 0;
    int polls_ = 0;
};

class Walk : public Steps {
public:
    Walk(Shell& shell, int visits) : Steps(shell), visits_wanted_(visits) {}

private:
    // Step 0 opens game 1 with help off; step 1 leaves it by "Afsluiten" once the menu is hidden
    // and a game shown; step 2 counts a visit when the menu is back and goes round again or
    // presses cmdEinde; step 3 stops once the menu is gone and the farewell shows.
    void tick() override {
        frmMenu* menu = shell_.menu();
        if (step_ == 0 && menu && menu->isVisible()) {
            report(QStringLiteral("menu shown"));
            menu->chkHelp->setChecked(false);
            menu->Command[1]->click();
            next();
        } else if (step_ == 1 && menu && !menu->isVisible() && visibleGame(menu)) {
            ui::Screen* game = visibleGame(menu);
            report(QStringLiteral("game opened:") + game->windowTitle());
            if (QAction* afsluiten = menuItem(game, QStringLiteral("Afsluiten")))
                afsluiten->trigger();
            next();
        } else if (step_ == 2 && menu && menu->isVisible()) {
            ++visits_;
            // With 100 visits this reports after 20, 60 and 100; with 20, once; with 1, never.
            if (visits_ == 20 || visits_ == 60 || (visits_ == visits_wanted_ && visits_ > 1))
                report(QStringLiteral("rss after %1 visits: %2 MB")
                           .arg(visits_)
                           .arg(rssMb(), 0, 'f', 1));
            if (visits_ < visits_wanted_) {
                // Once more into game 1 and back, to see memory stay flat over many visits.
                menu->Command[1]->click();
                // Set directly rather than by next(), which would advance to step 3.
                step_ = 1;
                polls_ = 0;
                return;
            }
            report(QStringLiteral("back in menu"));
            menu->cmdEinde->click();
            next();
        } else if (step_ == 3 && !shell_.menu() && shown<frmEinde>()) {
            report(QStringLiteral("farewell shown"));
            // Stopping the timer also ends the stuck check; the walk does nothing more.
            timer_.stop();
        }
    }

    const int visits_wanted_;
    int visits_ = 0;
};

// CPU time of the whole process, summed over its threads, so on several cores it can exceed
// wall-clock time.
double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// What a screen costs while its clock or animation runs and nobody touches it.
class Stay : public QObject {
public:
    Stay(Shell& shell, int game, QString start)
        : QObject(qApp), shell_(shell), game_(game), start_(std::move(start)) {
        connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
        timer_.start(kPollMs);
    }

protected:
    // Counts paint events of every widget, keyed "Class WxH+X+Y" so widgets of one class in
    // different places stay apart, and unites their requested rectangles; returning false lets
    // each paint proceed.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            const auto* w = static_cast<QWidget*>(watched);
            const QRect g = w->geometry();
            Painted& p = painted_[QStringLiteral("%1 %2x%3+%4+%5")
                                      .arg(QLatin1String(w->metaObject()->className()))
                                      .arg(g.width())
                                      .arg(g.height())
                                      .arg(g.x())
                                      .arg(g.y())];
            ++p.times;
            p.area |= static_cast<QPaintEvent*>(event)->rect();
        }
        return false;
    }

private:
    void tick() {
        frmMenu* menu = shell_.menu();
        if (!opened_ && menu && menu->isVisible()) {
            opened_ = true;
            report(QStringLiteral("menu shown"));
            menu->chkHelp->setChecked(false);
            // A game that asks the player's name first gets one.
            QTimer::singleShot(1000, this, [] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* box = qobject_cast<QInputDialog*>(w); box && box->isVisible()) {
                        box->setTextValue(QStringLiteral("Sam"));
                        box->accept();
                    }
            });
            menu->Command[game_]->click();
        } else if (opened_ && !watching_ && visibleGame(menu)) {
            watching_ = true;
            timer_.stop();
            ui::Screen* game = visibleGame(menu);
            report(QStringLiteral("game opened:") + game->windowTitle());
            // A round started by its menu item shows the screen in play rather than waiting.
            if (!start_.isEmpty()) {
                QAction* item = menuItem(game, start_);
                report(item ? QStringLiteral("started: ") + start_
                            : QStringLiteral("no menu item: ") + start_);
                if (item) item->trigger();
            }
            // The first 3 s are left out so opening work and paints do not count; the filter is on
            // the whole application, seeing every object's events.
            QTimer::singleShot(kSettleMs, this, [this] {
                qApp->installEventFilter(this);
                cpuAtStart_ = cpuSeconds();
                QTimer::singleShot(kWatchMs, this, [this] { finish(); });
            });
        }
    }

    // The share is 100 × CPU seconds ÷ 10 s: 0.25 s of CPU gives "2.50 %". Entries print in QMap
    // order, sorted by key text, then the program exits with code 0.
    void finish() {
        qApp->removeEventFilter(this);
        report(QStringLiteral("cpu over %1 s: %2 %")
                   .arg(kWatchMs / 1000)
                   .arg(100 * (cpuSeconds() - cpuAtStart_) / (kWatchMs / 1000.0), 0, 'f', 2));
        for (auto it = painted_.cbegin(); it != painted_.cend(); ++it)
            report(QStringLiteral("painted %1 times: %2, within %3x%4+%5+%6")
                       .arg(it->times)
                       .arg(it.key())
                       .arg(it->area.width())
                       .arg(it->area.height())
                       .arg(it->area.x())
                       .arg(it->area.y()));
        QCoreApplication::exit(0);
    }

    static constexpr int kSettleMs = 3000;
    static constexpr int kWatchMs = 10000;
    Shell& shell_;
    const int game_;
    const QString start_;
    QTimer timer_;
    bool opened_ = false;
    bool watching_ = false;
    double cpuAtStart_ = 0;
    struct Painted {
        int times = 0;
        QRect area;  // what the paint events asked for, united
    };
    QMap<QString, Painted> painted_;
};

// Listened to from outside, by recording the sound server's output.
class Listen : public QObject {
public:
    explicit Listen(Shell& shell) : QObject(qApp), shell_(shell) {
        connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
        timer_.start(kPollMs);
    }

private:
    // Wall-clock ms since the epoch, so the log can be lined up against a recording made outside.
    static void at(const char* what) {
        report(QStringLiteral("%1 at %2")
                   .arg(QLatin1String(what))
                   .arg(QDateTime::currentMSecsSinceEpoch()));
    }

    void tick() {
        frmMenu* menu = shell_.menu();
        // Acts once: with the menu shown at t, the game opens at t+7 s, the key at t+12 s, music
        // off at t+16 s, on at t+20 s, leaving at t+24 s.
        if (!menu || !menu->isVisible() || shown_) return;
        shown_ = true;
        timer_.stop();
        at("menu shown");
        QTimer::singleShot(kMenuMs, this, [this] { openGame(); });
    }

    void openGame() {
        frmMenu* menu = shell_.menu();
        menu->chkHelp->setChecked(false);
        menu->Command[kGame]->click();
        // Looked up right after the click, so the click itself must show the game; otherwise the
        // walk exits with code 1.
        game_ = visibleGame(menu);
        if (!game_) {
            report(QStringLiteral("no game"));
            QCoreApplication::exit(1);
            return;
        }
        at("game opened");
        QTimer::singleShot(kSilenceMs, this, [this] { pressKey(); });
    }

    void pressKey() {
        // The key goes to the focus widget, or to the screen when nothing has focus; sendEvent
        // delivers synchronously, so stack events suffice.
        QWidget* target = game_->focusWidget() ? game_->focusWidget() : game_.data();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
        at("key");
        QCoreApplication::sendEvent(target, &press);
        QCoreApplication::sendEvent(target, &release);
        QTimer::singleShot(kStepMs, this, [this] {
            toggleMusic("music off", [this] { toggleMusic("music on", [this] { leave(); }); });
        });
    }

    template <typename Next>
    void toggleMusic(const char* what, Next next) {
        // game_ is a QPointer that turns null if the screen is destroyed; a missing game or item
        // ends the walk with code 1.
        QAction* item = game_ ? menuItem(game_, QStringLiteral("Muziek aan / uit")) : nullptr;
        if (!item) {
            report(QStringLiteral("no menu item: Muziek aan / uit"));
            QCoreApplication::exit(1);
            return;
        }
        at(what);
        item->trigger();
        QTimer::singleShot(kStepMs, this, next);
    }

    void leave() {
        if (QAction* afsluiten = game_ ? menuItem(game_, QStringLiteral("Afsluiten")) : nullptr)
            afsluiten->trigger();
        at("leaving");
        // cmdEinde is clicked 100 ms later, only if a menu exists then.
        QTimer::singleShot(kPollMs, this, [this] {
            if (frmMenu* menu = shell_.menu()) menu->cmdEinde->click();
        });
    }

    static constexpr int kGame = 4;          // a key there plays a click at once
    static constexpr int kMenuMs = 7000;     // time to hear the menu's tune
    static constexpr int kSilenceMs = 5000;  // longer than the sound device stays open idle
    static constexpr int kStepMs = 4000;
    Shell& shell_;
    QTimer timer_;
    QPointer<ui::Screen> game_;
    bool shown_ = false;
};

// What a family meets on its desktop, as the window system shows it.
class DesktopWalk : public Steps {
public:
    explicit DesktopWalk(Shell& shell) : Steps(shell) {
        report(QStringLiteral("platform ") + QGuiApplication::platformName());
        report(QStringLiteral("desktop entry ") + QGuiApplication::desktopFileName());
    }

private:
    // Lists each of full screen, maximised and minimised that is set, or "normal" for none; the
    // icon only as set or none.
    static void reportWindow(const char* what, const QWidget* w) {
        QStringList state;
        if (w->windowState() & Qt::WindowFullScreen) state << QStringLiteral("full screen");
        if (w->windowState() & Qt::WindowMaximized) state << QStringLiteral("maximised");
        if (w->windowState() & Qt::WindowMinimized) state << QStringLiteral("minimised");
        report(QStringLiteral("%1 shown: %2, icon %3")
                   .arg(QLatin1String(what),
                        state.isEmpty() ? QStringLiteral("normal") : state.join(QLatin1Char(' ')),
                        w->windowIcon().isNull() ? QStringLiteral("none") : QStringLiteral("set")));
    }

    void tick() override {
        frmMenu* menu = shell_.menu();
        // Half a second for the window system to have given the splash its place.
        if (step_ == 0 && polls_ >= 5 && splash()) {
            frmIntro* splash = this->splash();
            // window() is the top-level window holding the splash, the splash itself when it
            // stands alone.
            reportWindow("splash", splash->window());
            // Where the splash's picture stands against the middle of the screen.
            const QRect screen = splash->screen()->geometry();
            const QPoint middle = splash->canvas()->mapToGlobal(splash->canvas()->rect().center());
            // Both points are global: a 1920×1080 screen at 0,0 has centre 959,539, so a canvas
            // centred at 965,545 reports 6,6.
            const QPoint off = middle - screen.center();
            report(QStringLiteral("splash off centre by %1,%2").arg(off.x()).arg(off.y()));
            next();
        } else if (step_ == 1 && menu && menu->isVisible()) {
            reportWindow("menu", menu);
            menu->chkHelp->setChecked(false);
            // Game 6 asks the player's name first, in a box of its own.
            QTimer::singleShot(0, menu, [menu] { menu->Command[6]->click(); });
            next();
        } else if (step_ == 2 && shown<QInputDialog>()) {
            auto* box = shown<QInputDialog>();
            report(QStringLiteral("name question: ") + box->windowTitle());
            box->setTextValue(QStringLiteral("Sam"));
            box->accept();
            next();
        } else if (step_ == 3 && menu && visibleGame(menu)) {
            ui::Screen* game = visibleGame(menu);
            reportWindow("game", game);
            report(QStringLiteral("player ") + shell_.playerName());
            if (QAction* punten = menuItem(game, QStringLiteral("Puntenverdeling")))
                QTimer::singleShot(0, punten, [punten] { punten->trigger(); });
            game_ = game;
            next();
        } else if (step_ == 4 && shown<QMessageBox>()) {
            auto* box = shown<QMessageBox>();
            report(QStringLiteral("message box: ") + box->windowTitle().trimmed());
            box->accept();
            next();
        } else if (step_ == 5 && game_ && !shown<QMessageBox>()) {
            if (QAction* afsluiten = menuItem(game_, QStringLiteral("Afsluiten")))
                afsluiten->trigger();
            next();
        } else if (step_ == 6 && menu && menu->isVisible()) {
            report(QStringLiteral("back in menu"));
            menu->cmdEinde->click();
            next();
        } else if (step_ == 7 && shown<frmEinde>()) {
            reportWindow("farewell", shown<frmEinde>());
            timer_.stop();
        }
    }

    // The splash, a window of its own or standing in one.
    static frmIntro* splash() {
        // All widgets are searched, not only top-level ones, so an embedded splash is found too.
        for (QWidget* w : QApplication::allWidgets())
            if (auto* intro = qobject_cast<frmIntro*>(w); intro && intro->isVisible()) return intro;
        return nullptr;
    }

    QPointer<ui::Screen> game_;
};

// Game 1 won, for listening to what follows the round's sound: the menu with its music turned
// off (so only the game is heard), game 1 without its help, a round started, and, after enough
// silence for the sound device to have closed, the word's letters clicked. Each step is
// reported with the wall-clock time in ms; the box that follows is closed after four seconds,
// with the resident memory reported, and the farewell ends the program.
class WinGame1 : public Steps {
public:
    explicit WinGame1(Shell& shell) : Steps(shell) {}

private:
    static void at(const QString& what) {
        report(QStringLiteral("%1 at %2").arg(what).arg(QDateTime::currentMSecsSinceEpoch()));
    }

    void tick() override {
        frmMenu* menu = shell_.menu();
        if (step_ == 0 && menu && menu->isVisible()) {
            at(QStringLiteral("menu shown"));
            menu->cmdMuziek->click();
            menu->chkHelp->setChecked(false);
            menu->Command[1]->click();
            next();
        } else if (step_ == 1 && menu &&
                   (game_ = qobject_cast<game1::frmRaadwoord1*>(visibleGame(menu)))) {
            if (QAction* starten = menuItem(game_, QStringLiteral("Starten"))) starten->trigger();
            next();
        } else if (step_ == 2 && polls_ >= kSilencePolls && game_ && !game_->woord().isEmpty()) {
            const QString woord = game_->woord();
            report(QStringLiteral("word ") + woord);
            // Clicked from the event loop: the last one plays the sound and opens the box.
            QTimer::singleShot(0, game_, [this, woord] {
                QString letters;
                // Keeps each letter a to z once, in first-seen order: "banaan" gives "ban"; the
                // cmdLetter index is the letter minus 'a', so 'b' is 1.
                for (const QChar c : woord)
                    if (c >= u'a' && c <= u'z' && !letters.contains(c)) letters += c;
                // The loop stops if game_ turns null between clicks; "won" is reported just before
                // the last click.
                for (int i = 0; i < letters.size() && game_; ++i) {
                    if (i == letters.size() - 1) at(QStringLiteral("won"));
                    game_->cmdLetter.at(letters[i].unicode() - u'a')->click();
                }
            });
            next();
        } else if (step_ == 3 && shown<QMessageBox>()) {
            // polls_ counts from when the letters were queued, not from the box's appearance, so
            // it closes 40 polls, 4 s, after that.
            if (polls_ < kBoxPolls) return;
            report(QStringLiteral("rss with the box: %1 MB").arg(rssMb(), 0, 'f', 1));
            shown<QMessageBox>()->accept();
            next();
        } else if (step_ == 4 && game_ && !shown<QMessageBox>()) {
            if (QAction* afsluiten = menuItem(game_, QStringLiteral("Afsluiten")))
                afsluiten->trigger();
            next();
        } else if (step_ == 5 && menu && menu->isVisible()) {
            menu->cmdEinde->click();
            next();
        } else if (step_ == 6 && shown<frmEinde>()) {
            timer_.stop();
        }
    }

    static constexpr int kSilencePolls = 50;  // 5 s: longer than the device stays open idle
    static constexpr int kBoxPolls = 40;
    QPointer<game1::frmRaadwoord1> game_;
};

}  // namespace

// Each walk is owned by the application through its parent, so the pointer from new is not kept.
void startWalk(Shell& shell, int visits) {
    new Walk(shell, visits);
}

void startStay(Shell& shell, int game, const QString& start) {
    new Stay(shell, game, start);
}

void startListen(Shell& shell) {
    new Listen(shell);
}

void startDesktopWalk(Shell& shell) {
    new DesktopWalk(shell);
}

void startWinGame1(Shell& shell) {
    new WinGame1(shell);
}

}  // namespace walk
