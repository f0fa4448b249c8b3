/*
 * Exercises bombs on a real game object wired to a fake host: a test sets landed cells, a figure
 * and a bomb count, drives the engine directly and reads back field, score, timers and the host's
 * recorded calls. While Bomb is above zero the current figure acts as a bomb. An element that
 * enters a landed cell removes it at the cost of two points and is itself used up, and the landing
 * step then takes one from Bomb. Columns come first in FieldA, and row 24 is the bottom.
 */
#include "support/FakeHost.h"

namespace {

class Bombs : public GameFixture {};

TEST_F(Bombs, EachElementDestroysOneLandedCellAtTwoPoints) {
    Start(false);
    for (int r = 5; r < FieldRows; ++r)
        Fill({{4, r}});
    Game.Bomb = 1;
    SetCatalogueFigure(2); // four in column 4, rows 1..4
    Game.FallingNow();
    // Four elements, four cells: the top of the column goes, the rest stays.
    for (int r = 5; r <= 8; ++r)
        EXPECT_EQ(Game.FieldA[4][r], EmptyCell) << r;
    for (int r = 9; r < FieldRows; ++r)
        EXPECT_EQ(Game.FieldA[4][r], 0) << r;
    // Four cells at two points each: 4 * -2 = -8. The score may go below zero.
    EXPECT_EQ(Game.Score, -8);
    EXPECT_EQ(Game.Bomb, 0);
    // One 60 ms pause per element, because the column meets the stack one row at a time.
    EXPECT_EQ(Host.Delays(), (std::vector<int>{60, 60, 60, 60}));
    EXPECT_FALSE(Game.FigureFalled);
    EXPECT_TRUE(Game.FallingT.Enabled());
}

TEST_F(Bombs, ThePartOfABombThatIsLeftKeepsItsOrder) {
    Start(false);
    Fill({{4, 5}});
    Game.Bomb = 1;
    SetCatalogueFigure(1); // (4,3) (3,4) (4,4) (5,4)
    // The step takes the figure to (4,4) (3,5) (4,5) (5,5). Only (4,5) meets the landed cell, so
    // it drops out and the later element moves up a slot. The freed slots get row -1, which marks
    // them as unused.
    EXPECT_TRUE(Game.MoveFigure());
    EXPECT_EQ(Figure(), (TCellList{{4, 4}, {3, 5}, {5, 5}}));
    EXPECT_EQ(Game.YFigure[3], -1);
    EXPECT_EQ(Game.YFigure[4], -1);
    EXPECT_FALSE(Game.FigureFalled);
    EXPECT_EQ(Game.FieldA[4][5], EmptyCell);
    EXPECT_EQ(Game.Score, -2);
    EXPECT_TRUE(Game.NoShow);
}

TEST_F(Bombs, ElementsBelowTheFieldAreLostWithoutCostAndTheRestLandsUsedUp) {
    Start(false);
    Game.Bomb = 2;
    SetCatalogueFigure(8); // two in column 4
    // The lower element sinks to row 25 and is gone, which costs a pause but no points. The upper
    // one is then alone on row 24 and lands, spending one of the two bombs.
    Game.FallingNow();
    EXPECT_EQ(Game.Score, 0);
    EXPECT_EQ(Occupied(), 0); // a landed bomb leaves nothing behind
    EXPECT_EQ(Game.Bomb, 1);
    EXPECT_EQ(Host.Delays(), std::vector<int>{60}); // one element left the field
}

TEST_F(Bombs, ABombOnTheBottomRowLandsAtOnce) {
    Start(false);
    Game.Bomb = 1;
    SetFigure({{2, 24}, {3, 24}});
    // With all elements on row 24 the bomb does not step out of the field; the refused step marks
    // it as fallen, and NoMove then spends it.
    EXPECT_FALSE(Game.MoveFigure());
    EXPECT_TRUE(Game.FigureFalled);
    Game.NoMove();
    EXPECT_EQ(Game.Bomb, 0);
    EXPECT_EQ(Occupied(), 0);
    EXPECT_EQ(Game.Score, 0);
}

TEST_F(Bombs, MovedSidewaysIntoLandedCellsItExplodesAtOnce) {
    Start(false);
    Fill({{5, 10}});
    Game.Bomb = 1;
    SetFigure({{4, 10}});
    Game.ShiftFigure(+1);
    EXPECT_EQ(Game.FieldA[5][10], EmptyCell);
    EXPECT_EQ(Game.Score, -2);
    EXPECT_EQ(Game.LastElement, 0);
    EXPECT_TRUE(Game.FigureFalled);
    Game.ShiftFigure(+1); // a spent bomb moves no more
    EXPECT_EQ(Host.Count("AnimationDelay"), 1);
    // The next tick lands it.
    Game.NextNumberFigure = 7;
    Game.FallingTTimer();
    EXPECT_EQ(Game.Bomb, 0);
    EXPECT_EQ(Figure(), (TCellList{{4, 4}}));
    EXPECT_FALSE(Game.FigureFalled);
}

TEST_F(Bombs, ABombMovedSidewaysOntoEmptyCellsDoesNotExplode) {
    Start(false);
    Fill({{5, 11}});
    Game.Bomb = 1;
    SetFigure({{4, 10}, {4, 11}});
    Game.ShiftFigure(-1);
    EXPECT_EQ(Figure(), (TCellList{{3, 10}, {3, 11}}));
    EXPECT_EQ(Host.Count("AnimationDelay"), 0);
}

TEST_F(Bombs, TheTimersAreOffDuringTheExplosionAndBackAfter) {
    Start(true);
    Fill({{4, 6}});
    Game.Bomb = 1;
    SetFigure({{4, 5}});
    Game.MoveFigure();
    ASSERT_EQ(Host.Count("AnimationDelay"), 1);
    // The state has to be read from the snapshots taken at each host call, because the timers are
    // running again by the time MoveFigure returns.
    for (const TCallSnapshot& c : Host.Calls)
        if (c.Name == "AnimationDelay") {
            EXPECT_FALSE(c.NoShow);
            EXPECT_FALSE(c.FallingOn);
            EXPECT_FALSE(c.PersonOn);
        }
    EXPECT_TRUE(Game.FallingT.Enabled());
    EXPECT_TRUE(Game.PersonT.Enabled());
    EXPECT_TRUE(Game.NoShow);
}

TEST_F(Bombs, ABombThatCrushesThePersonEndsTheGameForGood) {
    // During a drop the bomb sinks on after the game has ended and is spent below; neither
    // the timers nor the lives of the ended game may come back.
    Start(true);
    PlacePerson(4, 20);
    // Two rows below the person, so the bomb reaches this cell only after the crush has ended the
    // game.
    Fill({{4, 22}});
    Game.Bomb = 1;
    SetFigure({{4, 4}});
    Game.FallingNow();
    EXPECT_FALSE(Game.BeginGame);
    EXPECT_EQ(Game.Life, 0);
    EXPECT_EQ(Game.FieldA[4][22], EmptyCell);
    EXPECT_EQ(Game.Bomb, 0);
    EXPECT_FALSE(Game.FallingT.Enabled());
    EXPECT_FALSE(Game.PersonT.Enabled());
}

TEST_F(Bombs, AnExplosionAfterTheGameHasEndedRestartsNoTimer) {
    Start(true);
    Game.EndGame();
    Fill({{4, 12}});
    Game.Bomb = 1;
    // The figure is placed with (4,12) already on the landed cell, the overlap PauseBomb resolves;
    // (4,11) touches nothing and must survive.
    SetFigure({{4, 12}, {4, 11}});
    Game.PauseBomb();
    EXPECT_EQ(Figure(), (TCellList{{4, 11}}));
    EXPECT_FALSE(Game.FigureFalled);
    EXPECT_FALSE(Game.FallingT.Enabled());
    EXPECT_FALSE(Game.PersonT.Enabled());
    EXPECT_TRUE(Game.NoShow);
}

TEST_F(Bombs, ClearedRowsEarnBombsOnlyWhenBombsAreOn) {
    for (bool bombs : {false, true}) {
        Start(false, true, bombs);
        for (int n = 0; n < 3; ++n) {
            FillRow(24, {0});
            SetFigure({{0, 20}});
            // A bomb earned in the round before would turn this figure into a bomb, and the gap in
            // column 0 would not be filled.
            Game.Bomb = 0;
            Game.FallingNow();
            EXPECT_EQ(Game.Bomb, bombs ? 1 : 0);
        }
    }
}

} // namespace
