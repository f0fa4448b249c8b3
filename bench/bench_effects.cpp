// Times every bitmap effect on a 3840 x 2160 bitmap, and the canvas blits a field redraw
// uses, and prints them as multiples of one plain copy of the picture's bytes (BM_Copy).
// Run: build/bench/bench_effects --benchmark_repetitions=3 (medians are set against medians)
#include "BenchMain.h"
#include "BenchTexture.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Random.h"
#include "render/BitmapEffects.h"

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>
#include <random>

namespace {

constexpr int W = 3840;
constexpr int H = 2160;

TBitmap Picture() {
    TBitmap bmp(W, H);
    RandSeed(1);
    SetGenerator(bmp, 0, 0, W, H);
    return bmp;
}

// The yardstick: one copy of the picture's bytes into another bitmap of the same size.
void BM_Copy(benchmark::State& state) {
    const TBitmap source = Picture();
    TBitmap target(W, H);
    const std::size_t bytes = static_cast<std::size_t>(source.Image().sizeInBytes());
    for (auto _ : state) {
        std::memcpy(target.Image().bits(), source.Image().constBits(), bytes);
        benchmark::ClobberMemory();
    }
}

void BM_SetBrightness(benchmark::State& state) {
    TBitmap bmp = Picture();
    for (auto _ : state)
        SetBrightness(bmp, 0, 0, W, H, 10, -5, 3);
}

void BM_SetGradient(benchmark::State& state) {
    TBitmap bmp = Picture();
    const int type = static_cast<int>(state.range(0));
    for (auto _ : state)
        SetGradient(bmp, 0, 0, W, H, type, 10, 20, 30, 240, 200, 100);
}

void BM_SetGradient2(benchmark::State& state) {
    const TBitmap source = Picture();
    TBitmap bmp = source;
    const std::size_t bytes = static_cast<std::size_t>(source.Image().sizeInBytes());
    for (auto _ : state) {
        // Every round starts from the same colours; restoring them is not timed.
        state.PauseTiming();
        std::memcpy(bmp.Image().bits(), source.Image().constBits(), bytes);
        state.ResumeTiming();
        SetGradient2(bmp, 0, 0, W, H, 255, 128, 0, 255, 255, 0);
    }
}

void BM_SetGradient4(benchmark::State& state) {
    TBitmap bmp(W, H);
    for (auto _ : state)
        SetGradient4(bmp, 0, 0, W, H, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255);
}

void BM_SetHSL(benchmark::State& state) {
    TBitmap bmp = Picture();
    for (auto _ : state)
        SetHSL(bmp, 0, 0, W, H, 45, 10);
}

// The same on noise: no two neighbours alike, so no run of equal pixels to share the work.
void BM_SetHSLNoise(benchmark::State& state) {
    TBitmap bmp(W, H);
    std::mt19937 rng(1);
    for (int y = 0; y < H; ++y) {
        std::uint8_t* p = bmp.ScanLine(y);
        for (int i = 0; i < 3 * W; ++i)
            p[i] = static_cast<std::uint8_t>(rng());
    }
    for (auto _ : state)
        SetHSL(bmp, 0, 0, W, H, 45, 10);
}

void BM_SetGenerator(benchmark::State& state) {
    TBitmap bmp(W, H);
    for (auto _ : state)
        SetGenerator(bmp, 0, 0, W, H);
}

void BM_SetTexture(benchmark::State& state) {
    const QString file = TextureFile();
    TBitmap bmp = Picture();
    const int relief = static_cast<int>(state.range(0));
    for (auto _ : state)
        SetTexture(file, bmp, 32, relief);
}

void BM_SetShadow(benchmark::State& state) {
    TBitmap bmp(W, H);
    bmp.Canvas().Font.Font = QFont("DejaVu Sans", 24);
    for (auto _ : state)
        SetShadow(bmp.Canvas(), 100, 100, 3, clBlack, true, clWhite, "Score 123456");
}

// A field redraw: the background copied, then 200 cell pictures of 32 x 32.
void BM_FieldRedraw(benchmark::State& state) {
    const bool transparent = state.range(0) != 0;
    TBitmap background(322, 642);
    TBitmap field(322, 642);
    TBitmap cell(32, 32);
    SetGenerator(cell, 0, 0, 32, 32);
    cell.SetPixel(0, 0, clFuchsia);
    cell.Transparent = transparent;
    for (auto _ : state) {
        field.Canvas().Draw(0, 0, background);
        for (int r = 0; r < 20; ++r)
            for (int c = 0; c < 10; ++c)
                field.Canvas().Draw(c * 32 + 1, r * 32 + 1, cell);
    }
}

void BM_StretchDraw(benchmark::State& state) {
    const TBitmap picture = Picture();
    TBitmap bmp(1422, 711);
    for (auto _ : state)
        bmp.Canvas().StretchDraw(QRect(-237, 0, 1896, 711), picture);
}

} // namespace

// Large pictures may be worked on by two threads: wall time and the whole process' CPU time.
BENCHMARK(BM_Copy)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_SetBrightness)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_SetGradient)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK(BM_SetGradient2)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_SetGradient4)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_SetHSL)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_SetHSLNoise)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_SetGenerator)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_SetTexture)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK(BM_SetShadow)->Unit(benchmark::kMicrosecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_FieldRedraw)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK(BM_StretchDraw)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

int main(int argc, char** argv) {
    return RunBenchmarks(argc, argv, "BM_Copy");
}
