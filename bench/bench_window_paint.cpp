// What a paint of the window costs: the field (322 x 642, cell size 32) and the whole window
// (960 x 720) put on a 32-bit surface like the screen's, from the 24-bit bitmap the drawing
// rules make (Qt converts it on every paint, a large one on its thread pool) and from the
// picture kept in the screen's format (a copy). Also the program's own conversion where a
// picture changed, for a field and for the whole window. The reference is the 24-bit field.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_window_paint
#include "BenchMain.h"
#include "platform/Bitmap.h"
#include "platform/ShownPicture.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <random>

namespace {

QSize SizeOf(const benchmark::State& state) {
    return state.range(0) ? QSize(960, 720) : QSize(322, 642);
}

TBitmap Noise(QSize size) {
    TBitmap bitmap(size.width(), size.height());
    std::mt19937 random(7);
    for (int y = 0; y < size.height(); ++y) {
        std::uint8_t* row = bitmap.ScanLine(y);
        for (int x = 0; x < 3 * size.width(); ++x)
            row[x] = static_cast<std::uint8_t>(random());
    }
    return bitmap;
}

// 0: the field; 1: the whole window.
void Paint(benchmark::State& state, bool shown) {
    const TBitmap bitmap = Noise(SizeOf(state));
    TShownPicture picture;
    const QImage& screenFormat = picture.Sync(bitmap);
    QImage surface(960, 720, QImage::Format_RGB32);
    QPainter painter(&surface);
    for (auto _ : state) {
        painter.drawImage(0, 0, shown ? screenFormat : bitmap.Image());
        benchmark::DoNotOptimize(surface.constBits());
    }
}

void BM_Paint24Bit(benchmark::State& state) {
    Paint(state, false);
}
void BM_PaintScreenFormat(benchmark::State& state) {
    Paint(state, true);
}

void BM_ConvertChanged(benchmark::State& state) {
    TBitmap bitmap = Noise(SizeOf(state));
    TShownPicture picture;
    picture.Sync(bitmap);
    for (auto _ : state) {
        bitmap.SetPixel(0, 0, static_cast<TColor>(state.iterations()));
        benchmark::DoNotOptimize(picture.Sync(bitmap).constBits());
    }
}

} // namespace

BENCHMARK(BM_Paint24Bit)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintScreenFormat)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConvertChanged)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return RunBenchmarks(argc, argv, "BM_Paint24Bit/0");
}
