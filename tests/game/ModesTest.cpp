// The ways to play: each mode's end condition and its clock, on a clock the test turns. The
// classic game has no clock at all, so it plays as the rules say.
#include "platform/TimerClock.h"
#include "support/FakeHost.h"

namespace {

class Modes : public ::testing::Test {
protected:
    TManualClock Clock;
    TFakeHost Host;
    TGame Game{Host, &Clock};

    Modes() { Game.Listen(Host); }

    void Start(TGameMode mode, int gameType = 1) {
        Game.SetMode(mode);
        Game.SetSeed(11);
        Game.SetGameType(gameType, false, false, false);
        Game.InitialLevel = 1;
        Game.NewGame();
        Game.Bomb = 0;
        Host.Clear();
    }
    void SingleElementAt(int column, int row) {
        for (int i = 0; i < MaxElements; ++i)
            Game.XFigure[i] = column, Game.YFigure[i] = row;
        Game.LastElement = 1;
        Game.FigureFalled = false;
        Game.Bomb = 0;
    }
    // Fills the bottom row but its last cell and drops one element into the gap: one row.
    void ClearOneRow() {
        for (int c = 0; c < FieldColumns - 1; ++c)
            Game.FieldA[c][FieldRows - 1] = 0;
        SingleElementAt(FieldColumns - 1, EntryRows);
        Game.FallingNow();
    }
};

// Why: the classic game must stay the rules' game: no clock ticks, nothing more is drawn.
TEST_F(Modes, ClassicHasNoClock) {
    Start(TGameMode::Classic);
    EXPECT_FALSE(Game.ClockT.Enabled());
    EXPECT_EQ(Game.ClockShownMs(), -1);
    EXPECT_EQ(Game.View().ClockShownMs(), -1);
    Clock.Advance(500);
    EXPECT_EQ(Game.PlayMs(), 0);
}

// Why: a sprint is won at 40 rows and its time is the time played: a pause does not count.
TEST_F(Modes, SprintEndsWonAtFortyRowsWithThePlayedTime) {
    Start(TGameMode::Sprint);
    EXPECT_EQ(Game.Mode(), TGameMode::Sprint);
    Clock.Advance(250);
    EXPECT_EQ(Game.ClockShownMs(), 250);
    Game.PauseGame();
    Clock.Advance(5000);
    EXPECT_EQ(Game.PlayMs(), 250);
    Game.KeyOn();
    for (int row = 1; row < SprintRows; ++row) {
        ClearOneRow();
        ASSERT_TRUE(Game.BeginGame) << "ended after " << row << " rows";
        Clock.Advance(100);
    }
    EXPECT_EQ(Game.Lines, SprintRows - 1);
    ClearOneRow();
    EXPECT_FALSE(Game.BeginGame);
    EXPECT_EQ(Game.EndCause(), TGameEnd::Finished);
    const int time = 250 + (SprintRows - 1) * 100;
    EXPECT_EQ(Game.PlayMs(), time);
    Clock.Advance(1000);
    EXPECT_EQ(Game.ClockShownMs(), time); // the clock stops with the game
    ASSERT_FALSE(Host.Events.empty());
    EXPECT_EQ(Host.Events.back().Cause, TGameEnd::Finished);
}

// Why: ultra lasts its time of play exactly, counting down; held or paused time is not played.
TEST_F(Modes, UltraEndsWhenItsTimeIsUp) {
    Game.SetUltraLength(3000);
    Start(TGameMode::Ultra);
    EXPECT_EQ(Game.ClockShownMs(), 3000);
    Clock.Advance(1000);
    EXPECT_EQ(Game.ClockShownMs(), 2000);
    Game.WMNCActivate(false); // the window lost the focus: the game waits
    Clock.Advance(10000);
    EXPECT_TRUE(Game.BeginGame);
    Game.WMNCActivate(true);
    Clock.Advance(1990);
    EXPECT_TRUE(Game.BeginGame);
    EXPECT_EQ(Game.ClockShownMs(), 10);
    Clock.Advance(10);
    EXPECT_FALSE(Game.BeginGame);
    EXPECT_EQ(Game.EndCause(), TGameEnd::TimeUp);
    EXPECT_EQ(Game.ClockShownMs(), 0);
    // Every game type, the person and bombs included, plays to the same end.
    for (int gameType = 0; gameType < GameTypeCount; ++gameType) {
        Game.SetGameType(gameType, true, true, true);
        Game.NewGame();
        Clock.Advance(2990);
        EXPECT_TRUE(Game.BeginGame) << gameType;
        Clock.Advance(10);
        EXPECT_EQ(Game.EndCause(), TGameEnd::TimeUp) << gameType;
    }
    // Without a shortened length it is three minutes.
    TGame fresh{Host, &Clock};
    EXPECT_EQ(fresh.UltraLength(), 180000);
}

// Why: zen never ends by a full field; the top rows make room and the game goes on, also
// after the rows above the stack were full.
TEST_F(Modes, ZenClearsTheTopRowsInsteadOfEnding) {
    Start(TGameMode::Zen);
    for (int r = EntryRows; r < FieldRows; ++r)
        Game.FieldA[4][r] = 0; // a column up to the entry rows
    SingleElementAt(4, EntryRows - 1);
    Game.FallingTTimer();
    EXPECT_TRUE(Game.BeginGame);
    for (int r = 0; r < EntryRows + ZenClearedRows; ++r)
        EXPECT_EQ(Game.FieldA[4][r], EmptyCell) << r;
    EXPECT_EQ(Game.FieldA[4][EntryRows + ZenClearedRows], 0);
    EXPECT_EQ(Host.EventCount(TGameEventKind::GameOver), 0);

    // The same stack in a classic game ends it.
    Start(TGameMode::Classic);
    for (int r = EntryRows; r < FieldRows; ++r)
        Game.FieldA[4][r] = 0;
    SingleElementAt(4, EntryRows - 1);
    Game.FallingTTimer();
    EXPECT_FALSE(Game.BeginGame);
    EXPECT_EQ(Game.EndCause(), TGameEnd::NoRoom);
}

// Why: the mode chosen in the menu must not change the game in play, only the next one.
TEST_F(Modes, AChosenModeWaitsForTheNextGame) {
    Start(TGameMode::Classic);
    Game.SetMode(TGameMode::Ultra);
    EXPECT_EQ(Game.Mode(), TGameMode::Classic);
    EXPECT_FALSE(Game.ClockT.Enabled());
    Game.NewGame();
    EXPECT_EQ(Game.Mode(), TGameMode::Ultra);
    EXPECT_TRUE(Game.ClockT.Enabled());
}

TEST(ModeClock, ShowsMinutesSecondsAndHundredths) {
    const struct {
        int Ms;
        const char* Text;
    } cases[] = {{0, "0:00.00"},        {9, "0:00.00"},      {10, "0:00.01"},
                 {83450, "1:23.45"},    {180000, "3:00.00"}, {599990, "9:59.99"},
                 {3600000, "60:00.00"}, {-50, "0:00.00"}};
    for (const auto& c : cases)
        EXPECT_EQ(ClockText(c.Ms).toStdString(), c.Text) << c.Ms;
}

TEST(ModeNames, ReadBackInAnyCaseAndRefuseOthers) {
    for (int i = 0; i < GameModeCount; ++i) {
        const auto mode = static_cast<TGameMode>(i);
        EXPECT_EQ(GameModeFromName(GameModeName(mode)), mode);
        EXPECT_EQ(GameModeFromName(GameModeName(mode).toUpper()), mode);
    }
    EXPECT_EQ(GameModeFromName(QStringLiteral(" sprint ")), TGameMode::Sprint);
    EXPECT_EQ(GameModeFromName(QStringLiteral("Marathon")), std::nullopt);
    EXPECT_EQ(GameModeFromName(QString()), std::nullopt);
}

} // namespace
