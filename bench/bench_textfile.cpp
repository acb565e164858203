// How long drawing a word costs: a game reads its whole list as items twice per word.
#include <benchmark/benchmark.h>

#include <QByteArray>

#include "media/LaadGeluid.h"
#include "media/TextFile.h"

namespace {

// Each line is "woord", a two-digit number and CRLF, 9 bytes; i % 100 makes the numbers repeat, so
// 1600 words hold woord00 to woord99 sixteen times over.
QByteArray wordList(int words) {
    QByteArray bytes;
    for (int i = 0; i < words; ++i)
        bytes += "woord" + QByteArray::number(i % 100).rightJustified(2, '0') + "\r\n";
    return bytes;
}

void BM_ReadListAsItems(benchmark::State& state) {
    const QByteArray list = wordList(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        media::ItemReader reader(list);
        int count = 0;
        while (!reader.atEnd()) {
            benchmark::DoNotOptimize(reader.readItem());
            ++count;
        }
        benchmark::DoNotOptimize(count);
    }
    // Items processed is iterations times the word count, so the reported rate reads in words per
    // second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadListAsItems)->Arg(1600)->Arg(20000);

void BM_TrimSoundImage(benchmark::State& state) {
    // A 200000-byte image: "RIFF", a size field of 199992 in the host's byte order, then 199992
    // spaces, so the field counts exactly the bytes after the first eight.
    QByteArray image("RIFF");
    const quint32 declared = 200000 - 8;
    image.append(reinterpret_cast<const char*>(&declared), 4);
    image.append(QByteArray(200000 - 8, ' '));
    for (auto _ : state) benchmark::DoNotOptimize(media::trimSoundImage(image));
}
BENCHMARK(BM_TrimSoundImage);

}  // namespace

BENCHMARK_MAIN();
