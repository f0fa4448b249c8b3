// Times the generator's layers on a 3840 x 2160 picture, each as a multiple of one plain
// copy of the picture's bytes measured in the same run (the "copies" counter).
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_bggenerator
#include "BenchMain.h"
#include "BenchTexture.h"
#include "bggenerator/Borders.h"
#include "bggenerator/Gradient3.h"
#include "bggenerator/Lighting.h"
#include "bggenerator/LightingDetail.h"
#include "bggenerator/Pipeline.h"
#include "platform/Bitmap.h"
#include "platform/Random.h"
#include "render/BitmapEffects.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <ctime>
#include <sys/resource.h>

namespace {

constexpr int W = 3840;
constexpr int H = 2160;

TBitmap Picture() {
    TBitmap bmp(W, H);
    RandSeed(1);
    SetGenerator(bmp, 0, 0, W, H);
    return bmp;
}

struct Seconds {
    double Wall = 0, Cpu = 0;
};

double CpuNow() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

double WallNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// One plain copy of the picture's bytes into a bitmap that is already in memory: the mean
// of many, in wall and processor time, measured the way the layers are.
Seconds CopySeconds() {
    static const Seconds seconds = [] {
        const TBitmap from = Picture();
        TBitmap to(W, H);
        const std::size_t rowBytes = static_cast<std::size_t>(W) * 3;
        const int runs = 50;
        const double w0 = WallNow(), c0 = CpuNow();
        for (int k = 0; k < runs; ++k) {
            for (int y = 0; y < H; ++y)
                std::memcpy(to.ScanLine(y), from.ScanLine(y), rowBytes);
            benchmark::DoNotOptimize(to.ScanLine(H - 1));
        }
        return Seconds{(WallNow() - w0) / runs, (CpuNow() - c0) / runs};
    }();
    return seconds;
}

long MinorFaults() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}

// Times `run` on a fresh copy of the picture per iteration and reports it in copies: of wall
// time ("copies") and of processor time of all threads ("cpu_copies"); also the page faults
// per run ("faults": first touches of fresh memory, each a trip into the kernel).
template <typename F> void Timed(benchmark::State& state, F run) {
    const TBitmap source = Picture();
    const Seconds copy = CopySeconds();
    Seconds total;
    long faults = 0;
    for (auto _ : state) {
        TBitmap bmp = source;
        bmp.ScanLine(0); // the copy is its own before timing
        const long f0 = MinorFaults();
        const double w0 = WallNow(), c0 = CpuNow();
        run(bmp);
        const double wall = WallNow() - w0;
        faults += MinorFaults() - f0;
        total.Cpu += CpuNow() - c0;
        total.Wall += wall;
        state.SetIterationTime(wall);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["copies"] = total.Wall / n / copy.Wall;
    state.counters["cpu_copies"] = total.Cpu / n / copy.Cpu;
    state.counters["faults"] = static_cast<double>(faults) / n;
}

// The reference itself, timed like a layer: about 1 copy when the machine is quiet.
void BM_Copy(benchmark::State& state) {
    TBitmap to(W, H);
    to.ScanLine(0);
    Timed(state, [&to](TBitmap& bmp) {
        for (int y = 0; y < H; ++y)
            std::memcpy(to.ScanLine(y), bmp.ScanLine(y), static_cast<std::size_t>(W) * 3);
    });
}

void BM_Border1(benchmark::State& state) {
    Timed(state, [](TBitmap& bmp) { Border1(bmp, 99, RGB(10, 20, 30)); });
}

// The default bands at smoothness 0, 5 and 50; the last also with the halves and the
// highlight, so that every pixel changes.
void BM_Border2(benchmark::State& state) {
    const auto s = static_cast<std::uint8_t>(state.range(0));
    const int extra = static_cast<int>(state.range(1));
    Timed(state, [s, extra](TBitmap& bmp) {
        Border2(bmp, 5, 64, 5, 128, 5, -64, 5, -128, s, extra, -extra, 4 * extra);
    });
}

// Argument 0: as the generator calls them (eight lanes where the processor has them);
// 1: the four-key run search other processors take.
LightingWay WayOf(const benchmark::State& state) {
    return state.range(0) == 0 && LightingEightLanes() ? LightingWay::EightLanes
                                                       : LightingWay::Runs;
}

void BM_Ellipse(benchmark::State& state) {
    const LightingWay way = WayOf(state);
    Timed(state, [way](TBitmap& bmp) { EllipseBy(way, bmp, 64, 2 * W, 2 * H, W / 2, H / 2, 45); });
}

void BM_Strip(benchmark::State& state) {
    const LightingWay way = WayOf(state);
    Timed(state, [way](TBitmap& bmp) { StripBy(way, bmp, 64, (W + H) / 4, W / 2, H / 2, 45); });
}

void BM_Gradient3(benchmark::State& state) {
    Gradient3Params p;
    p.Radial = state.range(0) == 0;
    p.Direction = 1;
    Timed(state, [p](TBitmap& bmp) { Gradient3(bmp, p); });
}

// A full refresh with every layer on: random base, texture with relief 2, border 1,
// border 2 at smoothness 50, ellipse, strip.
void BM_FullRefresh(benchmark::State& state) {
    BGSettings s;
    SizesFromClient(s, W, H);
    s.TextureE = TextureFile();
    s.ReliefE = QStringLiteral("2");
    s.Border1TB = s.Border2TB = s.EllipseTB = s.StripTB = true;
    s.SmoothnessE = QStringLiteral("50");
    std::unique_ptr<TBitmap> bmp;
    Timed(state, [&](TBitmap&) { RefreshBM(s, bmp, W, H); });
}

} // namespace

BENCHMARK(BM_Copy)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Border1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Border2)
    ->Args({0, 0})
    ->Args({5, 0})
    ->Args({50, 0})
    ->Args({50, 10})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ellipse)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Strip)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Gradient3)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullRefresh)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunBenchmarks(argc, argv);
}
