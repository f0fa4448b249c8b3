#pragma once
// The benchmark programs' main(): fonts and pictures need a GUI application, and the
// offscreen platform needs no display. Machines are shared and noisy, so a program may name
// a reference benchmark: after the usual table, every result is also printed as a multiple
// of the reference measured in the same run (medians when run with repetitions), by wall
// time and by CPU time (on a busy machine the CPU time is the steadier of the two). The
// multiples are for the console only: --benchmark_format=csv or json prints just the results.
#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

// Shows the results through the reporter that --benchmark_format chose and, when that is the
// console, adds the ratio table after them. CSV and JSON output stay machine-readable.
class RatioReporter : public benchmark::BenchmarkReporter {
public:
    RatioReporter(benchmark::BenchmarkReporter& display, std::string reference)
        : FDisplay(display), FReference(std::move(reference)),
          FConsole(dynamic_cast<benchmark::ConsoleReporter*>(&display) != nullptr) {}

    bool ReportContext(const Context& context) override { return FDisplay.ReportContext(context); }

    void ReportRuns(const std::vector<Run>& reports) override {
        FDisplay.ReportRuns(reports);
        FRuns.insert(FRuns.end(), reports.begin(), reports.end());
    }

    void Finalize() override {
        FDisplay.Finalize();
        if (!FConsole)
            return;
        const bool medians = HasMedians();
        double reference = 0.0, referenceCpu = 0.0;
        for (const Run& run : FRuns)
            if (Counts(run, medians) && run.run_name.function_name == FReference) {
                reference = Seconds(run);
                referenceCpu = CpuSeconds(run);
            }
        if (reference <= 0.0 || referenceCpu <= 0.0)
            return;
        std::ostream& out = GetOutputStream();
        out << Format("\nAs multiples of %s (%.3f ms real, %.3f ms CPU%s):\n", FReference.c_str(),
                      reference * 1e3, referenceCpu * 1e3, medians ? ", medians" : "")
            << Format("  %-40s %8s %8s\n", "", "real", "CPU");
        for (const Run& run : FRuns)
            if (Counts(run, medians))
                out << Format("  %-40s %8.2f %8.2f\n", run.run_name.str().c_str(),
                              Seconds(run) / reference, CpuSeconds(run) / referenceCpu);
        out.flush();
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

    template <class... Args> static std::string Format(const char* format, Args... args) {
        char line[256];
        std::snprintf(line, sizeof line, format, args...);
        return line;
    }

    benchmark::BenchmarkReporter& FDisplay;
    std::string FReference;
    bool FConsole;
    std::vector<Run> FRuns;
};

// The library writes its context (date, machine, load) into a CSV results file ahead of the
// table; a file meant for CSV readers gets the table alone.
class CsvTableOnly : public benchmark::CSVReporter {
public:
    bool ReportContext(const Context&) override { return true; }
};

// Whether the command line asks for a results file in CSV (read before the library takes its
// flags out of the arguments).
inline bool CsvResultsFile(int argc, char** argv) {
    bool file = false, csv = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        file = file || (arg.rfind("--benchmark_out=", 0) == 0 && arg.size() > 16);
        if (arg.rfind("--benchmark_out_format=", 0) == 0)
            csv = arg == "--benchmark_out_format=csv";
    }
    return file && csv;
}

// `reference`: the benchmark the others are set against, or empty for none. Benchmarks of
// windows run under a QApplication.
template <class TApplication = QGuiApplication>
inline int RunBenchmarks(int argc, char** argv, const std::string& reference = {}) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    const bool csvFile = CsvResultsFile(argc, argv);
    benchmark::Initialize(&argc, argv);
    // The reporter that --benchmark_format asks for (the library keeps it for the process).
    benchmark::BenchmarkReporter* display = benchmark::CreateDefaultDisplayReporter();
    CsvTableOnly csv;
    benchmark::BenchmarkReporter* file = csvFile ? &csv : nullptr;
    if (reference.empty()) {
        benchmark::RunSpecifiedBenchmarks(display, file);
    } else {
        RatioReporter reporter(*display, reference);
        benchmark::RunSpecifiedBenchmarks(&reporter, file);
    }
    benchmark::Shutdown();
    return 0;
}
