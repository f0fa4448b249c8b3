// Watching a replay in the engine the window plays: the same game at any speed, seeks and
// steps that land where a fresh replay does, and the player's engine given back untouched.
#include "shell/play/ReplayWatch.h"
#include "game/QuietHost.h"
#include "game/ReplayPlayer.h"
#include "game/ReplayRecorder.h"
#include "platform/TimerClock.h"
#include "support/TidyPlayer.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// What the watch must reproduce.
struct TSeen {
    int Score, Lines, Level, Life, Bomb, PersonX, PersonY, Next;
    bool Running;
    std::vector<int> Field;
    bool operator==(const TSeen&) const = default;
};

TSeen Seen(const TGame& g) {
    TSeen s{g.Score,     g.Lines, g.Level, g.Life, g.Bomb, g.PersonX, g.PersonY, g.NextNumberFigure,
            g.BeginGame, {}};
    for (const auto& column : g.FieldA)
        s.Field.insert(s.Field.end(), std::begin(column), std::end(column));
    return s;
}

// A finished game of the tidy player with the person and bombs, recorded.
TReplay Recorded() {
    TTidyRecording played(41, 2, false, true, true, 4);
    played.Play(20, 800);
    while (played.Game.BeginGame)
        played.Clock.Advance(20);
    return played.Recorder.Current();
}

// The state a fresh engine reaches after the inputs up to `ms`.
TSeen FreshAt(const TReplay& replay, std::int64_t ms) {
    TQuietHost host;
    TManualClock clock;
    TGame game(host, &clock);
    BeginReplay(game, replay.Start);
    for (const TReplayInput& input : replay.Inputs)
        if (input.Time <= ms)
            ApplyInput(game, input.Input);
    return Seen(game);
}

class ReplayWatch : public ::testing::Test {
protected:
    TQuietHost Host;
    TGame Game{Host}; // on the event loop, as in the window
    TReplayRecorder Recorder{Game};
    TReplay Replay = Recorded();

    void SetUp() override {
        ASSERT_GT(Replay.Inputs.size(), 300u);
        Replay.Score = FreshAt(Replay, Replay.Duration()).Score; // it claims what it reaches
        Game.SetGameType(0, true, true, true);
        Game.InitialLevel = 9;
        Game.HighScore = 123;
        Game.SetColorCount(7);
        Game.NewGame();
    }
};

TEST_F(ReplayWatch, PlaysTheSameGameAtEverySpeed) {
    const TSeen end = FreshAt(Replay, Replay.Duration());
    for (double speed : {0.5, 1.0, 2.0, 4.0, 8.0}) {
        TReplayWatch watch(Game);
        watch.Start(Replay, false);
        EXPECT_TRUE(watch.Verified());
        watch.SetSpeed(speed);
        watch.SetPlaying(true);
        std::int64_t checked = -1;
        while (watch.Playing()) {
            watch.Advance(37);
            // Wherever it stands, it is where a fresh replay of the same time stands.
            if (watch.Position() - checked > 20'000) {
                checked = watch.Position();
                ASSERT_TRUE(Seen(Game) == FreshAt(Replay, watch.Position())) << speed;
            }
        }
        EXPECT_TRUE(watch.AtEnd());
        EXPECT_EQ(watch.Position(), Replay.Duration());
        EXPECT_TRUE(Seen(Game) == end) << speed;
        EXPECT_FALSE(Game.BeginGame);
        watch.Stop();
    }
}

TEST_F(ReplayWatch, SeeksAndStepsLandWhereAFreshReplayDoes) {
    TReplayWatch watch(Game);
    watch.Start(Replay, false);
    int quiet = 0;
    watch.OnQuiet = [&](bool on) { quiet += on ? 1 : -1; };
    for (std::int64_t at : {Replay.Duration() / 2, Replay.Duration() / 5, std::int64_t{0},
                            Replay.Duration(), Replay.Duration() / 3}) {
        watch.Seek(at);
        EXPECT_EQ(watch.Position(), at);
        EXPECT_FALSE(watch.Playing());
        ASSERT_TRUE(Seen(Game) == FreshAt(Replay, at)) << at;
    }
    EXPECT_EQ(quiet, 0);
    // A step goes on to the next figure: the next box changes once.
    const std::uint64_t draws = Game.Draws();
    const std::int64_t before = watch.Position();
    watch.StepFigure();
    EXPECT_GT(Game.Draws(), draws);
    EXPECT_GT(watch.Position(), before);
    EXPECT_TRUE(Seen(Game) == FreshAt(Replay, watch.Position()));
}

TEST_F(ReplayWatch, ThePlayersEngineComesBackAndNothingOfTheWatchIsRecorded) {
    TReplayWatch watch(Game);
    watch.Start(Replay);
    EXPECT_TRUE(Game.InputsLocked());
    EXPECT_FALSE(Recorder.Recording());
    const TSeen at = Seen(Game);
    Game.KeyOn();
    Game.FallingNow(); // the player's keys do not reach the watched game
    Game.NewGame();
    EXPECT_TRUE(Seen(Game) == at);
    EXPECT_TRUE(watch.LeavesOut());
    watch.Seek(Replay.Duration());
    EXPECT_GT(Game.HighScore, 123); // the watched game's score shows as the best meanwhile
    watch.Stop();
    EXPECT_FALSE(Game.InputsLocked());
    EXPECT_FALSE(watch.LeavesOut());
    EXPECT_EQ(Game.GameType, 0);
    EXPECT_TRUE(Game.Person);
    EXPECT_EQ(Game.InitialLevel, 9);
    EXPECT_EQ(Game.LastColor, 7);
    EXPECT_EQ(Game.HighScore, 123);
    Game.NewGame();
    EXPECT_TRUE(Recorder.Recording()); // the player's own games are recorded again
}

TEST_F(ReplayWatch, PlayFromHereHandsOverTheGameAsItStands) {
    TReplayWatch watch(Game);
    watch.Start(Replay, false);
    watch.Seek(Replay.Duration() / 2);
    ASSERT_TRUE(Game.BeginGame);
    const TSeen at = Seen(Game);
    watch.PlayFromHere();
    EXPECT_FALSE(watch.Active());
    EXPECT_FALSE(Game.InputsLocked());
    EXPECT_TRUE(watch.LeavesOut());
    EXPECT_TRUE(Seen(Game) == at);
    EXPECT_EQ(Game.GameType, 2); // the replay's game goes on as it was
    EXPECT_FALSE(Game.Person);
    ASSERT_TRUE(Game.KeyOn());
    for (int i = 0; i < 500 && Game.BeginGame; ++i)
        Game.FallingNow();
    ASSERT_FALSE(Game.BeginGame);
    EXPECT_TRUE(watch.LeavesOut()); // its end still is the watch's
    QCoreApplication::processEvents();
    EXPECT_FALSE(watch.LeavesOut());
    EXPECT_EQ(Game.GameType, 0);
    EXPECT_EQ(Game.HighScore, 123);
    EXPECT_FALSE(Recorder.Recording());
}

} // namespace
