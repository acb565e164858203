#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

// The main of a benchmark that builds real screens: Qt's offscreen platform, one application.
#define RAADWOORD_OFFSCREEN_BENCHMARK_MAIN()     \
    int main(int argc, char** argv) {            \
        qputenv("QT_QPA_PLATFORM", "offscreen"); \
        QApplication app(argc, argv);            \
        benchmark::Initialize(&argc, argv);      \
        benchmark::RunSpecifiedBenchmarks();     \
        benchmark::Shutdown();                   \
        return 0;                                \
    }
