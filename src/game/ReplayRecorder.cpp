#include "game/ReplayRecorder.h"

#include <algorithm>
#include <chrono>

namespace {

std::int64_t SteadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::int64_t SystemMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

TReplayRecorder::TReplayRecorder(TGame& game, std::function<std::int64_t()> clock)
    : WallClock(SystemMs), Game(game), Clock(clock ? std::move(clock) : SteadyMs) {
    Game.Tap(this);
    Game.Listen(*this);
}

TReplayRecorder::~TReplayRecorder() {
    Game.Tap(nullptr);
    Game.StopListening(*this);
}

void TReplayRecorder::GameInput(const TGameInput& input) {
    if (input.Kind == TGameInputKind::NewGame) {
        if (BeforeNewGame)
            BeforeNewGame();
        FHeardNewGame = true;
        // Heard before the new game draws anything: the engine is still as it was set.
        FRecording = !FSkipNext;
        FSkipNext = false;
        FCurrent = TReplay{};
        if (!FRecording)
            return;
        TReplayStart& s = FCurrent.Start;
        s.Seed = Game.Seed();
        s.Draws = Game.Draws();
        s.GameType = Game.GameType;
        s.Person = Game.Person;
        s.Figures = Game.Figures;
        s.Bombs = Game.Bombs;
        // The new game holds it to the levels there are; only the new game reads it.
        s.InitialLevel = std::clamp(Game.InitialLevel, MinLevel, MaxLevel);
        s.Colours = Game.LastColor;
        s.Deactivated = Game.Deactivated;
        s.OldET = Game.OldET;
        s.Mode = Game.NextMode(); // the new game takes it
        s.UltraMs = Game.UltraLength();
        s.Handling = Game.Handling();
        FCurrent.Version = Version;
        FCurrent.StartedAt = WallClock ? WallClock() : 0;
        FCurrent.Inputs.reserve(4096);
        FBegan = Clock();
        // A game begun past where a replay can seek to is not kept.
        FRecording = s.Draws <= MaxReplayDraws;
        return;
    }
    if (!FRecording)
        return;
    if (FCurrent.Inputs.size() >= MaxReplayInputs) {
        FRecording = false;
        FCurrent = TReplay{};
        return;
    }
    // The clock ticks a hundred times a second: a run of ticks with nothing between is one
    // input that counts them, at the time of the last.
    if (input.Kind == TGameInputKind::ClockTick && !FCurrent.Inputs.empty() &&
        FCurrent.Inputs.back().Input.Kind == TGameInputKind::ClockTick &&
        FCurrent.Inputs.back().Input.Value < MaxClockRun) {
        ++FCurrent.Inputs.back().Input.Value;
        FCurrent.Inputs.back().Time = Clock() - FBegan;
        return;
    }
    FCurrent.Inputs.push_back({input, Clock() - FBegan});
}

void TReplayRecorder::GameEvent(const TGameEvent& event) {
    if (event.Kind == TGameEventKind::NewGame) {
        // A game it did not hear begin (a replay played into the engine) is none of its own.
        if (!FHeardNewGame)
            FRecording = false;
        FHeardNewGame = false;
        return;
    }
    if (event.Kind != TGameEventKind::GameOver || !FRecording)
        return;
    FRecording = false;
    FCurrent.End = event.Cause;
    // The input that ended the game may still score (the figure that found no room lands).
    FEnded = event.Cause != TGameEnd::Stopped;
}

void TReplayRecorder::InputDone() {
    if (!FEnded)
        return;
    FEnded = false;
    FCurrent.Score = Game.Score;
    FCurrent.Lines = Game.Lines;
    FCurrent.Level = Game.Level;
    if (PlayerName)
        FCurrent.Player = PlayerName();
    if (OnFinished)
        OnFinished(FCurrent);
}
