/*
 * Checks what happens to full rows: points, bombs, level, pauses and the fall of what lies above.
 * Some tests land a figure to complete the rows, others fill a row and call TestLine directly,
 * which leaves landing points out of the score. The recorded host calls carry a snapshot of the
 * game's state, so the tests can also see how things stood during a pause. Level and counters
 * build up over repeated calls within one game.
 */
#include "support/FakeHost.h"

namespace {

class Rows : public GameFixture {};

// RowPoints is the total for the landing: three rows give 20 + 40 + 60 = 120.
struct RowsCase {
    int Figure; // a vertical bar of `Rows` elements
    int Rows;
    int RowPoints; // 20 for the first row, 40 for the second, ...
};

class RowsPerLanding : public GameFixture, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(RowsPerLanding, ScoreLinesAndBombs) {
    const RowsCase c = GetParam();
    Start(false);
    // The lowest rows are left open in column 0 only, and four shifts bring the bar from column 4
    // into that gap.
    for (int r = FieldRows - c.Rows; r < FieldRows; ++r)
        FillRow(r, {0});
    Fill({{5, FieldRows - c.Rows - 1}}); // something above the rows, so they fall
    SetCatalogueFigure(c.Figure);
    for (int i = 0; i < 4; ++i)
        Game.ShiftFigure(-1);
    Game.FallingNow();

    // Landing points come on top of the row points: the bar of four scores 4 + 200 = 204.
    EXPECT_EQ(Game.Score, c.Rows + c.RowPoints);
    EXPECT_EQ(Game.Lines, c.Rows);
    EXPECT_EQ(Game.Bomb, c.Rows);
    EXPECT_EQ(Game.TempLevel, c.Rows);
    EXPECT_EQ(Game.Level, 1);
    EXPECT_EQ(Occupied(), 1);
    // Fill writes the value 0, which counts as occupied and differs from EmptyCell. The loose cell
    // has fallen by as many rows as were cleared.
    EXPECT_EQ(Game.FieldA[5][FieldRows - 1], 0);
}

INSTANTIATE_TEST_SUITE_P(OneToFive, RowsPerLanding,
                         ::testing::Values(RowsCase{7, 1, 20}, RowsCase{8, 2, 60},
                                           RowsCase{9, 3, 120}, RowsCase{2, 4, 200},
                                           RowsCase{12, 5, 300}));

TEST_F(Rows, SeparatedRowsAreClearedInOnePass) {
    Start(false, true, false);
    FillRow(22, {0});
    // Column 5 stays open too, so the bar completes rows 22 and 24 but not the one between them.
    FillRow(23, {0, 5});
    FillRow(24, {0});
    SetCatalogueFigure(9);
    for (int i = 0; i < 4; ++i)
        Game.ShiftFigure(-1);
    Game.FallingNow();
    EXPECT_EQ(Game.Score, 3 + 20 + 40);
    EXPECT_EQ(Game.Lines, 2);
    EXPECT_EQ(Game.Bomb, 0); // bombs are off
    // The partial row, with the figure's middle element, is now the bottom row.
    for (int c = 0; c < FieldColumns; ++c)
        EXPECT_EQ(Game.FieldA[c][24] != EmptyCell, c != 5) << c;
    EXPECT_EQ(Occupied(), 9);
}

TEST_F(Rows, AnimationPausesAndTimers) {
    Start(true);
    PlacePerson(0, 10);
    FillRow(24);
    Game.TestLine();
    // Nothing above the bottom row: the emptied row is shown, nothing falls, no second pause.
    EXPECT_EQ(Host.Delays(), std::vector<int>{180});
    const auto names = Host.Names();
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[0], "PaintField");
    EXPECT_EQ(names[1], "AnimationDelay");
    // The snapshot taken during the pause has both timers off and NoShow lowered; the checks after
    // it show all three restored once TestLine returns.
    EXPECT_FALSE(Host.Calls[1].NoShow);
    EXPECT_FALSE(Host.Calls[1].FallingOn);
    EXPECT_FALSE(Host.Calls[1].PersonOn);
    EXPECT_TRUE(Game.NoShow);
    EXPECT_TRUE(Game.FallingT.Enabled());
    EXPECT_TRUE(Game.PersonT.Enabled());
    EXPECT_EQ(names.back(), "OutStatistics");

    Host.Clear();
    FillRow(24);
    // A cell above the row gives the collapse something to move, which brings the second pause of
    // 60.
    Fill({{3, 20}});
    Game.TestLine();
    EXPECT_EQ(Host.Delays(), (std::vector<int>{180, 60}));
    EXPECT_EQ(Game.FieldA[3][21], 0);
}

