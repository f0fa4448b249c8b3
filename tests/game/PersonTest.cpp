/*
 * Checks the person's walk and the search for air around it. The walk tests call the person's
 * timer handler directly and compare the place after each tick, so no real time passes. The air
 * tests build pockets of landed cells, run TestAir and look at NoAir and Life, which GetNewFigure
 * then lowers while the person is shut in. Both depend on a running game: once it has ended, ticks
 * and new figures change neither the person's place nor the lives.
 */
#include "support/FakeHost.h"

namespace {

class Walk : public GameFixture {
protected:
    // The person's place after each tick.
    TCellList Ticks(int n) {
        TCellList places;
        for (int i = 0; i < n; ++i) {
            Game.PersonTTimer();
            places.emplace_back(Game.PersonX, Game.PersonY);
        }
        return places;
    }
};

struct StepCase {
    const char* Name;
    int Height;         // a column of this many landed cells right of the person
    TCellList Expected; // the person's place after each tick
};

// Each case walks the person right from (5,24) against a step in column 6. The number of ticks is
// the length of the expected list.
class ClimbSteps : public Walk, public ::testing::WithParamInterface<StepCase> {};

TEST_P(ClimbSteps, ClimbsUpToTwoRowsOneRowPerTick) {
    const StepCase c = GetParam();
    Start(true);
    PlacePerson(5, 24);
    // The column grows upwards from the bottom row: height 3 fills rows 24, 23 and 22.
    for (int h = 0; h < c.Height; ++h)
        Fill({{6, 24 - h}});
    EXPECT_EQ(Ticks(static_cast<int>(c.Expected.size())), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ClimbSteps,
    ::testing::Values(
        // up, then forward
        StepCase{"One", 1, {{5, 23}, {6, 23}, {7, 23}}},
        // up, up, forward
        StepCase{"Two", 2, {{5, 23}, {5, 22}, {6, 22}}},
        // up, up, turn away, fall back, and walk off the other way
        StepCase{"Three", 3, {{5, 23}, {5, 22}, {5, 22}, {5, 23}, {5, 24}, {4, 24}}}),
    [](const auto& info) { return std::string(info.param.Name); });

// A side wall acts like a step that is too high: two ticks up, one tick to turn on the spot, then
// one row down per tick. AlreadyUp must be back at 0 on the ground, so that the next climb has its
// full two rows.
TEST_F(Walk, AtASideWallItClimbsTwoRowsThenTurnsAndFallsBack) {
    Start(true);
    PlacePerson(9, 24);
    EXPECT_EQ(Ticks(6), (TCellList{{9, 23}, {9, 22}, {9, 22}, {9, 23}, {9, 24}, {8, 24}}));
    EXPECT_EQ(Game.IncX, -1);
    EXPECT_EQ(Game.AlreadyUp, 0);

    // The third argument is the walking direction, here towards the left wall.
    PlacePerson(0, 24, -1);
    EXPECT_EQ(Ticks(4), (TCellList{{0, 23}, {0, 22}, {0, 22}, {0, 23}}));
    EXPECT_EQ(Game.IncX, +1);
}

// Row 24 is open only in column 7. The person first steps over the hole and falls on the following
// tick, so a step and a fall never share a tick here.
TEST_F(Walk, WalksAlongTheStackAndFallsIntoHoles) {
    Start(true);
    FillRow(24, {7});
    PlacePerson(5, 23);
    EXPECT_EQ(Ticks(3), (TCellList{{6, 23}, {7, 23}, {7, 24}}));
}

TEST_F(Walk, TheFallingFigureIsAnObstacleAndAFloor) {
    Start(true);
    PlacePerson(5, 20);
    SetFigure({{5, 21}, {6, 21}});
    // It does not fall into the figure below it but walks on.
    EXPECT_EQ(Ticks(1), (TCellList{{6, 20}}));

    PlacePerson(5, 24);
    SetFigure({{6, 24}, {6, 23}, {6, 22}});
    // A figure in the way is climbed like a landed step, and turned from when too high.
    EXPECT_EQ(Ticks(3), (TCellList{{5, 23}, {5, 22}, {5, 22}}));
    EXPECT_EQ(Game.IncX, -1);
    EXPECT_TRUE(Game.BeginGame);
}

TEST_F(Walk, ATickWithoutAGameOrWhileMinimizedDoesNothing) {
    Start(true);
    PlacePerson(5, 24);
    Host.Minimized = true;
    EXPECT_EQ(Ticks(2), (TCellList{{5, 24}, {5, 24}}));
    EXPECT_TRUE(Host.Calls.empty());

    Host.Minimized = false;
    Game.EndGame();
    // Ending the game makes host calls of its own; clearing them leaves only what the tick would
    // add.
    Host.Clear();
    EXPECT_EQ(Ticks(1), (TCellList{{5, 24}}));
    EXPECT_TRUE(Host.Calls.empty());
}

// The overlap is found by the tick itself, before any step: the game ends and the person stays in
// column 5.
TEST_F(Walk, ATickOnThePersonsCellCrushesIt) {
    Start(true);
    PlacePerson(5, 24);
    SetFigure({{5, 24}});
    Game.PersonTTimer();
    EXPECT_FALSE(Game.BeginGame);
    EXPECT_EQ(Game.PersonX, 5);
}

TEST_F(Walk, PostMoveCheckNeedsARunningGameWithThePerson) {
    Start(false);
    EXPECT_FALSE(Game.TestXY());
    Start(true);
    EXPECT_TRUE(Game.TestXY());
    Game.EndGame();
    EXPECT_FALSE(Game.TestXY());
}

class Air : public GameFixture {};

// The winding way is open only at column 9 of row 20 and column 0 of row 15, so the search has to
// cross the field to the right and then back to the left. A search going straight up, or in one
// direction only, would miss it.
TEST_F(Air, TheSearchRisesLikeWaterInAPocket) {
    struct Case {
        const char* Name;
        TCellList Cells;
        int X, Y;
        bool Air;
    } cases[] = {
        {"open field", {}, 5, 24, true},
        {"closed pocket", {{0, 23}, {1, 24}}, 0, 24, false},
        {"ceiling open at the far left",
         {{1, 23}, {2, 23}, {3, 23}, {4, 23}, {5, 23}, {6, 23}, {7, 23}, {8, 23}, {9, 23}},
         5,
         24,
         true},
        {"full roof",
         {{0, 23}, {1, 23}, {2, 23}, {3, 23}, {4, 23}, {5, 23}, {6, 23}, {7, 23}, {8, 23}, {9, 23}},
         5,
         24,
         false},
        {"winding way",
         {{0, 20},
          {1, 20},
          {2, 20},
          {3, 20},
          {4, 20},
          {5, 20},
          {6, 20},
          {7, 20},
          {8, 20},
          {1, 15},
          {2, 15},
          {3, 15},
          {4, 15},
          {5, 15},
          {6, 15},
          {7, 15},
          {8, 15},
          {9, 15}},
         2,
         24,
         true},
        // Row 5 and the entry rows always have air, whatever is around.
        {"row five", {{3, 4}, {2, 5}, {4, 5}}, 3, 5, true},
        {"entry row", {{3, 2}, {2, 3}, {4, 3}, {3, 4}}, 3, 3, true},
    };
    for (const Case& c : cases) {
        Start(true);
        Fill(c.Cells);
        PlacePerson(c.X, c.Y);
        // Starting from 4 shows both outcomes: air sets the lives back to 9, while a pocket leaves
        // them at 4, because TestAir itself takes none.
        Game.Life = 4;
        Game.TestAir();
        EXPECT_EQ(Game.NoAir, !c.Air) << c.Name;
        EXPECT_EQ(Game.Life, c.Air ? 9 : 4) << c.Name;
    }
}

// With nine lives, eight new figures bring the count down to 1 and the ninth to 0. The high score
// is saved once, at that moment.
TEST_F(Air, APocketCostsALifePerFigureTheNinthEndsTheGame) {
    Start(true);
    PlacePerson(0, 24);
    Fill({{0, 23}, {1, 24}});
    Game.TestAir();
    ASSERT_TRUE(Game.NoAir);
    for (int n = 1; n <= 8; ++n) {
        Game.GetNewFigure();
        EXPECT_EQ(Game.Life, 9 - n);
        EXPECT_TRUE(Game.BeginGame);
    }
    Game.GetNewFigure();
    EXPECT_EQ(Game.Life, 0);
    EXPECT_FALSE(Game.BeginGame);
    EXPECT_EQ(Host.Count("SaveBootFile"), 1);
    // Once the game is over, further figures change nothing.
    Game.GetNewFigure();
    EXPECT_EQ(Game.Life, 0);
    EXPECT_FALSE(Game.BeginGame);
}

TEST_F(Air, AClearedRowThatOpensThePocketRestoresNineLives) {
    Start(true);
    PlacePerson(0, 24);
    FillRow(23, {9});
    // The cell at (9,24) holds the falling element up on row 23; without it the element would drop
    // to row 24 and leave the roof row incomplete.
    Fill({{1, 24}, {9, 24}});
    SetFigure({{4, 4}});
    Game.TestAir();
    ASSERT_TRUE(Game.NoAir);
    Game.Life = 5;
    // Five shifts take the element from column 4 to the gap in column 9.
    for (int i = 0; i < 5; ++i)
        Game.ShiftFigure(+1);
    Game.FallingNow(); // lands at (9,23) and fills the roof row
    EXPECT_EQ(Game.Lines, 1);
    EXPECT_FALSE(Game.NoAir);
    EXPECT_EQ(Game.Life, 9);
    EXPECT_TRUE(Game.BeginGame);
}

} // namespace
