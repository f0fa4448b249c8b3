#include "EffectTestUtil.h"
#include "platform/Random.h"
#include "render/BitmapEffects.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>

namespace {

// What a random field must be, drawn independently from the same seed: twelve bytes drawn
// again and again until some byte is 0 and some 255, a four-corner blend of them, then a hue
// turn of Random(360) and a saturation of Random(20).
TBitmap ExpectedField(std::uint32_t seed, int w, int h, std::array<int, 12>& corners) {
    RandSeed(seed);
    int rounds = 0;
    bool spans = false;
    while (!spans) {
        for (int& v : corners)
            v = Random(256);
        ++rounds;
        spans = std::count(corners.begin(), corners.end(), 0) > 0 &&
                std::count(corners.begin(), corners.end(), 255) > 0;
    }
    EXPECT_GT(rounds, 1) << "the seed should need a redraw to be a useful case";
    TBitmap bmp(w, h);
    const auto& c = corners;
    SetGradient4(bmp, 1, 1, w - 2, h - 2, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8],
                 c[9], c[10], c[11]);
    const int hue = Random(360);
    const int saturation = Random(20);
    SetHSL(bmp, 1, 1, w - 2, h - 2, hue, saturation);
    return bmp;
}

} // namespace

TEST(SetGenerator, CornersSpanTheFullRangeBeforeTheHueTurn) {
    for (std::uint32_t seed : {2u, 77u, 4242u}) {
        std::array<int, 12> corners{};
        const TBitmap expected = ExpectedField(seed, 9, 7, corners);
        RandSeed(seed);
        TBitmap bmp(9, 7);
        SetGenerator(bmp, 1, 1, 7, 5);
        EXPECT_TRUE(SamePixels(bmp, expected)) << "seed " << seed;
        EXPECT_EQ(bmp.Pixel(0, 0), clWhite); // the frame around the rectangle is untouched
        EXPECT_EQ(bmp.Pixel(8, 6), clWhite);
    }
}

TEST(SetGenerator, EachCallMakesADifferentField) {
    RandSeed(5);
    TBitmap a(8, 8), b(8, 8);
    SetGenerator(a, 0, 0, 8, 8);
    SetGenerator(b, 0, 0, 8, 8);
    EXPECT_FALSE(SamePixels(a, b));
}

TEST(SetGenerator, EmptyRectangleLeavesTheBitmap) {
    TBitmap bmp = Varied(4, 4);
    const TBitmap before = bmp;
    SetGenerator(bmp, 4, 0, 4, 4);
    SetGenerator(bmp, 0, 0, 0, 0);
    EXPECT_TRUE(SamePixels(bmp, before));
}
