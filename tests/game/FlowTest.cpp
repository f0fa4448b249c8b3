/*
 * Follows a game from construction through start, pause, loss of focus and end, mostly by what its
 * three timers do and what the host is told. NewGame resets the state, draws the figures and
 * starts the timers; each falling tick then moves the figure or lands it, and a landing brings in
 * the next one. PauseGame, EndGame and WMNCActivate all act on the same timers, so many tests
 * check which of them wins when they are combined. Timer handlers and ticks are called directly,
 * so no test waits for real time.
 */
#include "support/FakeHost.h"

namespace {

class Flow : public GameFixture {};

TEST_F(Flow, TheConstructorWiresTheTimersAndLeavesThemOff) {
    EXPECT_FALSE(Game.FallingT.Enabled());
    EXPECT_FALSE(Game.PersonT.Enabled());
    EXPECT_FALSE(Game.ShiftT.Enabled());
    EXPECT_EQ(Game.ShiftT.Interval(), 120);
    EXPECT_EQ(Game.FieldA[0][0], EmptyCell);
    EXPECT_EQ(Game.FieldA[9][24], EmptyCell);

    Start(true);
    SetFigure({{4, 10}});
    PlacePerson(0, 24);
    // Fatal if a handler is missing, because the lines below call all three by hand.
    ASSERT_TRUE(Game.FallingT.OnTimer && Game.PersonT.OnTimer && Game.ShiftT.OnTimer);
    Game.FallingT.OnTimer();
    EXPECT_EQ(Figure(), (TCellList{{4, 11}}));
    Game.PersonT.OnTimer();
    EXPECT_EQ(Game.PersonX, 1);
    Game.ShiftButtonDown(-1); // one step at once, then the timer repeats it
    EXPECT_EQ(Figure(), (TCellList{{3, 11}}));
    Game.ShiftT.OnTimer();
    EXPECT_EQ(Figure(), (TCellList{{2, 11}}));
}

TEST_F(Flow, NewGameSetsEverythingUpAndStartsTheTimers) {
    // Everything from here to the seed is leftover state that differs from a fresh game, so a
    // field NewGame forgets to reset keeps its wrong value and is caught.
    Game.InitialLevel = 3;
    Game.Score = 77;
    Game.Bomb = 2;
    Game.PersonX = 1;
    Game.NoAir = true;
    Game.FieldA[2][20] = 4;
    Game.FigureFalled = true;
    // The Mersenne Twister's first outputs for this seed are fixed by the C++ standard:
    // 3499211612, 581869302, 3890346734, 3586334585.
    Game.SetSeed(5489);
    Game.NewGame();

    EXPECT_EQ(Game.Score, 0);
    EXPECT_EQ(Game.Level, 3);
    EXPECT_EQ(Game.Lines, 0);
    EXPECT_EQ(Game.TempLevel, 0);
    EXPECT_EQ(Game.Life, 9);
    EXPECT_EQ(Game.Bomb, 0);
    EXPECT_EQ(Game.PersonX, 5);
    EXPECT_EQ(Game.PersonY, 24);
    EXPECT_EQ(Game.IncX, 1);
    EXPECT_EQ(Game.IncY, -1);
    EXPECT_FALSE(Game.NoAir);
    EXPECT_EQ(Occupied(), 0);
    EXPECT_TRUE(Game.BeginGame);
    EXPECT_FALSE(Game.FigureFalled);
    EXPECT_TRUE(Game.NoShow);

    // Four draws in a fixed order: figure (of 29), next figure, colour (of 24), next colour,
    // each the raw output modulo the range.
    ASSERT_EQ(Game.LastFigure, 29);
    // The remainders below hold only for these two ranges, so another range stops the test here.
    ASSERT_EQ(Game.LastColor, 24);
    EXPECT_EQ(Game.NumberFigure, 11);     // 3499211612 % 29
    EXPECT_EQ(Game.NextNumberFigure, 20); // 581869302 % 29
    EXPECT_EQ(Game.ColorFigure, 14);      // 3890346734 % 24
    EXPECT_EQ(Game.NextColorFigure, 17);  // 3586334585 % 24
    // Figure 11 of the catalogue, the cross.
    EXPECT_EQ(Game.LastElement, 5);
    EXPECT_EQ(Figure(), (TCellList{{4, 2}, {3, 3}, {4, 3}, {5, 3}, {4, 4}}));

    // The whole call list in order: the numbers are shown first, then the field, then the next
    // figure, with no settings file written.
    EXPECT_EQ(Host.Names(), (std::vector<std::string>{"OutStatistics", "PaintField", "PaintNext"}));
    EXPECT_TRUE(Game.FallingT.Enabled());
    EXPECT_TRUE(Game.PersonT.Enabled());
    EXPECT_FALSE(Game.ShiftT.Enabled());
    // The falling interval shrinks by 60 ms a level from 780 at level 1: 780 - 2 * 60 = 660.
    EXPECT_EQ(Game.FallingT.Interval(), 660); // level 3
    EXPECT_EQ(Game.PersonT.Interval(), 380);
}

TEST_F(Flow, SpeedAtLevelThirteenAndWithoutThePerson) {
    Start(true, true, true, 13);
    // 780 - 12 * 60 = 60, the same interval a fast fall uses, so at this level a fast fall gains
    // nothing.
    EXPECT_EQ(Game.FallingT.Interval(), 60);
    EXPECT_EQ(Game.PersonT.Interval(), 180);

    Start(false, true, true, 1);
    EXPECT_EQ(Game.FallingT.Interval(), 780);
    // A game without the person has a single life instead of nine, and its person timer is never
    // started.
    EXPECT_EQ(Game.Life, 1);
    EXPECT_TRUE(Game.FallingT.Enabled());
    EXPECT_FALSE(Game.PersonT.Enabled());
}

TEST_F(Flow, AnInitialLevelOutOfRangeStartsAtTheNearestLevel) {
    // Level 1 falls every 780 ms, level 13 every 60 ms.
    const struct {
        int Initial, Level, Interval;
    } cases[] = {{0, 1, 780}, {-4, 1, 780}, {14, 13, 60}, {99, 13, 60}};
    for (auto [initial, level, interval] : cases) {
        Start(true, true, true, initial);
        EXPECT_EQ(Game.Level, level) << initial;
        EXPECT_EQ(Game.FallingT.Interval(), interval) << initial;
        // The limit is applied to Level alone; InitialLevel keeps the value it was given, even
        // when it lies outside 1 to 13.
        EXPECT_EQ(Game.InitialLevel, initial); // the choice itself is the menu's business
    }
}

TEST_F(Flow, WithoutThePersonTheLifeStaysOne) {
    Start(false);
    for (int n = 0; n < 30; ++n) {
        // The columns go round from 0 to 9, which spreads the cells along the bottom. Thirty cells
        // in one column would not fit into 25 rows and would end the game early.
        SetFigure({{n % 10, 20}});
        Game.FallingNow();
        EXPECT_EQ(Game.Life, 1);
    }
    Game.EndGame();
    EXPECT_EQ(Game.Life, 0);
}

TEST_F(Flow, ANewGameAbandonsTheRunningOne) {
    Start(true);
    Fill({{3, 24}, {4, 24}});
    Game.Score = 300;
    Game.Bomb = 3;
    Game.Lines = 12;
    Game.NewGame();
    EXPECT_EQ(Occupied(), 0);
    EXPECT_EQ(Game.Score, 0);
    EXPECT_EQ(Game.Bomb, 0);
    EXPECT_EQ(Game.Lines, 0);
    // EndGame does write the settings file, so a save here would mean that NewGame had gone
    // through it.
    EXPECT_EQ(Host.Count("SaveBootFile"), 0); // the abandoned score is not saved here
}

// Type 0 leaves the three switches as they are, type 1 turns them all off, and type 2 takes the
// values offered. The type also selects the high score, and the figures switch decides whether 29
// or 7 figures are drawn from.
TEST_F(Flow, GameTypes) {
    struct Case {
        int Type;
        bool Person, Figures, Bombs; // the values offered for type 2
        bool ExpPerson, ExpFigures, ExpBombs;
        int HighScore, LastFigure;
    } cases[] = {
        {0, false, false, false, true, true, true, 500, 29},
        {1, true, true, true, false, false, false, 5000, 7},
        {2, true, false, true, true, false, true, 1000, 7},
        {2, false, true, false, false, true, false, 1000, 29},
    };
    for (const Case& c : cases) {
        // Each case needs a new game, because type 0 keeps the current switches and would
        // otherwise depend on the case before it.
        TFakeHost host;
        TGame game(host);
        game.HighScoreA[0] = 500;
        game.HighScoreA[1] = 5000;
        game.HighScoreA[2] = 1000;
        game.SetGameType(c.Type, c.Person, c.Figures, c.Bombs);
        EXPECT_EQ(game.GameType, c.Type);
        EXPECT_EQ(game.Person, c.ExpPerson) << c.Type;
        EXPECT_EQ(game.Figures, c.ExpFigures) << c.Type;
        EXPECT_EQ(game.Bombs, c.ExpBombs) << c.Type;
        EXPECT_EQ(game.HighScore, c.HighScore);
        EXPECT_EQ(game.OldScore, c.HighScore);
        EXPECT_EQ(game.LastFigure, c.LastFigure);
    }
    // Type 0 keeps switches turned off earlier; a type out of range is clamped.
    TFakeHost host;
    TGame game(host);
    // All three switches are offered as on, yet type 0 must ignore the offer and leave this one
    // off.
    game.Bombs = false;
    game.SetGameType(0, true, true, true);
    EXPECT_FALSE(game.Bombs);
    game.SetGameType(7, true, true, true);
    EXPECT_EQ(game.GameType, 2);
    game.SetGameType(-3, true, true, true);
    EXPECT_EQ(game.GameType, 0);
}

TEST_F(Flow, WithoutTheBigFiguresOnlyTheFirstSevenAreDrawn) {
    Start(false, false, false);
    EXPECT_EQ(Game.LastFigure, 7);
    bool seen[PlainFigureCount] = {};
    for (int n = 0; n < 2000; ++n) {
        Game.GetNewFigure();
        // The range checks are fatal because the number is used as an index into seen below.
        ASSERT_GE(Game.NextNumberFigure, 0);
        ASSERT_LT(Game.NextNumberFigure, PlainFigureCount);
        ASSERT_GE(Game.NextColorFigure, 0);
        ASSERT_LT(Game.NextColorFigure, Game.LastColor);
        seen[Game.NextNumberFigure] = true;
    }
    for (bool s : seen)
        EXPECT_TRUE(s);
}

TEST_F(Flow, GetNewFigureBringsTheNextOneAndEndsAFastFall) {
    Start(true, true, true, 2);
    Game.NextNumberFigure = 12;
    Game.NextColorFigure = 5;
    // Sets the interval to 60 ms, so the 720 ms of level 2 expected below can only come from
    // GetNewFigure restoring the normal speed.
    Game.FastFall();
    Game.GetNewFigure();
    EXPECT_EQ(Game.NumberFigure, 12);
    EXPECT_EQ(Game.ColorFigure, 5);
    EXPECT_EQ(Game.FallingT.Interval(), 720);
    EXPECT_EQ(Game.Life, 9);
    EXPECT_EQ(Host.Names(), std::vector<std::string>{"PaintNext"});
}

TEST_F(Flow, GetNewFigureAfterGameOverChangesNoLifeAndStartsNothing) {
    Start(true);
    Game.EndGame();
    // During a game, a new figure with no air costs a life. Here Life is already 0 and must not
    // drop to -1.
    Game.NoAir = true;
    Game.GetNewFigure();
    EXPECT_EQ(Game.Life, 0);
    EXPECT_FALSE(Game.BeginGame);
    EXPECT_FALSE(Game.FallingT.Enabled());
}

TEST_F(Flow, PauseToggles) {
    Start(true);
    // Switched on by hand, since no shift button is held; a pause has to stop this timer too.
    Game.ShiftT.SetEnabled(true);
    Game.PauseGame();
    EXPECT_FALSE(Game.FallingT.Enabled());
    EXPECT_FALSE(Game.PersonT.Enabled());
    EXPECT_FALSE(Game.ShiftT.Enabled());
    Game.PauseGame();
    EXPECT_TRUE(Game.FallingT.Enabled());
    EXPECT_TRUE(Game.PersonT.Enabled());

    Start(false);
    Game.PauseGame();
    // The second call resumes the game, but without the person only the falling timer may come
    // back.
    Game.PauseGame();
    EXPECT_TRUE(Game.FallingT.Enabled());
    EXPECT_FALSE(Game.PersonT.Enabled());
}

TEST_F(Flow, EndGame) {
    Start(true);
    Game.Score = 4000;
    Game.ShiftT.SetEnabled(true);
    Game.EndGame();
    EXPECT_FALSE(Game.FallingT.Enabled());
    EXPECT_FALSE(Game.PersonT.Enabled());
    EXPECT_FALSE(Game.ShiftT.Enabled());
    EXPECT_FALSE(Game.OldET);
    EXPECT_FALSE(Game.BeginGame);
    EXPECT_EQ(Game.Life, 0);
    EXPECT_EQ(Game.HighScore, 4000);
    // The final numbers are shown before the file is written, so both calls come after the high
    // score has been raised.
    EXPECT_EQ(Host.Names(), (std::vector<std::string>{"OutStatistics", "SaveBootFile"}));
    EXPECT_EQ(Host.Calls[0].HighScore, 4000); // raised before the host shows it
}

TEST_F(Flow, ActivationKeepsThePauseAndTheSpeed) {
    // Running: the game stops while inactive and resumes at the same speed.
    Start(true);
    // Gives the timer an interval that differs from the 780 ms of level 1. Finding 60 ms after the
    // return shows that activation switches the timer on again without setting its speed.
    Game.FastFall();
    Game.WMNCActivate(false);
    EXPECT_FALSE(Game.FallingT.Enabled());
    EXPECT_FALSE(Game.PersonT.Enabled());
    Game.WMNCActivate(true);
    EXPECT_TRUE(Game.FallingT.Enabled());
    EXPECT_TRUE(Game.PersonT.Enabled());
    EXPECT_EQ(Game.FallingT.Interval(), 60);

    // Paused: it stays paused.
    Game.PauseGame();
    // The timers are already off when focus goes, and that is the state the return has to bring
    // back.
    Game.WMNCActivate(false);
    Game.WMNCActivate(true);
    EXPECT_FALSE(Game.FallingT.Enabled());
    EXPECT_FALSE(Game.PersonT.Enabled());

    // Over: nothing starts.
    Start(true);
    Game.EndGame();
    Game.WMNCActivate(false);
    Game.WMNCActivate(true);
    EXPECT_FALSE(Game.FallingT.Enabled());
    EXPECT_FALSE(Game.PersonT.Enabled());

    // Without the person its timer stays off.
    Start(false);
    Game.WMNCActivate(false);
    Game.WMNCActivate(true);
    EXPECT_TRUE(Game.FallingT.Enabled());
    EXPECT_FALSE(Game.PersonT.Enabled());
}

TEST_F(Flow, ActivationLeavesTheShiftTimerAndIgnoresRepeats) {
    Start(true);
    Game.ShiftT.SetEnabled(true);
    Game.WMNCActivate(false);
    // Unlike PauseGame, losing focus does not stop the shift timer.
    EXPECT_TRUE(Game.ShiftT.Enabled());
    // A second loss in a row must not forget that the game was running.
    Game.WMNCActivate(false);
    Game.WMNCActivate(true);
    EXPECT_TRUE(Game.FallingT.Enabled());
    // A gain without a loss does not end a pause.
    Game.PauseGame();
    Game.WMNCActivate(true);
    EXPECT_FALSE(Game.FallingT.Enabled());
}

TEST_F(Flow, MinimizedFallingTicksChangeNothing) {
    Start(true);
    SetFigure({{4, 10}});
    Host.Minimized = true;
    Game.FallingTTimer();
    EXPECT_EQ(Figure(), (TCellList{{4, 10}}));
    // The tick must stop before it reaches the host at all: no move, no painting.
    EXPECT_TRUE(Host.Calls.empty());
    Host.Minimized = false;
    Game.FallingTTimer();
    EXPECT_EQ(Figure(), (TCellList{{4, 11}}));
    EXPECT_EQ(Host.Names().back(), "PaintField");
}

// Landing takes a tick of its own: the tick that brings a figure to rest only moves it, and the
// next one fixes it if it still cannot fall. The shift in between moves it from column 4, blocked
// at row 24, to column 5, where that row is free.
TEST_F(Flow, AFigureRestingOnTheStackStaysMovableUntilTheNextTick) {
    Start(false);
    Fill({{4, 24}});
    SetFigure({{4, 22}});
    Game.FallingTTimer(); // to row 23, resting on the stack
    EXPECT_EQ(Figure(), (TCellList{{4, 23}}));
    Game.ShiftFigure(+1);
    EXPECT_EQ(Figure(), (TCellList{{5, 23}}));
    Game.FallingTTimer(); // free below again: it falls on
    EXPECT_EQ(Figure(), (TCellList{{5, 24}}));
    // Chosen so that the new figure can be recognised: number 8 is the pair (4,3) (4,4).
    Game.NextNumberFigure = 8;
    // Has to be kept before the tick, because the landing replaces ColorFigure with the colour of
    // the next figure.
    const int colour = Game.ColorFigure;
    Game.FallingTTimer(); // now it lands
    EXPECT_EQ(Game.FieldA[5][24], colour);
    EXPECT_EQ(Figure(), (TCellList{{4, 3}, {4, 4}}));
}

} // namespace
