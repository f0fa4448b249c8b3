#pragma once
// The benchmark programs' main(): fonts and pictures need a GUI application, and the
// offscreen platform needs no display. Machines are shared and noisy, so a program may name
// a reference benchmark: after the usual table, every result is also printed as a multiple
// of the reference measured in the same run (medians when run with repetitions), by wall
// time and by CPU time (on a busy machine the CPU time is the steadier of the two).
#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::string reference) : FReference(std::move(reference)) {}

    void ReportRuns(const std::vector<Run>& reports) override {
        ConsoleReporter::ReportRuns(reports);
        FRuns.insert(FRuns.end(), reports.begin(), reports.end());
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        const bool medians = HasMedians();
        double reference = 0.0, referenceCpu = 0.0;
        for (const Run& run : FRuns)
            if (Counts(run, medians) && run.run_name.function_name == FReference) {
                reference = Seconds(run);
                referenceCpu = CpuSeconds(run);
            }
        if (reference <= 0.0 || referenceCpu <= 0.0)
            return;
        std::printf("\nAs multiples of %s (%.3f ms real, %.3f ms CPU%s):\n", FReference.c_str(),
                    reference * 1e3, referenceCpu * 1e3, medians ? ", medians" : "");
        std::printf("  %-40s %8s %8s\n", "", "real", "CPU");
        for (const Run& run : FRuns)
            if (Counts(run, medians))
                std::printf("  %-40s %8.2f %8.2f\n", run.run_name.str().c_str(),
                            Seconds(run) / reference, CpuSeconds(run) / referenceCpu);
    }

private:
    static double Seconds(const Run& run) {
        return run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
    static double CpuSeconds(const Run& run) {
        return run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
    bool HasMedians() const {
        for (const Run& run : FRuns)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                return true;
        return false;
    }
    static bool Counts(const Run& run, bool medians) {
        if (run.error_occurred)
            return false;
        return medians ? run.run_type == Run::RT_Aggregate && run.aggregate_name == "median"
                       : run.run_type == Run::RT_Iteration;
    }

    std::string FReference;
    std::vector<Run> FRuns;
};

// `reference`: the benchmark the others are set against, or empty for none.
inline int RunBenchmarks(int argc, char** argv, const std::string& reference = {}) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (reference.empty()) {
        benchmark::RunSpecifiedBenchmarks();
    } else {
        RatioReporter reporter(reference);
        benchmark::RunSpecifiedBenchmarks(&reporter);
    }
    benchmark::Shutdown();
    return 0;
}
