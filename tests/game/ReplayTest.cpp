// A recorded game played again into a fresh engine is the same game: every state after every
// step, for scripted and random games of every game type, with bombs and the person.
#include "game/Game.h"
#include "game/Handling.h"
#include "game/ReplayPlayer.h"
#include "game/ReplayRecorder.h"
#include "platform/TimerClock.h"
#include "support/TidyPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace {

// A host that can be minimized (ticks then do nothing) and never waits.
class TMinimizableHost : public TGameHost {
public:
    bool Minimized = false;
    void PaintField() override {}
    void PaintNext() override {}
    void OutStatistics() override {}
    void SaveBootFile() override {}
    void AnimationDelay(int) override {}
    bool IsMinimized() const override { return Minimized; }
};

// Everything of the engine that play can change.
struct TState {
    std::array<int, FieldColumns * FieldRows> Field{};
    std::array<int, 2 * MaxElements> Figure{};
    std::array<int, 35> Values{};
    std::array<int, 6> Timed{}; // the modes' clock and the handling
    bool operator==(const TState&) const = default;
};

TState StateOf(const TGame& g) {
    TState s;
    for (int c = 0; c < FieldColumns; ++c)
        for (int r = 0; r < FieldRows; ++r)
            s.Field[c * FieldRows + r] = g.FieldA[c][r];
    // Elements past the figure's own keep what an earlier figure left: no rule reads them.
    for (int i = 0; i < std::min(g.LastElement, MaxElements); ++i) {
        s.Figure[i] = g.XFigure[i];
        s.Figure[MaxElements + i] = g.YFigure[i];
    }
    s.Values = {g.Score, g.Lines, g.Level, g.TempLevel, g.Life, g.Bomb, g.PersonX, g.PersonY,
                g.IncX, g.IncY, g.AlreadyUp, g.LastElement, g.NumberFigure, g.ColorFigure,
                g.NextNumberFigure, g.NextColorFigure, g.LastColor, g.LastFigure, g.BeginGame,
                g.FigureFalled, g.NoShow, g.NoAir, g.OldET, g.Deactivated, g.FallingT.Enabled(),
                g.FallingT.Interval(), g.PersonT.Enabled(),
                // Read only while the person lives / the arrow is held, and carried over from
                // the game before otherwise.
                g.Person ? g.PersonT.Interval() : 0, g.ShiftT.Enabled(),
                g.ShiftT.Enabled() ? g.ShiftDirection() : 0, static_cast<int>(g.EndCause()),
                g.GameType, g.Person, g.Figures, g.Bombs};
    s.Timed = {g.PlayMs(),       static_cast<int>(g.Mode()),   g.ClockT.Enabled(),
               g.ClockShownMs(), PackedHandling(g.Handling()), g.UltraLength()};
    return s;
}

// A recording counts a run of clock ticks in one input: the inputs one by one, each tick alone.
std::vector<TGameInput> OneByOne(const std::vector<TReplayInput>& inputs) {
    std::vector<TGameInput> single;
    for (const TReplayInput& input : inputs) {
        if (input.Input.Kind != TGameInputKind::ClockTick) {
            single.push_back(input.Input);
            continue;
        }
        for (int i = 0; i < input.Input.Value; ++i)
            single.push_back({TGameInputKind::ClockTick, 1});
    }
    return single;
}

// What the played games went through, so the test knows it covered the rules it claims to.
struct TCoverage {
    int Games = 0, Cleared = 0, BombsGained = 0, LifeLost = 0, LevelUps = 0, Steps = 0;
    std::array<int, 4> Ends{};
};

class TCoverageListener : public TGameListener {
public:
    TCoverage& Seen;
    explicit TCoverageListener(TCoverage& seen) : Seen(seen) {}
    void GameEvent(const TGameEvent& e) override {
        Seen.Cleared += e.Kind == TGameEventKind::RowsCleared;
        Seen.BombsGained += e.Kind == TGameEventKind::BombGained;
        Seen.LifeLost += e.Kind == TGameEventKind::LifeLost;
        Seen.LevelUps += e.Kind == TGameEventKind::LevelUp;
        if (e.Kind == TGameEventKind::GameOver)
            ++Seen.Ends[static_cast<int>(e.Cause)];
    }
};

