// Timers on a clock that the test turns: the timer rule checked tick by tick, without waiting.
#include "platform/Timer.h"
#include "platform/TimerClock.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct ManualTimer : ::testing::Test {
    TManualClock Clock;
    TTimer Timer{400};
    std::vector<std::int64_t> Ticks;

    ManualTimer() {
        Timer.UseClock(&Clock);
        Timer.OnTimer = [this] { Ticks.push_back(Clock.Now()); };
    }
};

// The timer rule: the same value keeps the running period, a new one restarts it.
TEST_F(ManualTimer, SameValueKeepsThePeriodDifferentValueRestartsIt) {
    Timer.SetEnabled(true);
    Clock.Advance(150);
    Timer.SetEnabled(true);
    Timer.SetInterval(400);
    EXPECT_EQ(Timer.RemainingTime(), 250);
    Clock.Advance(250);
    EXPECT_EQ(Ticks, (std::vector<std::int64_t>{400}));

    Clock.Advance(100);
    Timer.SetInterval(500); // restarts at 500: next tick at 1000
    EXPECT_EQ(Timer.RemainingTime(), 500);
    Clock.Advance(499);
    EXPECT_EQ(Ticks.size(), 1u);
    Clock.Advance(1);
    EXPECT_EQ(Ticks, (std::vector<std::int64_t>{400, 1000}));

    Timer.SetEnabled(false);
    EXPECT_EQ(Timer.RemainingTime(), -1);
    Clock.Advance(5000);
    EXPECT_EQ(Ticks.size(), 2u);
    Timer.SetEnabled(true); // a fresh period from now
    Clock.Advance(500);
    EXPECT_EQ(Ticks.back(), 6500);
}

// Several timers tick in time order, and a tick that changes a timer counts from its own time.
TEST_F(ManualTimer, TicksComeInTimeOrderAndMayChangeTheTimers) {
    TTimer fast(150);
    fast.UseClock(&Clock);
    std::vector<std::pair<char, std::int64_t>> order;
    Timer.OnTimer = [&] {
        order.emplace_back('s', Clock.Now());
        fast.SetInterval(100); // restarts the fast one from here
    };
    fast.OnTimer = [&] { order.emplace_back('f', Clock.Now()); };
    Timer.SetEnabled(true);
    fast.SetEnabled(true);
    Clock.Advance(700);
    EXPECT_EQ(order, (std::vector<std::pair<char, std::int64_t>>{
                         {'f', 150}, {'f', 300}, {'s', 400}, {'f', 500}, {'f', 600}, {'f', 700}}));
}

// A timer that outlives its clock falls back to the event loop instead of dangling.
TEST(ManualClock, TimersForgetAClockThatGoesAway) {
    TTimer timer(50);
    {
        TManualClock clock;
        timer.UseClock(&clock);
        timer.SetEnabled(true);
        clock.Advance(10);
    }
    timer.SetInterval(60);
    EXPECT_GT(timer.RemainingTime(), 0);
    timer.SetEnabled(false);
}

} // namespace