// Ten single rows make 200 points and the bonus adds 20. Ten more bring 420, and the second bonus
// of 42 makes 462.
TEST_F(Rows, LevelRisesAtTheTenthAndTwentiethRowWithItsBonus) {
    Start(false, true, false);
    for (int n = 1; n <= 20; ++n) {
        FillRow(24);
        Game.TestLine();
        if (n == 9) {
            EXPECT_EQ(Game.Level, 1);
            EXPECT_EQ(Game.TempLevel, 9);
            EXPECT_EQ(Game.Score, 180);
        }
        if (n == 10) {
            EXPECT_EQ(Game.Level, 2);
            EXPECT_EQ(Game.TempLevel, 0);
            EXPECT_EQ(Game.Score, 200 + 20); // a tenth of the score including this row
        }
    }
    EXPECT_EQ(Game.Level, 3);
    EXPECT_EQ(Game.Score, 420 + 42);
    EXPECT_EQ(Game.Lines, 20);
    // The falling interval follows only at the next figure.
    EXPECT_EQ(Game.FallingT.Interval(), 780);
    Game.GetNewFigure();
    EXPECT_EQ(Game.FallingT.Interval(), 660);
}

// Level 11 still rises to 12, but there TempLevel counts up to 9 and stops. At 13 the level stays
// put, and 25 rows give a plain 500 points without a bonus.
TEST_F(Rows, NoRiseFromTwelveOrThirteen) {
    struct Case {
        int StartLevel, StartTemp, Level, Temp;
    } cases[] = {{11, 9, 12, 0}, {12, 9, 12, 9}, {12, 0, 12, 1}, {13, 9, 13, 9}};
    for (const Case& c : cases) {
        Start(false, true, false, c.StartLevel);
        Game.TempLevel = c.StartTemp;
        FillRow(24);
        Game.TestLine();
        EXPECT_EQ(Game.Level, c.Level) << c.StartLevel << "/" << c.StartTemp;
        EXPECT_EQ(Game.TempLevel, c.Temp) << c.StartLevel << "/" << c.StartTemp;
    }
    Start(false, true, false, 13);
    for (int n = 0; n < 25; ++n) {
        FillRow(24);
        Game.TestLine();
    }
    EXPECT_EQ(Game.Level, 13);
    EXPECT_EQ(Game.Score, 25 * 20);
}

// The result is the score plus its rounded tenth: 125 gives 12.5, rounded to 13, so 138, and -125
// mirrors it. In the last case the sum also starts from the rounded 16777216, as 16777216 +
// 1677722 = 18454938.
TEST(LevelBonus, RoundsHalvesAwayFromZeroInSinglePrecision) {
    struct Case {
        int Score, Expected;
    } cases[] = {
        {125, 138},
        {124, 136},
        {0, 0},
        {5, 6},
        {15, 17},
        {14, 15},
        {-125, -138},
        {-4, -4},
        {-5, -6},
        // 16777217 is not a float: it reads as 16777216, whose tenth rounds to 1677722.
        {16777217, 18454938},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TGame::LevelBonus(c.Score), c.Expected) << c.Score;
}

TEST_F(Rows, EntryRowsAreNeverCleared) {
    Start(false);
    FillRow(3);
    FillRow(4);
    Game.TestLine();
    EXPECT_EQ(Game.Lines, 0);
    EXPECT_EQ(Occupied(), 20);
    EXPECT_EQ(Host.Count("AnimationDelay"), 0);
}

// The person on top of the column must sink with it, or it would be left hanging one row above. A
// row cleared over its head does not move it.
TEST_F(Rows, APersonAboveACollapseSinksOneBelowStays) {
    Start(true);
    FillRow(24);
    Fill({{5, 21}, {5, 22}, {5, 23}});
    PlacePerson(5, 20);
    Game.TestLine();
    EXPECT_EQ(Game.PersonY, 21);
    EXPECT_EQ(Game.FieldA[5][22], 0);

    Start(true);
    FillRow(20);
    PlacePerson(5, 24);
    Game.TestLine();
    EXPECT_EQ(Game.PersonY, 24);
}

TEST_F(Rows, AfterGameOverRowsStillCountButNoTimerRuns) {
    Start(true);
    Game.EndGame();
    Host.Clear();
    FillRow(24);
    Game.TestLine();
    EXPECT_EQ(Game.Lines, 1);
    EXPECT_EQ(Game.Score, 20);
    EXPECT_FALSE(Game.FallingT.Enabled());
    EXPECT_FALSE(Game.PersonT.Enabled());
    EXPECT_EQ(Game.Life, 0); // no air search gives lives back
}

// The row lifts the score from 995 to 1015, past the old high score. The snapshot in the last call
// proves that HighScore was raised before the host was told.
TEST_F(Rows, TheHighScoreFollowsTheScoreBeforeTheHostShowsIt) {
    Start(false);
    Game.HighScore = 1000;
    Game.Score = 995;
    FillRow(24);
    Game.TestLine();
    EXPECT_EQ(Game.HighScore, 1015);
    EXPECT_EQ(Host.Calls.back().Name, "OutStatistics");
    EXPECT_EQ(Host.Calls.back().HighScore, 1015);
    Game.Score = 10;
    Game.OutStatistics();
    EXPECT_EQ(Game.HighScore, 1015); // never falls
}

} // namespace
