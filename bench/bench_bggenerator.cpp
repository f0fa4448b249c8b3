// Times the generator's layers on a 3840 x 2160 picture, each as a multiple of one plain
// copy of the picture's bytes measured in the same run (the "copies" counter).
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_bggenerator
#include "BenchMain.h"
#include "bggenerator/Borders.h"
#include "bggenerator/Gradient3.h"
#include "bggenerator/Lighting.h"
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

namespace {

constexpr int W = 3840;
constexpr int H = 2160;

TBitmap Picture() {
    TBitmap bmp(W, H);
    RandSeed(1);
    SetGenerator(bmp, 0, 0, W, H);
    return bmp;
}

// Seconds for one plain copy of the picture's bytes, the best of a few.
double CopySeconds() {
    static const double seconds = [] {
        const TBitmap from = Picture();
        TBitmap to(W, H);
        const std::size_t rowBytes = static_cast<std::size_t>(W) * 3;
        double best = 1e9;
        for (int k = 0; k < 20; ++k) {
            const auto t0 = std::chrono::steady_clock::now();
            for (int y = 0; y < H; ++y)
                std::memcpy(to.ScanLine(y), from.ScanLine(y), rowBytes);
            benchmark::DoNotOptimize(to.ScanLine(H - 1));
            const auto t1 = std::chrono::steady_clock::now();
            best = std::min(best, std::chrono::duration<double>(t1 - t0).count());
        }
        return best;
    }();
    return seconds;
}

// Times `run` on a fresh copy of the picture per iteration and reports it in copies.
template <typename F> void Timed(benchmark::State& state, F run) {
    const TBitmap source = Picture();
    double total = 0;
    for (auto _ : state) {
        TBitmap bmp = source;
        bmp.ScanLine(0); // the copy is its own before timing
        const auto t0 = std::chrono::steady_clock::now();
        run(bmp);
        const auto t1 = std::chrono::steady_clock::now();
        const double s = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(s);
        total += s;
    }
    state.counters["copies"] = total / static_cast<double>(state.iterations()) / CopySeconds();
}

QString TextureFile() {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("texture.png"));
    if (!QFile::exists(path)) {
        QImage img(256, 256, QImage::Format_RGB32);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                const int v = (x * 7 + y * 13 + (x * y) % 31) % 256;
                img.setPixel(x, y, qRgb(v, v, v));
            }
        img.save(path);
    }
    return path;
}

void BM_Copy(benchmark::State& state) {
    Timed(state, [](TBitmap& bmp) {
        static TBitmap to(W, H);
        for (int y = 0; y < H; ++y)
            std::memcpy(to.ScanLine(y), bmp.ScanLine(y), static_cast<std::size_t>(W) * 3);
    });
}

void BM_Border1(benchmark::State& state) {
    Timed(state, [](TBitmap& bmp) { Border1(bmp, 99, RGB(10, 20, 30)); });
}

void BM_Border2(benchmark::State& state) {
    const auto s = static_cast<std::uint8_t>(state.range(0));
    Timed(state,
          [s](TBitmap& bmp) { Border2(bmp, 5, 64, 5, 128, 5, -64, 5, -128, s, 10, -10, 40); });
}

void BM_Ellipse(benchmark::State& state) {
    Timed(state, [](TBitmap& bmp) { Ellipse(bmp, 64, 2 * W, 2 * H, W / 2, H / 2, 45); });
}

void BM_Strip(benchmark::State& state) {
    Timed(state, [](TBitmap& bmp) { Strip(bmp, 64, (W + H) / 4, W / 2, H / 2, 45); });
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
BENCHMARK(BM_Border2)->Arg(0)->Arg(5)->Arg(50)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ellipse)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Strip)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Gradient3)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullRefresh)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunBenchmarks(argc, argv);
}
