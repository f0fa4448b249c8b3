// Saving the generator's 3840 x 2160 picture in each format: time, as a multiple of one plain
// copy of the picture's bytes in the same run, the file size ("bytes") and, for the lossy
// formats, the mean difference per colour channel from the source after reading it back
// ("mean_error", 0-255).
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_picture_save
#include "BenchMain.h"
#include "platform/Bitmap.h"
#include "platform/PictureSave.h"
#include "platform/Random.h"
#include "render/BitmapEffects.h"

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int W = 3840;
constexpr int H = 2160;

// Two of the generator's bases: the random colour field of a new window (kind 0) and the
// smooth four-colour gradient (kind 1).
const TBitmap* Current = nullptr;
const TBitmap& Picture() {
    return *Current;
}
const TBitmap& Make(int kind) {
    static TBitmap pictures[2];
    TBitmap& bmp = pictures[kind];
    if (bmp.Empty()) {
        bmp.SetSize(W, H);
        RandSeed(1);
        if (kind == 0)
            SetGenerator(bmp, 0, 0, W, H);
        else
            SetGradient4(bmp, 0, 0, W, H, 0, 192, 0, 255, 255, 0, 255, 255, 0, 255, 0, 0);
    }
    return bmp;
}

double MeanError(const QString& path) {
    TBitmap back;
    back.Assign(QImage(path));
    if (back.Width() != W || back.Height() != H)
        return -1;
    double sum = 0;
    for (int y = 0; y < H; ++y) {
        const std::uint8_t* a = Picture().ScanLine(y);
        const std::uint8_t* b = back.ScanLine(y);
        for (int i = 0; i < 3 * W; ++i)
            sum += std::abs(int(a[i]) - int(b[i]));
    }
    return sum / (3.0 * W * H);
}

void BM_Copy(benchmark::State& state) {
    Current = &Make(0);
    TBitmap to(W, H);
    const TBitmap& from = Picture();
    for (auto _ : state)
        for (int y = 0; y < H; ++y)
            std::memcpy(to.ScanLine(y), from.ScanLine(y), static_cast<std::size_t>(W) * 3);
}

void BM_Save(benchmark::State& state) {
    const auto format = static_cast<TPictureFormat>(state.range(0));
    Current = &Make(int(state.range(1)));
    static const char* names[] = {"png", "jpg", "gif", "bmp"};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bg.") + QLatin1String(names[state.range(0)]));
    state.SetLabel(std::string(names[state.range(0)]) +
                   (state.range(1) == 0 ? " random field" : " four-colour gradient"));
    for (auto _ : state)
        if (!SavePicture(Picture(), path, format))
            state.SkipWithError("could not save");
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
    if (format == TPictureFormat::Gif || format == TPictureFormat::Jpeg)
        state.counters["mean_error"] = MeanError(path);
}

} // namespace

BENCHMARK(BM_Copy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)
    ->ArgsProduct({{int(TPictureFormat::Png), int(TPictureFormat::Jpeg), int(TPictureFormat::Gif),
                    int(TPictureFormat::Bmp)},
                   {0, 1}})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunBenchmarks(argc, argv, "BM_Copy");
}
