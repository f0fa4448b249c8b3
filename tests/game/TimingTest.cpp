// The game's clock: the timers tick at the intervals of the rules, checked on a clock the test
// turns instead of by waiting.
#include "platform/TimerClock.h"
#include "support/FakeHost.h"

namespace {

class Timing : public ::testing::Test {
protected:
    TManualClock Clock;
    TFakeHost Host;
    TGame Game{Host, &Clock};

    void Start(bool person, int level) {
        Game.SetSeed(3);
        Game.SetGameType(2, person, true, true);
        Game.InitialLevel = level;
        Game.NewGame();
    }
    int Top() const { return *std::min_element(Game.YFigure, Game.YFigure + Game.LastElement); }
};

// Level 1: the figure falls every 780 ms and the person steps every 420 ms.
TEST_F(Timing, LevelOneFallsEvery780AndThePersonStepsEvery420) {
    Start(true, 1);
    const int top = Top();
    Clock.Advance(779);
    EXPECT_EQ(Top(), top);
    Clock.Advance(1);
    EXPECT_EQ(Top(), top + 1);
    Clock.Advance(780);
    EXPECT_EQ(Top(), top + 2);

    Game.EndGame(); // a fresh period for the person's timer
    Start(true, 1);
    Clock.Advance(419);
    EXPECT_EQ(Game.PersonX, 5);
    Clock.Advance(1);
    EXPECT_EQ(Game.PersonX, 6);
}

// Level 13: 60 ms for the figure, 180 ms for the person.
TEST_F(Timing, LevelThirteenFallsEvery60) {
    Start(true, 13);
    const int top = Top();
    Clock.Advance(180);
    EXPECT_EQ(Top(), top + 3);
    EXPECT_EQ(Game.PersonX, 6);
}

// A held arrow button moves once at once and then every 120 ms until it is released.
TEST_F(Timing, HeldArrowRepeatsEvery120UntilReleased) {
    Start(false, 1);
    const int x = Game.XFigure[0];
    Game.ShiftButtonDown(-1);
    EXPECT_EQ(Game.XFigure[0], x - 1);
    Clock.Advance(240);
    EXPECT_EQ(Game.XFigure[0], x - 3);
    Game.ShiftButtonUp();
    Clock.Advance(600);
    EXPECT_EQ(Game.XFigure[0], x - 3);
}

// Pausing stops the clock's effect; any gate input resumes at the level's speed. Re-enabling
// the running timers through the gate does not delay the next tick.
TEST_F(Timing, PauseStopsTheTicksAndTheGateDoesNotDelayThem) {
    Start(false, 1);
    const int top = Top();
    Game.PauseGame();
    Clock.Advance(5000);
    EXPECT_EQ(Top(), top);
    EXPECT_TRUE(Game.KeyOn());
    Clock.Advance(700);
    EXPECT_TRUE(Game.KeyOn()); // already running: the period goes on
    Clock.Advance(80);
    EXPECT_EQ(Top(), top + 1);
}

// At shutdown the engine stops its timers for good: activation changes start nothing.
TEST_F(Timing, ShutdownStopsTheTimersForGood) {
    Start(true, 1);
    Game.WMNCActivate(false);
    Game.Shutdown();
    Game.WMNCActivate(true);
    EXPECT_FALSE(Game.KeyOn());
    EXPECT_FALSE(Game.FallingT.Enabled());
    EXPECT_FALSE(Game.PersonT.Enabled());
    const int top = Top();
    Clock.Advance(5000);
    EXPECT_EQ(Top(), top);
}

// A game told to wait for a key stands still, the figure and the person, however long no key
// comes; the resume gate starts it. Held by the window meanwhile, it still waits after the hold.
TEST_F(Timing, AGameWaitingForAKeyStandsStillUntilTheGateOpens) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held by the window" : "in front");
        Start(true, 1);
        if (held)
            Game.WMNCActivate(false);
        Game.WaitForKey();
        if (held)
            Game.WMNCActivate(true);
        const int top = Top();
        Clock.Advance(60000);
        EXPECT_EQ(Top(), top);
        EXPECT_EQ(Game.PersonX, 5);
        ASSERT_TRUE(Game.KeyOn());
        Clock.Advance(780);
        EXPECT_EQ(Top(), top + 1);
        EXPECT_EQ(Game.PersonX, 6);
        Game.EndGame();
    }
}

// Each game has its own source: the same seed deals the same figures, another game's draws
// do not disturb it.
TEST_F(Timing, TheSameSeedDealsTheSameGame) {
    TFakeHost otherHost;
    TGame other(otherHost, &Clock);
    auto deal = [](TGame& g, std::uint32_t seed) {
        g.SetSeed(seed);
        g.NewGame();
        std::vector<int> figures{g.NumberFigure, g.ColorFigure};
        for (int i = 0; i < 20; ++i) {
            g.GetNewFigure();
            figures.push_back(g.NextNumberFigure);
            figures.push_back(g.NextColorFigure);
        }
        return figures;
    };
    const std::vector<int> first = deal(Game, 99);
    other.SetSeed(1);
    other.NewGame(); // draws of another game in between
    EXPECT_EQ(deal(Game, 99), first);
    EXPECT_EQ(deal(other, 99), first);
    EXPECT_NE(deal(other, 100), first);
}

} // namespace
