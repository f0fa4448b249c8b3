// What keeping replays costs: the recorder's work for one timer tick, set against one
// composition of the field image (done after every tick), and a seek to the end of a
// 30-minute game, which plays the whole recording into a fresh engine.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_replay
#include "BenchMain.h"
#include "game/QuietHost.h"
#include "game/ReplayPlayer.h"
#include "game/ReplayRecorder.h"
#include "platform/TimerClock.h"
#include "render/Appearance.h"
#include "render/CellPictures.h"
#include "render/FieldDrawing.h"
#include "support/TidyPlayer.h"

#include <benchmark/benchmark.h>
#include <chrono>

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

// The tidy player's game on this seed, plain figures from level 13, its
// inputs as dense as play at level 13 makes them (one step of the player every 20 ms).
TReplay LongGame() {
    TQuietHost host;
    TManualClock clock;
    TGame game(host, &clock);
    TReplayRecorder recorder(game, [&clock] { return clock.Now(); });
    TTidyPlayer player;
    game.SetSeed(2027);
    game.SetGameType(1, false, false, false);
    game.InitialLevel = 13;
    game.NewGame();
    while (game.BeginGame && clock.Now() < 30 * 60 * 1000) {
        clock.Advance(20);
        player.Step(game);
    }
    return recorder.Current();
}

// A seek replays from the start: its cost grows with the inputs before the point. The game is
// shorter than 30 minutes, so the figure also gives the time for 30 minutes of the same inputs.
void BM_SeekThirtyMinutes(benchmark::State& state) {
    static const TReplay replay = LongGame();
    const auto began = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const TReplayOutcome outcome = PlayThrough(replay);
        benchmark::DoNotOptimize(outcome.Score);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    const double minutes = static_cast<double>(replay.Duration()) / 60000.0;
    state.counters["inputs"] = static_cast<double>(replay.Inputs.size());
    state.counters["minutes"] = minutes;
    state.counters["ms_for_30_min"] =
        seconds / static_cast<double>(state.iterations()) * 1000.0 * 30.0 / minutes;
}

} // namespace

BENCHMARK(BM_ComposeField)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordTick)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_SeekThirtyMinutes)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunBenchmarks(argc, argv, "BM_ComposeField");
}
