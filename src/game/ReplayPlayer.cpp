/*
 * Plays a recorded game into an engine. BeginReplay sets the engine up from the recorded start and
 * begins the game, ApplyInput then feeds it one input at a time, and EndReplay ends it from
 * outside. Each marks its calls as replayed, so a locked engine accepts them and the tap does not
 * hear them. PlayThrough runs a whole recording without a window and compares the result with what
 * the recording claims.
 */
#include "game/ReplayPlayer.h"

#include "game/InputScope.h"
#include "game/QuietHost.h"
#include "platform/TimerClock.h"

void DealReplayGame(TGame& game, const TReplayStart& start) {
    game.SetGameType(start.GameType, start.Person, start.Figures, start.Bombs);
    // The first two types keep the switches they find: set what the game had, whatever type.
    game.Person = start.Person;
    game.Figures = start.Figures;
    game.Bombs = start.Bombs;
    // Must agree with Figures, which was set directly after SetGameType had run.
    game.LastFigure = start.Figures ? FigureCount : PlainFigureCount;
    game.InitialLevel = start.InitialLevel;
    game.SetColorCount(start.Colours);
    game.SetMode(start.Mode);
    game.SetUltraLength(start.UltraMs);
    // The seed comes before the skip because the recorded draws are counted from it; together they
    // put the random source where it stood before the first figure.
    game.SetSeed(start.Seed);
    game.SkipDraws(start.Draws);
}

void BeginReplay(TGame& game, const TReplayStart& start) {
    const TReplayedInput replayed(game);
    // The hold and what its end restores are put in place before NewGame, since a game can begin
    // while the window is deactivated.
    game.Deactivated = start.Deactivated;
    game.OldET = start.OldET;
    game.SetHandling(start.Handling);
    DealReplayGame(game, start);
    game.NewGame();
}

void ApplyInput(TGame& game, const TGameInput& input) {
    const TReplayedInput replayed(game);
    switch (input.Kind) {
    case TGameInputKind::FallingTick:
        return game.FallingTTimer();
    case TGameInputKind::PersonTick:
        return game.PersonTTimer();
    case TGameInputKind::ShiftTick:
        return game.ShiftTTimer();
    case TGameInputKind::KeyOn:
        game.KeyOn();
        return;
    case TGameInputKind::WaitForKey:
        return game.WaitForKey();
    case TGameInputKind::PauseButton:
        return game.PauseButton();
    case TGameInputKind::PauseGame:
        return game.PauseGame();
    case TGameInputKind::ShiftLeft:
        return game.ShiftFigure(-1);
    case TGameInputKind::ShiftRight:
        return game.ShiftFigure(+1);
    case TGameInputKind::HoldLeft:
        return game.ShiftButtonDown(-1);
    case TGameInputKind::HoldRight:
        return game.ShiftButtonDown(+1);
    case TGameInputKind::HoldEnd:
        return game.ShiftButtonUp();
    case TGameInputKind::Turn:
        return game.RotationFigure();
    case TGameInputKind::Drop:
        return game.FallingNow();
    case TGameInputKind::FastFall:
        return game.FastFall();
    case TGameInputKind::NormalFall:
        return game.NormalFall();
    case TGameInputKind::Activate:
        return game.WMNCActivate(true);
    case TGameInputKind::Deactivate:
        return game.WMNCActivate(false);
    case TGameInputKind::Stop:
        // A cause outside the enum's range is taken as Stopped, so a bad value is never cast to
        // TGameEnd.
        return game.EndGame(input.Value >= 0 && input.Value <= static_cast<int>(LastGameEnd)
                                ? static_cast<TGameEnd>(input.Value)
                                : TGameEnd::Stopped);
    case TGameInputKind::Colours:
        return game.SetColorCount(input.Value);
    case TGameInputKind::NewGame:
        return; // a replay holds one game: its beginning is the replay's start
    case TGameInputKind::ClockTick:
        // A recorded run is unrolled: a Value of 250 ticks the clock 250 times. Zero or negative
        // gives no tick, and MaxClockRun bounds the loop for a huge value.
        for (int i = 0; i < input.Value && i < MaxClockRun; ++i)
            game.ClockTTimer();
        return;
    case TGameInputKind::Handling: {
        THandling handling;
        // A number that does not unpack is skipped and the handling in force stays.
        if (UnpackHandling(input.Value, handling))
            game.SetHandling(handling);
        return;
    }
    }
}

void EndReplay(TGame& game) {
    const TReplayedInput replayed(game);
    game.EndGame();
}

TReplayOutcome PlayThrough(const TReplay& replay) {
    TQuietHost host;
    // Nothing here advances this clock; the ticks come from the recorded inputs, so the recorded
    // times play no part.
    TManualClock clock;
    TGame game(host, &clock);
    BeginReplay(game, replay.Start);
    TReplayOutcome outcome;
    for (const TReplayInput& input : replay.Inputs) {
        // Inputs left over after the game's end are not applied. If a recording of 500 ends at its
        // 498th, EndedAt stays 498 and the replay is not verified.
        if (!game.BeginGame)
            break;
        ApplyInput(game, input.Input);
        ++outcome.EndedAt;
    }
    // Running out of inputs with the game still on does not count as ended, nor does a game that
    // was stopped.
    outcome.Ended = !game.BeginGame && game.EndCause() != TGameEnd::Stopped;
    outcome.Score = game.Score;
    outcome.Lines = game.Lines;
    outcome.Level = game.Level;
    // Verified needs the end to fall exactly on the last input, with the same cause, score, lines
    // and level as recorded.
    outcome.Verified = outcome.Ended && outcome.EndedAt == replay.Inputs.size() &&
                       game.EndCause() == replay.End && game.Score == replay.Score &&
                       game.Lines == replay.Lines && game.Level == replay.Level;
    return outcome;
}
