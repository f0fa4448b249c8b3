/*
 * Checks how the falling figure turns, shifts, drops and lands in the game engine, with a fake
 * host recording what the engine asks of it. Each test starts a game, lays out landed cells or a
 * figure by hand, makes a move and compares the figure's cells, the field and the recorded calls.
 * Start leaves that record empty, so counts and first entries belong to the moves under test.
 * Cells are (column, row), with row 0 at the top, row 24 at the bottom and rows 0 to 4 as the
 * entry rows.
 */
#include "support/FakeHost.h"

namespace {

class Movement : public GameFixture {};

// An element at (x, y) goes to (left + y - top, bottom - (x - left)), measured on the figure
// before the turn. Here left is 3, top 3 and bottom 4, so (5,4) goes to (3 + 1, 4 - 2) = (4,2).
// Elements keep their place in the arrays, so the first comparison depends on their order.
TEST_F(Movement, TurningTheTKeepsItsLeftEdgeAndLowestRow) {
    Start(false);
    SetCatalogueFigure(1); // (4,3) (3,4) (4,4) (5,4): the T points up
    Game.RotationFigure();
    EXPECT_EQ(Figure(), (TCellList{{3, 3}, {4, 4}, {4, 3}, {4, 2}})); // now it points left
    EXPECT_EQ(Host.Count("PaintField"), 1);
    // Four quarter turns bring the shape back to its cells (the lowest row and the left
    // edge are kept at every turn).
    Game.RotationFigure();
    Game.RotationFigure();
    Game.RotationFigure();
    TCellList cells = Figure();
    // Sorting by column and then row compares the cells as a set, whatever order the turns leave
    // them in.
    std::sort(cells.begin(), cells.end());
    EXPECT_EQ(cells, (TCellList{{3, 4}, {4, 3}, {4, 4}, {5, 4}}));
}

// The bar stands upright in column 4, so five shifts bring it to column 9. Turned there it would
// cover columns 9 to 13; moving it back by 4 gives 5 to 9, still on its lowest row.
TEST_F(Movement, TheBarOfFiveIsKickedOffTheRightWall) {
    Start(false);
    SetCatalogueFigure(12);
    for (int i = 0; i < 5; ++i)
        Game.ShiftFigure(+1);
    EXPECT_EQ(Game.XFigure[0], 9);
    Game.RotationFigure();
    // Turned about its left edge it would reach column 13; the kick pushes its right end to 9.
    EXPECT_EQ(Figure(), (TCellList{{5, 4}, {6, 4}, {7, 4}, {8, 4}, {9, 4}}));
}

TEST_F(Movement, NoTurnOnTheBottomRowOrForASingleElement) {
    Start(false);
    // Touching row 24 is enough to block the turn: the field is empty, so no landed cell stands in
    // the way.
    SetFigure({{4, 23}, {3, 24}, {4, 24}, {5, 24}});
    const TCellList before = Figure();
    Game.RotationFigure();
    EXPECT_EQ(Figure(), before);
    EXPECT_EQ(Host.Count("PaintField"), 0);

    SetCatalogueFigure(7);
    Game.RotationFigure();
    EXPECT_EQ(Figure(), (TCellList{{4, 4}}));
    EXPECT_EQ(Host.Count("PaintField"), 0);
}

TEST_F(Movement, TurnOntoLandedCellsIsRefusedButABombTurns) {
    Start(false);
    Fill({{4, 2}}); // one of the cells the turned T would take
    SetCatalogueFigure(1);
    const TCellList before = Figure();
    Game.RotationFigure();
    EXPECT_EQ(Figure(), before);
    EXPECT_EQ(Host.Count("PaintField"), 0);

    // With Bomb set, the landed cell at (4,2) no longer blocks the turn, and the figure simply
    // overlaps it.
    Game.Bomb = 1;
    Game.Score = 50;
    Game.RotationFigure();
    EXPECT_EQ(Figure(), (TCellList{{3, 3}, {4, 4}, {4, 3}, {4, 2}}));
    // Nothing explodes at the turn itself.
    EXPECT_EQ(Game.FieldA[4][2], 0);
    EXPECT_EQ(Game.Score, 50);
    EXPECT_EQ(Game.LastElement, 4);
    EXPECT_EQ(Host.Count("AnimationDelay"), 0);
}

TEST_F(Movement, ShiftMovesAColumnWhenFree) {
    Start(false);
    SetCatalogueFigure(0);
    Game.ShiftFigure(-1);
    EXPECT_EQ(Figure(), (TCellList{{3, 3}, {4, 3}, {3, 4}, {4, 4}}));
    Game.ShiftFigure(+1);
    Game.ShiftFigure(+1);
    EXPECT_EQ(Figure(), (TCellList{{5, 3}, {6, 3}, {5, 4}, {6, 4}}));
}

// At the wall the call ends before any redraw or check, so NoAir stays false although the person
// is already shut in. Against a landed cell the figure stays put as well, but the redraw and the
// check still run, and the check sets NoAir.
TEST_F(Movement, ShiftAgainstAWallDoesNothingAgainstALandedCellRedrawsAndChecks) {
    Start(true);
    // The person in a closed pocket: only a post-move check finds that out.
    PlacePerson(0, 24);
    Fill({{0, 23}, {1, 24}});
    SetFigure({{9, 10}, {9, 11}});
    Game.ShiftFigure(+1);
    EXPECT_EQ(Figure(), (TCellList{{9, 10}, {9, 11}}));
    EXPECT_EQ(Host.Count("PaintField"), 0);
    EXPECT_FALSE(Game.NoAir);

    SetFigure({{4, 10}});
    Fill({{5, 10}});
    Game.ShiftFigure(+1);
    EXPECT_EQ(Figure(), (TCellList{{4, 10}}));
    EXPECT_EQ(Host.Count("PaintField"), 1);
    EXPECT_TRUE(Game.NoAir);
}

// The failed MoveFigure raises FigureFalled, and until the next figure is dealt the flag turns
// every further move into a no-op, the drop included.
TEST_F(Movement, MovesAreIgnoredOnceTheFigureHasFallen) {
    Start(false);
    SetFigure({{4, 24}, {4, 23}});
    EXPECT_FALSE(Game.MoveFigure());
    EXPECT_TRUE(Game.FigureFalled);
    Game.ShiftFigure(-1);
    Game.RotationFigure();
    Game.FallingNow();
    EXPECT_FALSE(Game.MoveFigure());
    EXPECT_EQ(Figure(), (TCellList{{4, 24}, {4, 23}}));
    EXPECT_EQ(Host.Count("PaintField"), 0);
}

// The lower element goes from row 4 to row 19, just above the landed cell, which takes 15
// successful moves. NoMove then completes the landing: it writes the colour, adds one point per
// element, deals the next figure and lowers FigureFalled.
TEST_F(Movement, MoveDownUntilTheStackThenLand) {
    Start(false);
    Fill({{4, 20}});
    SetCatalogueFigure(8); // (4,3) (4,4)
    Game.ColorFigure = 5;
    // Setting the next number by hand makes the figure dealt by the landing predictable.
    Game.NextNumberFigure = 0;
    int moves = 0;
    while (Game.MoveFigure())
        ++moves;
    EXPECT_EQ(moves, 15);
    EXPECT_EQ(Figure(), (TCellList{{4, 18}, {4, 19}}));
    EXPECT_TRUE(Game.FigureFalled);
    EXPECT_TRUE(Game.BeginGame);

    Game.NoMove();
    EXPECT_EQ(Game.Score, 2);
    EXPECT_EQ(Game.FieldA[4][18], 5);
    EXPECT_EQ(Game.FieldA[4][19], 5);
    // The next figure is laid out at once.
    EXPECT_EQ(Game.NumberFigure, 0);
    EXPECT_EQ(Figure(), (TCellList{{4, 3}, {5, 3}, {4, 4}, {5, 4}}));
    EXPECT_FALSE(Game.FigureFalled);
    EXPECT_TRUE(Game.FallingT.Enabled());
}

TEST_F(Movement, LandingPointsComeBeforeAnyRowIsCleared) {
    Start(false);
    // The second argument lists the columns left open, so the bar's lowest element completes the
    // row.
    FillRow(24, {4});
    SetCatalogueFigure(9); // three in column 4
    Game.FallingNow();
    // Three landing points, then the row: the statistics after the landing show 3.
    ASSERT_GE(Host.Count("OutStatistics"), 2);
    EXPECT_EQ(Host.Calls[0].Name, "OutStatistics");
    EXPECT_EQ(Host.Calls[0].Score, 3);
    EXPECT_EQ(Game.Score, 23);
}

TEST_F(Movement, DropWithoutRoomLandsAtOnce) {
    Start(false);
    Fill({{4, 11}});
    SetFigure({{4, 10}});
    Game.ColorFigure = 3;
    Game.FallingNow();
    EXPECT_EQ(Game.FieldA[4][10], 3);
    EXPECT_EQ(Occupied(), 2);
    EXPECT_TRUE(Game.BeginGame);
}

TEST_F(Movement, DropGoesToTheBottom) {
    Start(false);
    SetCatalogueFigure(0);
    Game.ColorFigure = 2;
    Game.FallingNow();
    for (auto [x, y] : TCellList{{4, 23}, {5, 23}, {4, 24}, {5, 24}})
        EXPECT_EQ(Game.FieldA[x][y], 2) << x << "," << y;
    EXPECT_EQ(Occupied(), 4);
    // One point per element; the 20 rows fallen add nothing.
    EXPECT_EQ(Game.Score, 4);
    EXPECT_EQ(Host.Names().back(), "PaintField");
}

TEST_F(Movement, AFigureStuckInTheEntryRowsEndsTheGameButIsStillWritten) {
    Start(true);
    // Columns 4 and 5 are stacked up to row 5, so the square on rows 3 and 4 cannot move and lands
    // on the first tick.
    for (int r = 5; r < FieldRows; ++r)
        Fill({{4, r}, {5, r}});
    SetCatalogueFigure(0);
    Game.ColorFigure = 6;
    Game.NextNumberFigure = 2;
    Game.FallingTTimer();

    EXPECT_FALSE(Game.BeginGame);
    EXPECT_EQ(Game.Life, 0);
    for (auto [x, y] : TCellList{{4, 3}, {5, 3}, {4, 4}, {5, 4}})
        EXPECT_EQ(Game.FieldA[x][y], 6);
    EXPECT_EQ(Game.NumberFigure, 2);
    EXPECT_EQ(Figure(), (TCellList{{4, 1}, {4, 2}, {4, 3}, {4, 4}}));
    EXPECT_FALSE(Game.FallingT.Enabled());
    EXPECT_FALSE(Game.PersonT.Enabled());
    EXPECT_FALSE(Game.ShiftT.Enabled());
    // The statistics are shown before the settings file is asked to keep the high score.
    const auto names = Host.Names();
    // If no statistics call was recorded, this is names.end(), and the comparison with save below
    // fails as it should.
    const auto stats = std::find(names.begin(), names.end(), "OutStatistics");
    const auto save = std::find(names.begin(), names.end(), "SaveBootFile");
    ASSERT_NE(save, names.end());
    EXPECT_LT(stats, save);
    EXPECT_EQ(Host.Count("SaveBootFile"), 1);
}

// The bar comes to rest on the person's own cell. The game ends, yet the landing is carried
// through and both elements are written.
TEST_F(Movement, ADropThroughThePersonEndsTheGameAndStillLands) {
    Start(true);
    PlacePerson(4, 24);
    SetCatalogueFigure(8);
    Game.ColorFigure = 1;
    Game.FallingNow();
    EXPECT_FALSE(Game.BeginGame);
    EXPECT_EQ(Game.Life, 0);
    EXPECT_EQ(Game.FieldA[4][23], 1);
    EXPECT_EQ(Game.FieldA[4][24], 1);
    EXPECT_FALSE(Game.FallingT.Enabled());
    EXPECT_FALSE(Game.PersonT.Enabled());
    EXPECT_EQ(Host.Count("SaveBootFile"), 1);
}

TEST_F(Movement, ShiftingOrTurningOntoThePersonCrushesIt) {
    Start(true);
    PlacePerson(5, 20);
    SetFigure({{4, 20}});
    Game.ShiftFigure(+1);
    EXPECT_FALSE(Game.BeginGame);

    // The shift above ended the game, so the turn needs a new one.
    Start(true);
    PlacePerson(4, 20);
    SetFigure({{4, 21}, {3, 22}, {4, 22}, {5, 22}}); // a T pointing up below the person
    Game.RotationFigure(); // pointing left it takes (3,21) (4,22) (4,21) (4,20)
    EXPECT_EQ(Figure(), (TCellList{{3, 21}, {4, 22}, {4, 21}, {4, 20}}));
    EXPECT_FALSE(Game.BeginGame);
    EXPECT_EQ(Game.Life, 0);
}

// The mixed figures tell the predicates apart: one element on row 24 makes ElementAboveFloor
// false, while ElementNoBelowFloor turns false only when the whole figure lies there. For
// ElementAboveCeiling a single element in the entry rows is enough, as rows 4 and 5 show.
TEST_F(Movement, Predicates) {
    Start(false);
    SetFigure({{4, 23}, {4, 24}});
    EXPECT_FALSE(Game.ElementAboveFloor());
    EXPECT_TRUE(Game.ElementNoBelowFloor());
    EXPECT_FALSE(Game.ElementAboveCeiling());
    SetFigure({{4, 24}, {5, 24}});
    EXPECT_FALSE(Game.ElementNoBelowFloor());
    SetFigure({{4, 4}, {4, 5}});
    EXPECT_TRUE(Game.ElementAboveFloor());
    EXPECT_TRUE(Game.ElementAboveCeiling());
    EXPECT_TRUE(Game.PlaceBelowFree());
    Fill({{4, 6}});
    EXPECT_FALSE(Game.PlaceBelowFree());

    // The figure has two elements, so the entries from the third on are padding and must not count
    // as blocked.
    const int freeX[MaxElements] = {0, 1, 0, 0, 0};
    const int freeY[MaxElements] = {10, 10, -1, -1, -1};
    EXPECT_TRUE(Game.PlaceFree(freeX, freeY));
    const int busyX[MaxElements] = {0, 4, 0, 0, 0};
    const int busyY[MaxElements] = {10, 6, -1, -1, -1};
    EXPECT_FALSE(Game.PlaceFree(busyX, busyY));
}

} // namespace
