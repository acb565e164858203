// What loading an animation costs a game: reading the file, cutting it into frames and decoding
// each frame into a picture.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QImage>
#include <QString>

#include "media/GifFrames.h"

namespace {

QByteArray animation(const char* name) {
    QFile file(QStringLiteral(RAADWOORD_BEELD2_DIR "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const char* const kNames[] = {"ogen.gif", "vuur.gif", "spoken.gif"};

void BM_SplitGif(benchmark::State& state) {
    const QByteArray bytes = animation(kNames[state.range(0)]);
    if (bytes.isEmpty()) state.SkipWithError("animation not built");
    for (auto _ : state) benchmark::DoNotOptimize(media::splitGif(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.SetLabel(kNames[state.range(0)]);
}
BENCHMARK(BM_SplitGif)->DenseRange(0, 2);

void BM_SplitAndDecode(benchmark::State& state) {
    const QByteArray bytes = animation(kNames[state.range(0)]);
    if (bytes.isEmpty()) state.SkipWithError("animation not built");
    for (auto _ : state) {
        for (const media::GifFrame& frame : media::splitGif(bytes).frames)
            benchmark::DoNotOptimize(QImage::fromData(frame.gif, "GIF"));
    }
    state.SetLabel(kNames[state.range(0)]);
}
BENCHMARK(BM_SplitAndDecode)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
