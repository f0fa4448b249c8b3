// What keeping replays costs: the recorder's work for one timer tick, set against one
// composition of the field image (done after every tick), and a seek to the end of a
// 30-minute game, which plays the whole recording from the start: into a fresh engine, and in
// the main window as the slider does.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_replay
#include "BenchMain.h"
#include "game/QuietHost.h"
#include "game/ReplayPlayer.h"
#include "game/ReplayRecorder.h"
#include "platform/TimerClock.h"
#include "render/Appearance.h"
#include "render/CellPictures.h"
#include "render/FieldDrawing.h"
#include "shell/play/ReplayFile.h"
#include "shell/window/MainUnit.h"
#include "support/TidyPlayer.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <climits>

#include <benchmark/benchmark.h>

namespace {

void BM_ComposeField(benchmark::State& state) {
    TQuietHost host;
    TGame game(host);
    TAppearance look;
    look.FigureSize = 32;
    TCellPictures pictures = LoadPictureA({}, {}, true, true, look);
    TBitmap from, to, next;
    InitBM(from, look.FieldWidth, look.FieldHeight, look);
    InitBM(to, look.FieldWidth, look.FieldHeight, look);
    InitBM(next, look.NextWidth, look.NextHeight, look);
    PreparePlainBoxes(from, next, look);
    game.SetSeed(5);
    game.NewGame();
    for (auto _ : state) {
        ComposeField(to, from, game, pictures.PictureA, pictures.LastPerson, look);
        benchmark::DoNotOptimize(to.ScanLine(0));
    }
}

// One tick as the recorder hears it: the input, its time and the end of the input.
void BM_RecordTick(benchmark::State& state) {
    TQuietHost host;
    TGame game(host);
    TReplayRecorder recorder(game);
    game.SetSeed(5);
    game.NewGame();
    const TGameInput tick{TGameInputKind::FallingTick, 0};
    std::size_t heard = 0;
    for (auto _ : state) {
        recorder.GameInput(tick);
        recorder.InputDone();
        if (++heard == MaxReplayInputs / 2) {
            state.PauseTiming(); // a new game: the recording starts again
            game.NewGame();
            heard = 0;
            state.ResumeTiming();
        }
    }
    benchmark::DoNotOptimize(recorder.Current().Inputs.data());
}

// Thirty minutes of the tidy player (a step every 30 ms) in a game with bombs, which keep its
// stack low enough to last: about 130 000 inputs, the levels climbing from 1 to the top.
TReplay ThirtyMinutes() {
    TTidyRecording played(2027, 2, false, false, true, 1);
    played.Play(30, INT_MAX, 30 * 60 * 1000);
    return played.Recorder.Current();
}

// A seek replays from the start: to the end of the game is the longest.
void BM_SeekThirtyMinutes(benchmark::State& state) {
    static const TReplay replay = ThirtyMinutes();
    for (auto _ : state) {
        const TReplayOutcome outcome = PlayThrough(replay);
        benchmark::DoNotOptimize(outcome.Score);
    }
    state.counters["inputs"] = static_cast<double>(replay.Inputs.size());
    state.counters["minutes"] = static_cast<double>(replay.Duration()) / 60000.0;
}

// The same seek in the window, which also tells the listeners (notices, sounds) and draws the
// result once: the player's wait after letting go of the slider.
void BM_SeekThirtyMinutesInTheWindow(benchmark::State& state) {
    static const TReplay replay = ThirtyMinutes();
    QTemporaryDir home; // the window's settings and data are the benchmark's own
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    TMainForm form;
    form.FormCreate({QStringLiteral("stakkato")});
    const QString file = home.filePath(QStringLiteral("long.stakkato-replay"));
    if (!WriteReplayFile(file, replay)) {
        state.SkipWithError("the replay could not be written");
        return;
    }
    form.Pieces().ReplayMenu->Open(file);
    TReplayWatch& watch = *form.Pieces().Watch;
    watch.SetPlaying(false);
    for (auto _ : state) {
        watch.Seek(watch.Length());
        benchmark::DoNotOptimize(form.Pieces().Game.Score);
    }
    state.counters["inputs"] = static_cast<double>(replay.Inputs.size());
}

} // namespace

BENCHMARK(BM_ComposeField)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordTick)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_SeekThirtyMinutes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeekThirtyMinutesInTheWindow)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunBenchmarks<QApplication>(argc, argv, "BM_ComposeField");
}
