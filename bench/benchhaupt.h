#pragma once
// The main function of the benchmark programs that need the widgets: Qt without a screen
// (unless one is named), then the benchmarks the command line asks for.

#include <QApplication>
#include <benchmark/benchmark.h>

inline int benchHaupt(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
