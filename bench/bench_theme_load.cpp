// Times the window-free half of loading a theme: reading every key of a full theme file, and
// composing a 948 x 711 background with a picture-wide gradient, duotone and texture, painted
// areas, frames, and the painted states of ten buttons. The reference is one plain copy of
// the background's bytes, measured in the same run.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_theme_load
#include "BenchMain.h"
#include "platform/IniFile.h"
#include "platform/Random.h"
#include "render/FieldDrawing.h"
#include "theme/ControlPictures.h"
#include "theme/ThemeBackground.h"
#include "theme/ThemeReader.h"

#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>

namespace {

// A theme with every key written, in a temporary folder, and a texture picture beside it.
struct TFullTheme {
    QTemporaryDir Dir;
    QString Path = Dir.filePath("full.ini");
    TThemeReadContext Context;

    TFullTheme() {
        Context.IniPath = Dir.path() + "/";
        Context.CaptionSizes.fill(QSize(40, 20));
        QImage texture(128, 128, QImage::Format_RGB32);
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x)
                texture.setPixel(x, y, qRgb((x * 7) & 255, (y * 5) & 255, (x ^ y) & 255));
        texture.save(Dir.filePath("texture.png"));

        TThemeValues v;
        v.Background.Picture.Gradient = 4;
        v.Background.Picture.GradientR = {255, 0, 40, 200};
        v.Background.Picture.FinalGradient = true;
        v.Background.Texture = "texture.png";
        v.Background.Field.BrightnessR = 20;
        v.Background.Next.Generator = 1;
        v.Background.Table[0].Gradient = 2;
        v.Background.Table[1].Gradient = 1;
        v.Texts[0].Shadow = 2;
        for (TButtonEx& b : v.Buttons)
            b.Transparent = true;
        TMemIniFile ini(Path);
        WriteTheme(ini, v);
        ini.UpdateFile();
    }
};

void BM_CopyBackgroundBytes(benchmark::State& state) {
    QImage from(948, 711, QImage::Format_RGB888), to(948, 711, QImage::Format_RGB888);
    from.fill(Qt::gray);
    for (auto _ : state) {
        std::memcpy(to.bits(), from.constBits(), static_cast<std::size_t>(from.sizeInBytes()));
        benchmark::DoNotOptimize(to.bits());
    }
}

void BM_ReadFullTheme(benchmark::State& state) {
    TFullTheme theme;
    for (auto _ : state) {
        const TMemIniFile ini(theme.Path);
        TThemeValues values;
        ReadTheme(ini, values, theme.Context);
        benchmark::DoNotOptimize(values.Look.FieldLeft);
    }
}

void BM_ComposeBackground(benchmark::State& state) {
    TFullTheme theme;
    TThemeValues values;
    ReadTheme(TMemIniFile(theme.Path), values, theme.Context);
    RandSeed(1);
    for (auto _ : state) {
        TBitmap field, next;
        InitBM(field, values.Look.FieldWidth, values.Look.FieldHeight, values.Look);
        InitBM(next, values.Look.NextWidth, values.Look.NextHeight, values.Look);
        auto background = ComposeThemeBackground(values, theme.Context, field, next);
        std::vector<TBitmap> pictures;
        for (const TButtonEx& b : values.Buttons)
            if (b.Look.Visible)
                for (TBitmap& p :
                     MakeButtonPictures(b, background.get(), values.Look.TableGridColor, {}))
                    pictures.push_back(std::move(p));
        benchmark::DoNotOptimize(pictures.data());
    }
}

} // namespace

BENCHMARK(BM_CopyBackgroundBytes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadFullTheme)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComposeBackground)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunBenchmarks(argc, argv);
}
