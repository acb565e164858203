/*
 * Drives the program through a fixed walk on a timer. A Walk object checks every 100 ms whether
 * the effect of its last action has appeared, then takes the next action: menu, game 1, back to
 * the menu, then the farewell. Progress lines go to stdout. Each step may take at most 200 polls,
 * after which the walk reports where it stuck and leaves the event loop with exit code 1.
 */
#include "app/SelfTest.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <cstdio>

#include "app/Shell.h"
#include "app/frmEinde.h"
#include "app/frmMenu.h"

namespace app {
namespace {

constexpr int kPollMs = 100;
// 200 polls of 100 ms give each step 20 seconds.
constexpr int kMaxPollsPerStep = 200;

// Resident memory in MB from the Linux process status file, whose VmRSS line counts kB: "VmRSS:
// 204800 kB" gives 204800 / 1024 = 200.0. Gives -1 when the file cannot be opened or has no such
// line.
double rssMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return -1;
}

void report(const QString& line) {
    std::printf("selftest: %s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

ui::Screen* visibleGame(const frmMenu* menu) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* screen = qobject_cast<ui::Screen*>(w);
        if (screen && screen != menu && screen->isVisible()) return screen;
    }
    return nullptr;
}

QAction* menuItem(QWidget* screen, const QString& caption) {
    for (QAction* action : screen->findChildren<QAction*>()) {
        // Mnemonic ampersands are removed before comparing, so a caption "&Afsluiten" matches
        // "Afsluiten"; the first match wins.
        if (action->text().remove(QLatin1Char('&')) == caption) return action;
    }
    return nullptr;
}

// One step per tick: each waits for what the previous one caused.
class Walk : public QObject {
public:
    explicit Walk(Shell& shell) : QObject(qApp), shell_(shell) {
        connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
        timer_.start(kPollMs);
    }

private:
    void tick() {
        if (++polls_ > kMaxPollsPerStep) {
            report(QStringLiteral("stuck at step %1").arg(step_));
            QCoreApplication::exit(1);
            return;
        }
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
            // With the variable unset, extraVisits_ is 0: the first return to the menu counts as
            // visit 1, reports nothing and goes on to the farewell.
            if (visits_ == 20 || visits_ == 60 || (visits_ == extraVisits_ && visits_ > 1))
                report(QStringLiteral("rss after %1 visits: %2 MB")
                           .arg(visits_)
                           .arg(rssMb(), 0, 'f', 1));
            if (visits_ < extraVisits_) {
                // Once more into game 1 and back, to see memory stay flat over many visits.
                menu->Command[1]->click();
                step_ = 1;
                polls_ = 0;
                return;
            }
            report(QStringLiteral("back in menu"));
            menu->cmdEinde->click();
            next();
        } else if (step_ == 3 && !shell_.menu()) {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (qobject_cast<frmEinde*>(w) && w->isVisible()) {
                    report(QStringLiteral("farewell shown"));
                    timer_.stop();
                }
            }
        }
    }

    void next() {
        ++step_;
        polls_ = 0;
    }

    Shell& shell_;
    QTimer timer_;
    // RAADWOORD_SELFTEST_VISITS=N: visit game 1 N times before the farewell, reporting the
    // resident memory after 20 and 60 visits and after the last.
    const int extraVisits_ = qEnvironmentVariableIntValue("RAADWOORD_SELFTEST_VISITS");
    int visits_ = 0;
    int step_ = 0;
    int polls_ = 0;
};

}  // namespace

void startSelfTestIfAsked(Shell& shell) {
    if (qEnvironmentVariable("RAADWOORD_SELFTEST") != QLatin1String("1")) return;
    new Walk(shell);
}

}  // namespace app
