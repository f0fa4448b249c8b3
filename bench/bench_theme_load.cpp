// Times the window-free half of loading a theme: reading every key of a full theme file, and
// composing a 948 x 711 background with a picture-wide gradient, duotone and texture, painted
// areas, frames, and the painted states of ten buttons. The reference is one plain copy of
// the background's bytes, measured in the same run.
// The same composition at 3840 x 2160 with every area painted follows, with each of its steps
// timed alone so that their shares of the whole can be told; its reference is one copy of
// that picture's bytes.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_theme_load
#include "BenchMain.h"
#include "platform/IniFile.h"
#include "platform/Random.h"
#include "render/Background.h"
#include "render/BitmapEffects.h"
#include "render/FieldDrawing.h"
#include "theme/ControlPictures.h"
#include "theme/ThemeBackground.h"
#include "theme/ThemeGame.h"
#include "theme/ThemeReader.h"

#include <QFileInfo>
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

// The largest background a picture may give, with every area painted: the whole picture with a
// four-corner gradient, duotone and a texture with relief; the field brightened, the next box
// generated, the table with a four-corner and the strip with a two-colour gradient, each with
// a duotone. The theme format's window stops at 3200 pixels wide, so the size is set here.
struct TBigTheme {
    TFullTheme Files;
    TThemeValues Values;

    TBigTheme() {
        ReadTheme(TMemIniFile(Files.Path), Values, Files.Context);
        TAppearance& look = Values.Look;
        look.FigureSize = look.NextFS = 64;
        ComputeGeometry(look);
        look.ClientWidthS = 3840;
        look.ClientHeightS = 2160;
        look.FieldLeft = (look.ClientWidthS - look.FieldWidth) / 2;
        look.FieldTop = (look.ClientHeightS - look.FieldHeight) / 2;
        look.NextLeft = look.FieldLeft + look.FieldWidth + 256;
        look.NextTop = look.FieldTop + 64;
        look.TableWidth = 64 * 7;
        look.TableLeft = look.FieldLeft - look.TableWidth - 256;
        look.TableTop = look.FieldTop;
        TBackgroundLook& bg = Values.Background;
        bg.TextureRelief = 2;
        bg.Field = {};
        bg.Field.BrightnessR = 20;
        bg.Field.BrightnessB = -10;
        bg.Next = {};
        bg.Next.Generator = 1;
        bg.Table[0] = {};
        bg.Table[0].Gradient = 4;
        bg.Table[0].GradientR = {10, 200, 30, 90};
        bg.Table[1] = {};
        bg.Table[1].Gradient = 2;
        bg.Table[1].GradientG = {30, 220, 0, 0};
        for (TAreaPaint* area : {&bg.Field, &bg.Next, &bg.Table[0], &bg.Table[1]})
            area->FinalGradient = true;
    }
    TPictureFolders Folders() const { return {Values.PicturesPath, Files.Context.IniPath, {}}; }
};

void BM_CopyBigBackgroundBytes(benchmark::State& state) {
    QImage from(3840, 2160, QImage::Format_RGB888), to(3840, 2160, QImage::Format_RGB888);
    from.fill(Qt::gray);
    for (auto _ : state) {
        std::memcpy(to.bits(), from.constBits(), static_cast<std::size_t>(from.sizeInBytes()));
        benchmark::DoNotOptimize(to.bits());
    }
}

void BM_ComposeBigBackground(benchmark::State& state) {
    TBigTheme theme;
    RandSeed(1);
    for (auto _ : state) {
        TBitmap field, next;
        InitBM(field, theme.Values.Look.FieldWidth, theme.Values.Look.FieldHeight,
               theme.Values.Look);
        InitBM(next, theme.Values.Look.NextWidth, theme.Values.Look.NextHeight, theme.Values.Look);
        auto background = ComposeThemeBackground(theme.Values, theme.Files.Context, field, next);
        benchmark::DoNotOptimize(background.get());
    }
}

// One step of the big composition, on a picture that already has the gradient.
enum TBigStep {
    PictureGradient,
    PictureDuotone,
    PictureTexture,
    FieldArea,
    NextArea,
    TableArea,
    StripArea,
    Frames,
    Captions,
    BoxCopies,
    BigStepCount
};
const char* const BigStepNames[BigStepCount] = {
    "picture gradient", "picture duotone", "texture",      "field area", "next area",
    "table area",       "strip area",      "frames+grids", "captions",   "box copies"};

void BM_BigStep(benchmark::State& state) {
    const auto step = static_cast<TBigStep>(state.range(0));
    state.SetLabel(BigStepNames[step]);
    TBigTheme theme;
    const TAppearance& look = theme.Values.Look;
    const TBackgroundLook& bg = theme.Values.Background;
    const TPictureFolders folders = theme.Folders();
    RandSeed(1);
    std::unique_ptr<TBitmap> picture = MakeBackgroundPicture(bg, look, folders);
    const auto areas = BackgroundAreas(look);
    const auto paints = AreaPaints(bg);
    TBitmap field, next;
    InitBM(field, look.FieldWidth, look.FieldHeight, look);
    InitBM(next, look.NextWidth, look.NextHeight, look);
    const QRect whole(0, 0, picture->Width(), picture->Height());
    if (!QFileInfo::exists(folders.FullName(bg.Texture))) {
        state.SkipWithError("the texture picture is missing");
        return;
    }
    for (auto _ : state) {
        switch (step) {
        case PictureGradient: {
            const TAreaPaint& p = bg.Picture;
            SetGradient4(*picture, 0, 0, whole.width(), whole.height(), p.GradientR[0],
                         p.GradientG[0], p.GradientB[0], p.GradientR[1], p.GradientG[1],
                         p.GradientB[1], p.GradientR[2], p.GradientG[2], p.GradientB[2],
                         p.GradientR[3], p.GradientG[3], p.GradientB[3]);
            break;
        }
        case PictureDuotone:
            PaintDuotone(*picture, whole, bg.Picture);
            break;
        case PictureTexture:
            SetTexture(folders.FullName(bg.Texture), *picture, bg.TextureTransparency,
                       bg.TextureRelief);
            break;
        case FieldArea:
        case NextArea:
        case TableArea:
        case StripArea: {
            const std::size_t i = static_cast<std::size_t>(step - FieldArea);
            PaintArea(*picture, areas[i], *paints[i]);
            break;
        }
        case Frames:
            DrawBackgroundFrames(*picture, look);
            break;
        case Captions:
            PaintCaptions(*picture, theme.Values.Texts);
            break;
        case BoxCopies:
            CopyBoxBackgrounds(*picture, field, next, look);
            break;
        case BigStepCount:
            break;
        }
        benchmark::DoNotOptimize(picture->ScanLine(0));
    }
}

} // namespace

BENCHMARK(BM_CopyBigBackgroundBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComposeBigBackground)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BigStep)->DenseRange(0, BigStepCount - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyBackgroundBytes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadFullTheme)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComposeBackground)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunBenchmarks(argc, argv, "BM_CopyBigBackgroundBytes");
}
