// What game 2's train costs the interface thread: one tick, moving and repainting it, comes every
// 35 ms for as long as the screen is open.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "Fakes.h"
#include "games/game2/frmRaadwoord2.h"

namespace {

struct Screen {
    fakes::FakeServices fx;
    game2::frmRaadwoord2* screen = nullptr;
    Screen() {
        for (int n = 1; n <= 24; ++n)
            fx.paths.writeProgramFile(QStringLiteral("Data/G2woord%1.dat").arg(n),
                                      "paardenstal\r\nzonnebloem\r\n");
        screen = new game2::frmRaadwoord2(fx.services);
        screen->resize(1280, 800);
        screen->show();
    }
    ~Screen() { delete screen; }
};

void BM_TrainTick(benchmark::State& state) {
    Screen s;
    for (auto _ : state) {
        s.screen->Timer3_Timer();
        benchmark::DoNotOptimize(s.screen->picTrein->grab());  // the strip, drawn anew
    }
}
BENCHMARK(BM_TrainTick)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
