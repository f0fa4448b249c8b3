/*
 * Checks the seeded random numbers, the interval timer and the replaceable sleep by what a caller
 * can observe. The random tests seed first, so each run draws the same values. The timer tests
 * wait with QTest::qWait, which keeps the event loop running, and their time limits leave slack
 * for a busy machine.
 */
#include "platform/Delay.h"
#include "platform/Random.h"
#include "platform/Timer.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

TEST(Random, StaysInRangeAndRepeatsAfterSeeding) {
    RandSeed(42);
    int first[50];
    for (int& v : first) {
        v = Random(7);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 7);
    }
    RandSeed(42);
    for (int v : first)
        EXPECT_EQ(v, Random(7));
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(1), 0);
}

TEST(Random, CoversTheWholeRange) {
    RandSeed(1);
    bool seen[256] = {};
    // With 256 values, 20000 draws give about 78 hits each, so a gap means a faulty range and not
    // bad luck.
    for (int i = 0; i < 20000; ++i)
        seen[Random(256)] = true;
    for (bool s : seen)
        EXPECT_TRUE(s);
}

TEST(Timer, SameValueKeepsThePeriodDifferentValueRestartsIt) {
    TTimer timer(400);
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    timer.SetEnabled(true);
    QTest::qWait(150);
    const int before = timer.RemainingTime();
    timer.SetEnabled(true); // same value: nothing restarts
    timer.SetInterval(400);
    EXPECT_LE(timer.RemainingTime(), before);
    // About 250 ms of the 400 are left after the wait; a restarted period would show nearly 400.
    EXPECT_LT(timer.RemainingTime(), 330);

    timer.SetInterval(500); // a new value restarts the period
    EXPECT_GT(timer.RemainingTime(), 450);
    timer.SetEnabled(false);
    EXPECT_EQ(timer.RemainingTime(), -1);
    timer.SetEnabled(true); // enabling again starts a fresh period
    EXPECT_GT(timer.RemainingTime(), 450);
    EXPECT_EQ(ticks, 0);
}

TEST(Timer, TicksWhileEnabled) {
    TTimer timer(20);
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    timer.SetEnabled(true);
    for (int waited = 0; ticks < 2 && waited < 2000; waited += 10)
        QTest::qWait(10);
    EXPECT_GE(ticks, 2);
    timer.SetEnabled(false);
    const int stopped = ticks;
    QTest::qWait(60);
    EXPECT_EQ(ticks, stopped);
}

TEST(Delay, CanBeReplaced) {
    int asked = 0;
    SetSleepFunction([&](int ms) { asked += ms; });
    QElapsedTimer clock;
    clock.start();
    Sleep(180);
    Sleep(60);
    EXPECT_EQ(asked, 240);
    // The replacement only adds up the 240 ms; really sleeping would exceed this limit.
    EXPECT_LT(clock.elapsed(), 150);
    // The replacement refers to the local asked, so it must be gone before the test returns.
    SetSleepFunction({});
    clock.restart();
    Sleep(30);
    EXPECT_GE(clock.elapsed(), 25);
}
