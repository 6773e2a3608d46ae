#pragma once
// The main function of the benchmarks that open windows: an application
// object on the offscreen platform (unless the caller picked one), then the
// benchmarks. A mistyped option stops the run instead of being ignored.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include <QApplication>

inline int RunWidgetBenchmarks(int argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
