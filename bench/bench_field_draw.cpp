// Times one full composition of the field image (background copy, person, falling figure and
// about 150 landed cells at a cell size of 32), with and without the landing shadow, with and
// without the marks on the cells, and of the next-figure box.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_field_draw
#include "BenchMain.h"
#include "game/Game.h"
#include "game/QuietHost.h"
#include "platform/Random.h"
#include "render/Appearance.h"
#include "render/CellMarks.h"
#include "render/CellPictures.h"
#include "render/FieldDrawing.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <ctime>
#include <memory>

namespace {

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct TScene {
    TQuietHost Host;
    TGame Game{Host};
    TAppearance Look;
    TCellPictures Pictures;
    TBitmap FieldBM1, FieldBM2, NextBM1, NextBM2;

    TScene() {
        Look.FigureSize = 32;
        Look.FigureGradient = 0;
        Pictures = LoadPictureA({}, {}, true, true, Look);
        InitBM(FieldBM1, Look.FieldWidth, Look.FieldHeight, Look);
        InitBM(FieldBM2, Look.FieldWidth, Look.FieldHeight, Look);
        InitBM(NextBM1, Look.NextWidth, Look.NextHeight, Look);
        InitBM(NextBM2, Look.NextWidth, Look.NextHeight, Look);
        PreparePlainBoxes(FieldBM1, NextBM1, Look);

        // The bottom 15 rows filled, one gap per row: 135 cells, plus scattered ones above.
        RandSeed(7);
        for (int row = 10; row < FieldRows; ++row)
            for (int column = 0; column < FieldColumns; ++column)
                if (column != row % FieldColumns)
                    Game.FieldA[column][row] = Random(Pictures.LastColor);
        for (int column = 0; column < FieldColumns; column += 2)
            Game.FieldA[column][9] = Random(Pictures.LastColor);
        Game.BeginGame = true;
        Game.Person = true;
        Game.Life = 9;
        Game.PersonX = 3;
        Game.PersonY = 8;
        ChoiceFigure(11, Game.XFigure, Game.YFigure, Game.LastElement);
        for (int i = 0; i < Game.LastElement; ++i)
            Game.YFigure[i] += 2;
        Game.ColorFigure = 4;
        Game.NextNumberFigure = 13;
        Game.NextColorFigure = 9;
    }
};

void BM_ComposeField(benchmark::State& state) {
    TScene scene;
    for (auto _ : state) {
        ComposeField(scene.FieldBM2, scene.FieldBM1, scene.Game, scene.Pictures.PictureA,
                     scene.Pictures.LastPerson, scene.Look);
        benchmark::DoNotOptimize(scene.FieldBM2.ScanLine(0));
    }
}

// The same composition with the landing shadow (0 faded cells, 1 outline).
void BM_ComposeFieldWithShadow(benchmark::State& state) {
    TScene scene;
    scene.Look.LandingShadowStyle = static_cast<int>(state.range(0));
    for (auto _ : state) {
        ComposeField(scene.FieldBM2, scene.FieldBM1, scene.Game, scene.Pictures.PictureA,
                     scene.Pictures.LastPerson, scene.Look, true);
        benchmark::DoNotOptimize(scene.FieldBM2.ScanLine(0));
    }
}

// What the shadow adds to a composition, as a share of the composition without it, both timed
// in turns within one run by the thread's CPU time, which other programs on a busy machine do
// not inflate (counter ShadowShare; the goal is at most 0.1).
void BM_LandingShadowShare(benchmark::State& state) {
    TScene scene;
    scene.Look.LandingShadowStyle = static_cast<int>(state.range(0));
    double plain = 0, shadowed = 0;
    for (auto _ : state) {
        for (const bool shadow : {false, true}) {
            const double start = ThreadSeconds();
            for (int i = 0; i < 20; ++i) {
                ComposeField(scene.FieldBM2, scene.FieldBM1, scene.Game, scene.Pictures.PictureA,
                             scene.Pictures.LastPerson, scene.Look, shadow);
                benchmark::DoNotOptimize(scene.FieldBM2.ScanLine(0));
            }
            (shadow ? shadowed : plain) += ThreadSeconds() - start;
        }
    }
    state.counters["ShadowShare"] = plain > 0 ? (shadowed - plain) / plain : 0;
}

// The same for the marks on the cells (counter MarksShare; the goal is at most 0.1).
void BM_CellMarksShare(benchmark::State& state) {
    TScene scene;
    const TCellMarks marks(scene.Pictures.PictureA, scene.Pictures.LastColor,
                           scene.Look.FigureSize);
    double plain = 0, marked = 0;
    for (auto _ : state) {
        for (const TCellMarks* m : {static_cast<const TCellMarks*>(nullptr), &marks}) {
            const double start = ThreadSeconds();
            for (int i = 0; i < 20; ++i) {
                ComposeField(scene.FieldBM2, scene.FieldBM1, scene.Game, scene.Pictures.PictureA,
                             scene.Pictures.LastPerson, scene.Look, false, m);
                benchmark::DoNotOptimize(scene.FieldBM2.ScanLine(0));
            }
            (m ? marked : plain) += ThreadSeconds() - start;
        }
    }
    state.counters["MarksShare"] = plain > 0 ? (marked - plain) / plain : 0;
}

void BM_ComposeNext(benchmark::State& state) {
    TScene scene;
    scene.Look.NextFS = static_cast<int>(state.range(0)); // 32: plain blits, 16: scaled
    for (auto _ : state) {
        ComposeNext(scene.NextBM2, scene.NextBM1, scene.Game, scene.Pictures.PictureA, scene.Look);
        benchmark::DoNotOptimize(scene.NextBM2.ScanLine(0));
    }
}

void BM_LoadPictureA(benchmark::State& state) {
    TAppearance look;
    look.FigureSize = 32;
    look.FigureGradient = static_cast<int>(state.range(0));
    look.MaxColorA = 45;
    for (auto _ : state) {
        TCellPictures pictures = LoadPictureA({}, {}, true, true, look);
        benchmark::DoNotOptimize(pictures.PictureA.data());
    }
}

} // namespace

BENCHMARK(BM_ComposeField)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComposeFieldWithShadow)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LandingShadowShare)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CellMarksShare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComposeNext)->Arg(32)->Arg(16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadPictureA)->Arg(0)->Arg(4)->Arg(46)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunBenchmarks(argc, argv, "BM_ComposeField");
}
