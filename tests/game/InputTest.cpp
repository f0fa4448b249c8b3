#include "support/FakeHost.h"

namespace {

class Input : public GameFixture {};

TEST_F(Input, TheGateIsShutWithoutAGame) {
    EXPECT_FALSE(Game.KeyOn()); // before the first game
    EXPECT_FALSE(Game.FallingT.Enabled());

    Start(true);
    Game.EndGame();
    Game.ShiftT.SetEnabled(true);
    EXPECT_FALSE(Game.KeyOn());
    EXPECT_FALSE(Game.FallingT.Enabled());
    EXPECT_FALSE(Game.PersonT.Enabled());
    EXPECT_TRUE(Game.ShiftT.Enabled()); // a shut gate changes nothing
}

TEST_F(Input, TheGateIsShutDuringAnAnimation) {
    Start(true);
    Game.PauseGame();
    Game.NoShow = false;
    EXPECT_FALSE(Game.KeyOn());
    EXPECT_FALSE(Game.FallingT.Enabled());
    EXPECT_FALSE(Game.PersonT.Enabled());
}

TEST_F(Input, TheGateResumesAPausedGame) {
    Start(true);
    Game.PauseGame();
    Game.ShiftT.SetEnabled(true);
    EXPECT_TRUE(Game.KeyOn());
    EXPECT_TRUE(Game.FallingT.Enabled());
    EXPECT_TRUE(Game.PersonT.Enabled());
    EXPECT_FALSE(Game.ShiftT.Enabled());

    // Pause after the gate: a pause key always leaves the game paused.
    EXPECT_TRUE(Game.KeyOn());
    Game.PauseGame();
    EXPECT_FALSE(Game.FallingT.Enabled());

    Start(false);
    Game.PauseGame();
    EXPECT_TRUE(Game.KeyOn());
    EXPECT_TRUE(Game.FallingT.Enabled());
    EXPECT_FALSE(Game.PersonT.Enabled());
}

TEST_F(Input, FastFallAndItsEnd) {
    Start(false, true, true, 4);
    Game.FastFall();
    EXPECT_EQ(Game.FallingT.Interval(), 60);
    Game.NormalFall();
    EXPECT_EQ(Game.FallingT.Interval(), 600); // level 4
    // The level may have risen meanwhile: the end of a fast fall takes the new speed.
    Game.Level = 6;
    Game.FastFall();
    Game.NormalFall();
    EXPECT_EQ(Game.FallingT.Interval(), 480); // level 6
}

TEST_F(Input, TheShiftTimerRepeatsItsDirection) {
    Start(false);
    SetFigure({{4, 10}});
    Game.ShiftButtonDown(+1);
    EXPECT_TRUE(Game.ShiftT.Enabled());
    Game.ShiftTTimer();
    EXPECT_EQ(Figure(), (TCellList{{6, 10}}));
    Game.ShiftButtonUp();
    EXPECT_FALSE(Game.ShiftT.Enabled());
    Game.ShiftButtonDown(-1);
    Game.ShiftTTimer();
    EXPECT_EQ(Figure(), (TCellList{{4, 10}}));
    Host.Minimized = true;
    Game.ShiftTTimer();
    EXPECT_EQ(Figure(), (TCellList{{4, 10}}));
}

} // namespace
