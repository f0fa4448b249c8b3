/*
 * Checks hue and saturation changes on small bitmaps, and the conversions between RGB and HSL
 * directly. The SetHSL tests paint known pixels, change a rectangle and compare exact bytes, so
 * rounding is part of the expected result. SetHSL takes hue in degrees, while RGBtoHSL and
 * HSLtoRGB use a fraction of a full turn.
 */
#include "EffectTestUtil.h"
#include "render/BitmapEffects.h"

#include <gtest/gtest.h>

TEST(SetHSL, Hue120TurnsRedToBlueBlueToGreenGreenToRed) {
    struct Case {
        TColor in, out;
    };
    const Case cases[] = {
        {RGB(255, 0, 0), RGB(0, 0, 255)},
        {RGB(0, 0, 255), RGB(0, 255, 0)},
        {RGB(0, 255, 0), RGB(255, 0, 0)},
        {RGB(200, 100, 50), RGB(100, 50, 200)}, // the channels move round: r <- g <- b <- r
        {RGB(90, 90, 90), RGB(90, 90, 90)},     // grey has no hue
    };
    TBitmap bmp(5, 1);
    for (int x = 0; x < 5; ++x)
        bmp.SetPixel(x, 0, cases[x].in);
    SetHSL(bmp, 0, 0, 5, 1, 120, 0);
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(bmp.Pixel(x, 0), cases[x].out) << x;
}

TEST(SetHSL, FullTurnsWrapAround) {
    TBitmap a = Filled(1, 1, RGB(200, 100, 50));
    TBitmap b = a;
    SetHSL(a, 0, 0, 1, 1, 120, 0);
    // 480 is 360 + 120, so the extra turn must drop out and leave the same pixel as in a.
    SetHSL(b, 0, 0, 1, 1, 480, 0);
    EXPECT_EQ(b.Pixel(0, 0), a.Pixel(0, 0));
    // a already holds the result of +120, so turning it back by the same angle must restore the
    // starting colour byte for byte.
    SetHSL(a, 0, 0, 1, 1, -120, 0);
    EXPECT_EQ(a.Pixel(0, 0), RGB(200, 100, 50));
}

TEST(SetHSL, SaturationMinus100GivesGreyOfTheLightness) {
    TBitmap bmp(3, 1);
    bmp.SetPixel(0, 0, RGB(200, 100, 50)); // (200 + 50) / 2
    bmp.SetPixel(1, 0, RGB(0, 255, 0));    // 127.5
    bmp.SetPixel(2, 0, RGB(10, 30, 20));   // (30 + 10) / 2
    SetHSL(bmp, 0, 0, 3, 1, 0, -100);
    EXPECT_EQ(bmp.Pixel(0, 0), RGB(125, 125, 125));
    EXPECT_EQ(bmp.Pixel(1, 0), RGB(128, 128, 128));
    EXPECT_EQ(bmp.Pixel(2, 0), RGB(20, 20, 20));
}

TEST(SetHSL, PositiveSaturationStrengthensColour) {
    // (150, 100, 100): lightness 250/510, saturation 0.2; factor 1 + 20^2/500 = 1.8 gives 0.36,
    // so q = L * 1.36 = 2/3 (170) and p = 2L - q (80).
    TBitmap bmp = Filled(2, 2, RGB(150, 100, 100));
    // Only one pixel of the 2 x 2 bitmap is changed, so its right and lower neighbours show
    // whether the rectangle's limits hold.
    SetHSL(bmp, 0, 0, 1, 1, 0, 20);
    EXPECT_EQ(bmp.Pixel(0, 0), RGB(170, 80, 80));
    EXPECT_EQ(bmp.Pixel(1, 0), RGB(150, 100, 100)); // outside the rectangle
    EXPECT_EQ(bmp.Pixel(0, 1), RGB(150, 100, 100));
}

TEST(SetHSL, ZeroHueAndSaturationLeaveEverythingAlone) {
    TBitmap bmp = Varied(16, 16);
    const TBitmap before = bmp;
    SetHSL(bmp, 0, 0, 16, 16, 0, 0);
    EXPECT_TRUE(SamePixels(bmp, before));
}

TEST(HSLConversion, KnownColours) {
    float h, s, l;
    RGBtoHSL(RGB(0, 255, 0), h, s, l);
    EXPECT_FLOAT_EQ(h, 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(s, 1.0f);
    EXPECT_FLOAT_EQ(l, 0.5f);
    RGBtoHSL(RGB(0, 0, 255), h, s, l);
    EXPECT_FLOAT_EQ(h, 2.0f / 3.0f);
    // Red is a maximum and blue exceeds green, so the hue comes out at -1/6 and needs a whole turn
    // added.
    RGBtoHSL(RGB(255, 0, 255), h, s, l);
    EXPECT_FLOAT_EQ(h, 5.0f / 6.0f);
    RGBtoHSL(RGB(64, 64, 64), h, s, l);
    EXPECT_EQ(s, 0.0f);
    RGBtoHSL(RGB(255, 255, 128), h, s, l); // light: saturation over 2 - max - min
    EXPECT_FLOAT_EQ(l, 383.0f / 510.0f);
    EXPECT_FLOAT_EQ(s, (127.0f / 255.0f) / (2.0f - 1.0f - 128.0f / 255.0f));
    EXPECT_EQ(HSLtoRGB(1.0f / 6.0f, 1.0f, 0.5f), RGB(255, 255, 0));
    EXPECT_EQ(HSLtoRGB(0.0f, 1.0f, 0.25f), RGB(128, 0, 0)); // 127.5 rounds to even 128
}

// Half-up rounding would turn 2.5 into 3 and 100.5 into 101, where ties to even give 2 and 100.
// The values 3.5 and 101.5 go up under both rules.
TEST(HSLConversion, BackRoundsTiesToEven) {
    for (float tie : {2.5f, 3.5f, 100.5f, 101.5f}) {
        const float l = tie / 255.0f;
        ASSERT_EQ(l * 255.0f, tie); // the product is an exact tie
        const int even =
            static_cast<int>(tie) % 2 == 0 ? static_cast<int>(tie) : static_cast<int>(tie) + 1;
        // With saturation zero the colour is a grey set by the lightness alone, so the hue of 0.3
        // has no effect.
        EXPECT_EQ(HSLtoRGB(0.3f, 0.0f, l), RGB(even, even, even)) << tie;
    }
}
