#pragma once
// The benchmark programs' main(): fonts and pictures need a GUI application, and the
// offscreen platform needs no display.
#include <QGuiApplication>
#include <benchmark/benchmark.h>

inline int RunBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
