/*
 * Pins the byte conversions and small numeric helpers at the values where clamping or rounding
 * changes the result.
 */
#include "render/ByteMath.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

TEST(ByteMath, FloatToByteClampsAndRoundsHalvesUp) {
    struct Case {
        float in;
        int out;
    };
    // 0.49999997f is the largest float below one half. Adding 0.5f to it in float arithmetic gives
    // exactly 1.0f, so a plain add-and-truncate would return 1 instead of 0. The pair 1.5 and 2.5
    // tells halves-up (2 and 3) from rounding to even (2 and 2). NaN has to come out as 0.
    const Case cases[] = {{-0.1f, 0},       {0.0f, 0},
                          {0.49999997f, 0}, {0.5f, 1},
                          {1.5f, 2},        {2.5f, 3},
                          {63.75f, 64},     {191.25f, 191},
                          {254.5f, 255},    {255.0f, 255},
                          {255.4f, 255},    {1e9f, 255},
                          {-1e9f, 0},       {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const Case& c : cases)
        EXPECT_EQ(FloatToByte(c.in), c.out) << c.in;
}

TEST(ByteMath, IntToUInt8Clamps) {
    EXPECT_EQ(IntToUInt8(-1), 0);
    EXPECT_EQ(IntToUInt8(-100000), 0);
    EXPECT_EQ(IntToUInt8(0), 0);
    EXPECT_EQ(IntToUInt8(17), 17);
    EXPECT_EQ(IntToUInt8(255), 255);
    EXPECT_EQ(IntToUInt8(256), 255);
}

// The exact mean is in the trailing comments; 1.33 goes down and 1.67 up, which truncation would
// both turn into 1.
TEST(ByteMath, GreyIsTheRoundedMean) {
    EXPECT_EQ(RGBToByteA(1, 1, 2), 1);         // 1.33
    EXPECT_EQ(RGBToByteA(1, 2, 2), 2);         // 1.67
    EXPECT_EQ(RGBToByteA(255, 255, 254), 255); // 254.67
    EXPECT_EQ(RGBToByteA(0, 0, 0), 0);
    EXPECT_EQ(RGBToByteA(90, 0, 0), 30);
}

TEST(ByteMath, SmallHelpers) {
    EXPECT_FLOAT_EQ(DegToRadf(180.0f), 3.1415927f);
    EXPECT_FLOAT_EQ(DegToRadf(90.0f), 3.1415927f / 2.0f);
    EXPECT_EQ(EnsureRangef(-2.0f, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(EnsureRangef(3.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(EnsureRangef(0.25f, 0.0f, 1.0f), 0.25f);
    EXPECT_EQ(sqrf(-1.5f), 2.25f);
    EXPECT_EQ(sqri(-7), 49);
}