// One game played by a mix of a tidy player and random input; the recording is compared,
// step by step, with the same inputs given to a fresh engine.
class TPlayedGame {
public:
    TPlayedGame(TGame& game, TManualClock& clock, TMinimizableHost& host, std::mt19937& rng)
        : Game(game), Clock(clock), Host(host), Rng(rng) {}

    // Plays until a rule ends the game or the steps run out; after each step the state and
    // the number of inputs recorded so far.
    void Play(const TReplayRecorder& recorder, int maxSteps, bool tidy) {
        States.push_back(StateOf(Game));
        Counts.push_back(OneByOne(recorder.Current().Inputs).size());
        for (int step = 0; step < maxSteps && Game.BeginGame; ++step) {
            Step(tidy);
            States.push_back(StateOf(Game));
            Counts.push_back(OneByOne(recorder.Current().Inputs).size());
        }
    }

    std::vector<TState> States;
    std::vector<std::size_t> Counts;

private:
    int Roll(int n) { return static_cast<int>(Rng() % static_cast<unsigned>(n)); }

    void Step(bool tidy) {
        const int roll = Roll(100);
        if (roll < 40) {
            Clock.Advance(1 + Roll(tidy ? 40 : 400));
            return;
        }
        if (tidy && roll < 97) {
            Tidy.Step(Game);
            return;
        }
        switch (Roll(17)) {
        case 0:
            Game.KeyOn() && (Game.RotationFigure(), true);
            break;
        case 1:
            Game.KeyOn() && (Game.ShiftFigure(Roll(2) ? 1 : -1), true);
            break;
        case 2:
            Game.ShiftButtonDown(Roll(2) ? 1 : -1);
            break;
        case 3:
            Game.ShiftButtonUp();
            break;
        case 4:
            Game.KeyOn() && (Game.FastFall(), true);
            break;
        case 5:
            Game.NormalFall();
            break;
        case 6:
            Game.KeyOn() && !Game.FigureFalled && (Game.FallingNow(), true);
            break;
        case 7:
            Game.PauseButton();
            break;
        case 8:
            Game.PauseGame();
            break;
        case 9:
            Game.WMNCActivate(Roll(2) == 0);
            break;
        case 10:
            Game.WaitForKey();
            break;
        case 11:
            Host.Minimized = Roll(4) == 0;
            break;
        case 12:
            Game.SetColorCount(1 + Roll(30));
            break;
        case 13:
            Game.RotationFigure();
            break;
        case 14:
            Game.FallingNow();
            break;
        case 15:
            Game.KeyOn();
            break;
        default:
            if (Roll(40) == 0) // ended from outside, with or without a cause
                Game.EndGame(static_cast<TGameEnd>(Roll(4)));
            break;
        }
    }

    TGame& Game;
    TManualClock& Clock;
    TMinimizableHost& Host;
    std::mt19937& Rng;
    TTidyPlayer Tidy;
};

// Plays the recording into a fresh engine and compares every recorded step.
void ExpectSameGame(const TReplay& replay, const TPlayedGame& played, int gameIndex) {
    TMinimizableHost host;
    TManualClock clock; // nobody turns it: only the recorded ticks move the game
    TGame copy(host, &clock);
    BeginReplay(copy, replay.Start);
    const std::vector<TGameInput> inputs = OneByOne(replay.Inputs);
    ASSERT_EQ(played.Counts.back(), inputs.size()) << "game " << gameIndex;
    std::size_t given = 0;
    for (std::size_t step = 0; step < played.States.size(); ++step) {
        for (; given < played.Counts[step]; ++given)
            ApplyInput(copy, inputs[given]);
        const TState now = StateOf(copy);
        ASSERT_EQ(now.Field, played.States[step].Field) << "game " << gameIndex << " step " << step;
        ASSERT_EQ(now.Figure, played.States[step].Figure)
            << "game " << gameIndex << " step " << step;
        ASSERT_EQ(now.Values, played.States[step].Values)
            << "game " << gameIndex << " differs after step " << step << " (input " << given << ")";
        ASSERT_EQ(now.Timed, played.States[step].Timed)
            << "game " << gameIndex << " clock or handling after step " << step;
    }
}

