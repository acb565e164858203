// What an animation costs a game: reading the file, cutting it into frames, decoding each frame
// into a picture, the memory the kept frames take, and drawing a frame when it is shown.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <climits>

#include "TinyGif.h"
#include "media/AnimFrames.h"
#include "media/GifFrames.h"
#include "ui/IndexedImage.h"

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

// Splitting is linear in the file: the time per frame stays the same from 1,000 to 100,000
// one-pixel frames (the player stops at kMostFrames; here the bound is lifted).
void BM_SplitManyFrames(benchmark::State& state) {
    const QByteArray bytes = tinygif::build(
        QList<tinygif::Frame>(state.range(0), tinygif::Frame{.width = 1, .height = 1}), 1, 1);
    for (auto _ : state) benchmark::DoNotOptimize(media::splitGif(bytes, INT_MAX));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_SplitManyFrames)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Decoding every frame as Qt gives it (four bytes a pixel), against keeping it indexed as the
// player does; "kept" is the memory all frames of the animation hold afterwards.
void BM_DecodeFrames(benchmark::State& state) {
    const bool indexed = state.range(1) != 0;
    const media::GifSplit split = media::splitGif(animation(kNames[state.range(0)]));
    if (split.frames.isEmpty()) state.SkipWithError("animation not built");
    qint64 kept = 0;
    for (auto _ : state) {
        kept = 0;
        for (qsizetype k = 0; k < split.frames.size(); ++k) {
            QImage picture = QImage::fromData(split.frameGif(k), "GIF");
            if (indexed) picture = ui::asIndexed(picture);
            kept += picture.sizeInBytes();
            benchmark::DoNotOptimize(picture);
        }
    }
    state.counters["kept_KiB"] = double(kept) / 1024;
    state.SetLabel(std::string(kNames[state.range(0)]) + (indexed ? " indexed" : " 4 bytes"));
}
BENCHMARK(BM_DecodeFrames)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMicrosecond);

// What showing one frame costs: drawing it stretched over a control twice its size (a large
// screen), kept indexed or at four bytes a pixel; or, when frames were decoded only as they are
// shown, decoding it first.
void BM_ShowFrame(benchmark::State& state) {
    enum Way { Indexed, FourBytes, DecodeWhenShown };
    const Way way = Way(state.range(1));
    const media::GifSplit split = media::splitGif(animation(kNames[state.range(0)]));
    if (split.frames.isEmpty()) state.SkipWithError("animation not built");
    const QByteArray gif = split.frameGif(0);
    const QImage decoded = QImage::fromData(gif, "GIF");
    const QImage kept = way == Indexed ? ui::asIndexed(decoded) : decoded;
    QImage screen(decoded.size() * 2, QImage::Format_RGB32);
    for (auto _ : state) {
        const QImage picture = way == DecodeWhenShown ? QImage::fromData(gif, "GIF") : kept;
        QPainter p(&screen);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(screen.rect()), picture);
    }
    static const char* const kWays[] = {" indexed", " 4 bytes", " decoded when shown"};
    state.SetLabel(std::string(kNames[state.range(0)]) + kWays[way]);
}
BENCHMARK(BM_ShowFrame)->ArgsProduct({{0, 1, 2}, {0, 1, 2}})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
