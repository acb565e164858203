// How long a typed letter takes from the key press to the painted screen in the games whose
// letters are clicked (1 and 6 here), on fake services: no sound plays, no box waits.
#include <QApplication>
#include <QKeyEvent>
#include <functional>

#include "Fakes.h"
#include "bench/OffscreenBenchmarkMain.h"
#include "games/game1/frmRaadwoord1.h"
#include "games/game6/frmRaadwoord6.h"

namespace {

void press(QWidget* screen, char key) {
    const QString text(QChar::fromLatin1(key));
    QKeyEvent down(QEvent::KeyPress, Qt::Key_A + (key - 'a'), Qt::NoModifier, text);
    QApplication::sendEvent(screen, &down);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_A + (key - 'a'), Qt::NoModifier, text);
    QApplication::sendEvent(screen, &up);
}

// Letters that are not in the word, so every press plays and no round ends: q, x, y, z, w
// rotate, a fresh round before the chances run out.
template <class Screen>
void typeLetters(benchmark::State& state, Screen& screen, const std::function<void()>& newRound) {
    const char letters[] = "qxyzw";
    int i = 0;
    for (auto _ : state) {
        press(&screen, letters[i]);
        screen.repaint();
        state.PauseTiming();
        if (++i == 5) {
            i = 0;
            newRound();
        }
        state.ResumeTiming();
    }
}

void BM_Game1TypedLetter(benchmark::State& state) {
    fakes::FakeServices fx;
    fx.paths.writeProgramFile("Data/G1woord1.dat", fakes::wordList({"banaan"}));
    game1::frmRaadwoord1 screen(fx.services);
    screen.showScreen();
    screen.mnuStart_Click();
    typeLetters(state, screen, [&] { screen.mnuStart_Click(); });
}
BENCHMARK(BM_Game1TypedLetter)->Unit(benchmark::kMicrosecond)->Iterations(200)->UseRealTime();

void BM_Game6TypedLetter(benchmark::State& state) {
    fakes::FakeServices fx;
    fx.paths.writeProgramFile("Data/G6woord1.dat", fakes::wordList({"banaan"}, 225));
    game6::frmRaadwoord6 screen(fx.services);
    screen.showScreen();
    screen.mnuNiveau_Click(1);
    typeLetters(state, screen, [&] { screen.mnuNiveau_Click(1); });
}
BENCHMARK(BM_Game6TypedLetter)->Unit(benchmark::kMicrosecond)->Iterations(200)->UseRealTime();

}  // namespace

RAADWOORD_OFFSCREEN_BENCHMARK_MAIN()