// Many sessions of several games each, so that later games begin where the random source
// stands after the earlier ones, and some begin while the window holds the engine.
TEST(Replay, PlayedAgainGivesTheSameStateAfterEveryStep) {
    TCoverage seen;
    for (int session = 0; session < 60; ++session) {
        std::mt19937 rng(1000 + session);
        TMinimizableHost host;
        TManualClock clock;
        TGame game(host, &clock);
        TCoverageListener coverage(seen);
        game.Listen(coverage);
        TReplayRecorder recorder(game, [&clock] { return clock.Now(); });
        game.SetSeed(static_cast<std::uint32_t>(rng()));
        for (int round = 0; round < 5; ++round) {
            const int type = static_cast<int>(rng() % 3);
            game.SetGameType(type, rng() % 4 != 0, rng() % 2 == 0, rng() % 4 != 0);
            game.InitialLevel = 1 + static_cast<int>(rng() % 13);
            game.SetColorCount(1 + static_cast<int>(rng() % 24));
            host.Minimized = false;
            if (rng() % 6 == 0)
                game.WMNCActivate(false);
            game.NewGame();
            TPlayedGame played(game, clock, host, rng);
            played.Play(recorder, 2000, session % 3 != 0);
            ++seen.Games;
            seen.Steps += static_cast<int>(played.States.size());
            ExpectSameGame(recorder.Current(), played, session * 10 + round);
            if (HasFatalFailure())
                return;
        }
        game.StopListening(coverage);
    }
    // The games went through what the rules hold, or the comparison proved little.
    EXPECT_EQ(seen.Games, 300);
    EXPECT_GT(seen.Cleared, 300);
    EXPECT_GT(seen.BombsGained, 30);
    EXPECT_GT(seen.LifeLost, 20);
    EXPECT_GT(seen.LevelUps, 5);
    for (TGameEnd end : {TGameEnd::Stopped, TGameEnd::NoRoom, TGameEnd::Crushed, TGameEnd::NoAir})
        EXPECT_GT(seen.Ends[static_cast<int>(end)], 0) << static_cast<int>(end);
}

// The timed modes and the player's handling: the clock's ticks (a run of them one input), an
// ultra game's end, a sprint's, and handling changed in play come back the same, and a
// recording of many ticks stays small.
TEST(Replay, TimedModesAndHandlingPlayAgainTheSame) {
    const TGameMode modes[] = {TGameMode::Sprint, TGameMode::Ultra, TGameMode::Zen,
                               TGameMode::Classic};
    std::array<int, 6> ends{};
    int clockRuns = 0, handlingChanges = 0, games = 0;
    for (int session = 0; session < 24; ++session) {
        std::mt19937 rng(5000 + session);
        TMinimizableHost host;
        TManualClock clock;
        TGame game(host, &clock);
        TReplayRecorder recorder(game, [&clock] { return clock.Now(); });
        game.SetSeed(static_cast<std::uint32_t>(rng()));
        game.SetUltraLength(1000 + static_cast<int>(rng() % 20000));
        const auto handling = [&rng] {
            return THandling{static_cast<int>(rng() % 301), static_cast<int>(rng() % 301),
                             1 + static_cast<int>(rng() % 300)};
        };
        for (int round = 0; round < 4; ++round) {
            game.SetMode(modes[(session + round) % 4]);
            game.SetHandling(handling());
            game.SetGameType(static_cast<int>(rng() % 3), rng() % 4 != 0, rng() % 2 == 0,
                             rng() % 4 != 0);
            game.InitialLevel = 1 + static_cast<int>(rng() % 13);
            host.Minimized = false;
            game.NewGame();
            TPlayedGame played(game, clock, host, rng);
            for (int part = 0; part < 4 && game.BeginGame; ++part) {
                if (part > 0)
                    game.SetHandling(handling()); // the Keys dialog in play
                played.Play(recorder, 600, session % 2 == 0);
            }
            ++games;
            ++ends[static_cast<int>(game.EndCause())];
            const TReplay& replay = recorder.Current();
            for (const TReplayInput& input : replay.Inputs) {
                clockRuns += input.Input.Kind == TGameInputKind::ClockTick;
                handlingChanges += input.Input.Kind == TGameInputKind::Handling;
            }
            EXPECT_EQ(replay.Start.Mode, game.Mode());
            ExpectSameGame(replay, played, session * 10 + round);
            if (HasFatalFailure())
                return;
        }
    }
    EXPECT_EQ(games, 96);
    EXPECT_GT(ends[static_cast<int>(TGameEnd::TimeUp)], 0) << "no ultra game ran out of time";
    EXPECT_GT(clockRuns, 100);
    EXPECT_GT(handlingChanges, 20);
}

