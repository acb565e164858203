#include "app/SelfTest.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "app/Shell.h"
#include "app/frmEinde.h"
#include "app/frmMenu.h"

namespace app {
namespace {

constexpr int kPollMs = 100;
constexpr int kMaxPollsPerStep = 200;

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
    int step_ = 0;
    int polls_ = 0;
};

}  // namespace

void startSelfTestIfAsked(Shell& shell) {
    if (qEnvironmentVariable("RAADWOORD_SELFTEST") != QLatin1String("1")) return;
    new Walk(shell);
}

}  // namespace app
