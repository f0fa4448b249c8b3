// Held keys by the player's handling: the delay before a held shift repeats, the repeat
// interval (0 ms: to the wall at once) and the fast-fall interval, on a clock the test turns.
// With the defaults a held shift steps exactly as the rules' 120 ms timer does.
#include "platform/TimerClock.h"
#include "support/FakeHost.h"

#include <vector>

namespace {

class Handling : public ::testing::Test {
protected:
    TManualClock Clock;
    TFakeHost Host;
    TGame Game{Host, &Clock};

    void Start(const THandling& handling) {
        Game.SetHandling(handling);
        Game.SetSeed(5);
        Game.SetGameType(1, false, false, false);
        Game.InitialLevel = 1; // falls every 780 ms: the shifts below happen before that
        Game.NewGame();
        Game.KeyOn();
        // A single element in the middle of the top visible row: it walks ten columns freely.
        for (int i = 0; i < MaxElements; ++i)
            Game.XFigure[i] = 5, Game.YFigure[i] = EntryRows;
        Game.LastElement = 1;
    }
    // The figure's column after each ms of holding the right arrow for `ms`.
    std::vector<int> ColumnsWhileHeld(int ms) {
        std::vector<int> columns;
        Game.ShiftButtonDown(+1);
        columns.push_back(Game.XFigure[0]);
        for (int t = 1; t <= ms; ++t) {
            Clock.Advance(1);
            columns.push_back(Game.XFigure[0]);
        }
        Game.ShiftButtonUp();
        return columns;
    }
    // The times (ms after the press) at which the figure moved.
    static std::vector<int> StepTimes(const std::vector<int>& columns) {
        std::vector<int> times;
        for (std::size_t t = 1; t < columns.size(); ++t)
            if (columns[t] != columns[t - 1])
                times.push_back(static_cast<int>(t));
        return times;
    }
};

// The player who changes nothing plays as the rules say: a step at once, then every 120 ms.
TEST_F(Handling, DefaultsStepEvery120msAsTheRules) {
    Start(THandling{});
    const std::vector<int> columns = ColumnsWhileHeld(400);
    EXPECT_EQ(columns.front(), 6); // the step at the press
    EXPECT_EQ(StepTimes(columns), (std::vector<int>{120, 240, 360}));
    EXPECT_EQ(Game.ShiftT.Interval(), 120);
    Game.FastFall();
    EXPECT_EQ(Game.FallingT.Interval(), 60);
}

// Delay and repeat are separate: the first repeat after the delay, the others at the repeat.
TEST_F(Handling, TheDelayComesFirstThenTheRepeat) {
    Start(THandling{50, 20, 30});
    const std::vector<int> columns = ColumnsWhileHeld(100);
    EXPECT_EQ(StepTimes(columns), (std::vector<int>{50, 70, 90}));
    Game.FastFall();
    EXPECT_EQ(Game.FallingT.Interval(), 30);
    // A second hold starts with the delay again, not with the last repeat.
    Game.XFigure[0] = 2;
    EXPECT_EQ(StepTimes(ColumnsWhileHeld(75)), (std::vector<int>{50, 70}));
}

// A 0 ms repeat sends the figure to the wall after the delay; with no delay at the press.
TEST_F(Handling, ZeroRepeatGoesToTheWall) {
    Start(THandling{100, 0, 60});
    std::vector<int> columns = ColumnsWhileHeld(150);
    EXPECT_EQ(columns[99], 6);
    EXPECT_EQ(columns[100], FieldColumns - 1);
    EXPECT_EQ(columns.back(), FieldColumns - 1);

    Start(THandling{0, 0, 60});
    Game.ShiftButtonDown(-1);
    EXPECT_EQ(Game.XFigure[0], 0);
    Game.ShiftButtonUp();
    // Against a landed cell it stops beside it.
    Game.FieldA[7][EntryRows] = 0;
    Game.ShiftButtonDown(+1);
    EXPECT_EQ(Game.XFigure[0], 6);
    Game.ShiftButtonUp();
}

// What a settings file asks for is brought into the ranges the dialog offers.
TEST_F(Handling, ValuesAreClampedToTheirRanges) {
    struct Case {
        THandling In, Out;
    };
    const Case cases[] = {
        {{120, 120, 60}, {120, 120, 60}},     {{0, 0, 1}, {0, 0, 1}},
        {{300, 300, 300}, {300, 300, 300}},   {{-5, -1, 0}, {0, 0, 1}},
        {{301, 5000, 9999}, {300, 300, 300}},
    };
    for (const Case& c : cases) {
        Game.SetHandling(c.In);
        EXPECT_EQ(Game.Handling(), c.Out)
            << c.In.ShiftDelay << " " << c.In.ShiftRepeat << " " << c.In.FallFast;
    }
}

} // namespace