// A finished game is handed on with the result it reached; one ended from outside or left
// for a new game is not, and a game begun after SkipNextGame is not recorded.
TEST(Replay, OnlyGamesEndedByTheRulesAreHandedOnAndTheyVerify) {
    TMinimizableHost host;
    TManualClock clock;
    TGame game(host, &clock);
    TReplayRecorder recorder(game, [&clock] { return clock.Now(); });
    std::vector<TReplay> finished;
    recorder.OnFinished = [&](const TReplay& r) { finished.push_back(r); };
    game.SetSeed(77);
    game.SetGameType(0, true, true, true);
    game.InitialLevel = 13;

    game.NewGame();
    clock.Advance(500);
    game.NewGame(); // the first is left
    game.EndGame(); // and this one stopped
    EXPECT_TRUE(finished.empty());

    game.NewGame();
    while (game.BeginGame)
        clock.Advance(60);
    ASSERT_EQ(finished.size(), 1u);
    const TReplay& r = finished[0];
    EXPECT_EQ(r.Score, game.Score);
    EXPECT_EQ(r.Lines, game.Lines);
    EXPECT_NE(r.End, TGameEnd::Stopped);
    EXPECT_GT(r.Start.Draws, 0u); // two games drew before it
    EXPECT_EQ(r.Duration(), r.Inputs.back().Time);
    EXPECT_GT(r.Duration(), 0);
    const TReplayOutcome outcome = PlayThrough(r);
    EXPECT_TRUE(outcome.Verified);
    EXPECT_EQ(outcome.Score, game.Score);

    // A claim it does not reach, and a stream cut short, do not verify.
    TReplay claims = r;
    claims.Score += 1;
    EXPECT_FALSE(PlayThrough(claims).Verified);
    TReplay cut = r;
    cut.Inputs.pop_back();
    EXPECT_FALSE(PlayThrough(cut).Verified);
    TReplay longer = r;
    longer.Inputs.push_back(r.Inputs.back());
    EXPECT_FALSE(PlayThrough(longer).Verified);

    recorder.SkipNextGame();
    game.NewGame();
    EXPECT_FALSE(recorder.Recording());
    while (game.BeginGame)
        clock.Advance(60);
    EXPECT_EQ(finished.size(), 1u);
}

} // namespace

namespace {

// A locked engine refuses what comes from outside (keys, the hold, a new game, its own timers)
// and plays only what a replay gives it; unlocked, it is the player's again.
TEST(Replay, ALockedEngineTakesOnlyTheReplaysInputs) {
    TMinimizableHost host;
    TManualClock played;
    TGame game(host, &played);
    TReplayRecorder recorder(game, [&played] { return played.Now(); });
    game.SetSeed(3);
    game.NewGame();
    for (int i = 0; i < 30; ++i)
        played.Advance(100);
    const TReplay replay = recorder.Current();
    ASSERT_GE(replay.Inputs.size(), 5u);

    TManualClock clock, still;
    TMinimizableHost minimized; // watched in a minimized window: the replay's ticks still play
    minimized.Minimized = true;
    TGame watched(minimized, &clock);
    watched.LockInputs(true);
    BeginReplay(watched, replay.Start);
    const TState began = StateOf(watched);
    ASSERT_TRUE(watched.BeginGame);
    watched.UseClock(&still);
    // Everything from outside is refused and changes nothing.
    EXPECT_FALSE(watched.KeyOn());
    watched.ShiftFigure(-1);
    watched.ShiftButtonDown(1);
    watched.RotationFigure();
    watched.FastFall();
    watched.FallingNow();
    watched.PauseGame();
    watched.PauseButton();
    watched.WMNCActivate(false);
    watched.WaitForKey();
    watched.SetColorCount(3);
    watched.EndGame();
    watched.NewGame();
    watched.FallingTTimer();
    watched.PersonTTimer();
    clock.Advance(5000); // the clock it left
    EXPECT_TRUE(StateOf(watched) == began);
    // The replay's inputs play as recorded.
    for (const TReplayInput& input : replay.Inputs)
        ApplyInput(watched, input.Input);
    EXPECT_TRUE(StateOf(watched) == StateOf(game));

    watched.LockInputs(false);
    const int x = watched.XFigure[0];
    watched.ShiftFigure(-1);
    EXPECT_EQ(watched.XFigure[0], x - 1);
}

} // namespace
