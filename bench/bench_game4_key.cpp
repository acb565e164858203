// How long a key press takes game 4 from the press to the painted screen, with the real sound
// player playing the real click (SDL's dummy driver plays in real time when there is no device).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>

#include "bench/OffscreenBenchmarkMain.h"
#include "games/common/MainMenu.h"
#include "games/common/Services.h"
#include "games/game4/frmRaadwoord4.h"
#include "media/MusicPlayer.h"
#include "media/SdlSoundPlayer.h"
#include "ui/QtDialogs.h"

namespace {

class BenchPaths : public media::Paths {
public:
    QString programFolder() const override { return QStringLiteral(RAADWOORD_BIN_DIR); }
    QString currentDirectory() const override { return scratch_.path(); }

private:
    QTemporaryDir scratch_;
};

class NoMusic : public media::MusicPlayer {
public:
    void setFileName(const QString&) override {}
    QString fileName() const override { return {}; }
    void play() override {}
    void stop() override {}
    int playState() const override { return Stopped; }
};

class NoMenu : public games::MainMenu {
public:
    void showMenu() override {}
    QString playerName() const override { return {}; }
    void muziekAanUit() override {}
};

void press(QWidget* screen, char key) {
    const QString text(QChar::fromLatin1(key));
    QKeyEvent down(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QApplication::sendEvent(screen, &down);
    QKeyEvent up(QEvent::KeyRelease, 0, Qt::NoModifier, text);
    QApplication::sendEvent(screen, &up);
}

// Each press is a letter of the alphabet in turn, on a fresh word whenever a round has ended.
void BM_KeyPressToScreen(benchmark::State& state) {
    ui::QtDialogs dialogs;
    media::SdlSoundPlayer sound;
    NoMusic music;
    ui::StdRandom random;
    BenchPaths paths;
    NoMenu menu;
    media::GeenSpraak spraak;
    const games::Services services{dialogs, sound, music, random, paths, menu, spraak};
    game4::frmRaadwoord4 screen(services);
    screen.showScreen();
    screen.mnuStart_Click();
    int letter = 0;
    for (auto _ : state) {
        press(&screen, char('a' + letter));
        screen.repaint();
        state.PauseTiming();
        letter = (letter + 1) % 26;
        if (!screen.spelen()) {
            screen.tmrGewonnen_Timer();
            screen.tmrVerloren_Timer();
            screen.mnuStart_Click();
            letter = 0;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_KeyPressToScreen)->Unit(benchmark::kMillisecond)->Iterations(40)->UseRealTime();

}  // namespace

RAADWOORD_OFFSCREEN_BENCHMARK_MAIN()
