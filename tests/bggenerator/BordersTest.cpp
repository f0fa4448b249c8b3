// Border 1 (a solid frame) and border 2 (mitred brightness bands, blur, halves, highlight).
#include "bggenerator/Borders.h"
#include "BoxMeanSupport.h"
#include "platform/Bitmap.h"
#include "render/EffectTestUtil.h"

#include <cmath>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace {

constexpr TColor Grey = RGB(128, 128, 128);

// The change border 2 made to each pixel of a mid-grey picture (all channels alike).
std::vector<std::vector<int>> Change(const TBitmap& bmp) {
    std::vector<std::vector<int>> rows(bmp.Height(), std::vector<int>(bmp.Width()));
    for (int y = 0; y < bmp.Height(); ++y)
        for (int x = 0; x < bmp.Width(); ++x) {
            const TColor c = bmp.Pixel(x, y);
            EXPECT_EQ(GetRValue(c), GetBValue(c));
            EXPECT_EQ(GetGValue(c), GetBValue(c));
            rows[y][x] = GetRValue(c) - 128;
        }
    return rows;
}

} // namespace

TEST(Border1, WidthIsClampedAndHalvedToThePicture) {
    EXPECT_EQ(Border1Width(150, 100, 60), 30); // 99, then half the height
    EXPECT_EQ(Border1Width(0, 100, 60), 1);
    EXPECT_EQ(Border1Width(-7, 100, 60), 1);
    EXPECT_EQ(Border1Width(25, 100, 60), 25);
    EXPECT_EQ(Border1Width(99, 400, 300), 99);
}

TEST(Border1, ThreeRingsOnTenByTenLeaveTheInnerFourByFour) {
    TBitmap bmp = Varied(10, 10);
    const TBitmap before = bmp;
    Border1(bmp, 3, RGB(255, 0, 0));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            const bool inner = x >= 3 && x <= 6 && y >= 3 && y <= 6;
            EXPECT_EQ(bmp.Pixel(x, y), inner ? before.Pixel(x, y) : RGB(255, 0, 0))
                << x << "," << y;
        }
}

TEST(Border2, NothingToDoLeavesThePictureUnchanged) {
    TBitmap bmp = Varied(30, 20);
    const TBitmap before = bmp;
    // Widths without brightness, and brightness without width.
    Border2(bmp, 5, 0, 5, 0, 5, 0, 5, 0, 5, 0, 0, 0);
    EXPECT_TRUE(SamePixels(bmp, before));
    Border2(bmp, 0, 64, 0, 128, 0, -64, 0, -128, 50, 0, 0, 0);
    EXPECT_TRUE(SamePixels(bmp, before));
}

TEST(Border2, BandsMeetInMitres) {
    // Worked out by hand from the band rules: left 10 then 5, top 20 then 10, right 30 then
    // 15, bottom 40 then 20; later bands overwrite earlier ones.
    TBitmap bmp = Filled(8, 6, Grey);
    Border2(bmp, 2, 10, 2, 20, 2, 30, 2, 40, 0, 0, 0, 0);
    const std::vector<std::vector<int>> expected = {
        {20, 20, 20, 20, 20, 20, 20, 30}, {10, 10, 10, 10, 10, 10, 15, 30},
        {10, 5, 0, 0, 0, 0, 15, 30},      {10, 5, 0, 0, 0, 0, 15, 30},
        {10, 5, 20, 20, 20, 20, 20, 30},  {10, 40, 40, 40, 40, 40, 40, 40},
    };
    EXPECT_EQ(Change(bmp), expected);
}

TEST(Border2, TopBandWithoutBottomBandLeavesTheRightBandsLowestRow) {
    TBitmap bmp = Filled(6, 5, Grey);
    Border2(bmp, 0, 0, 2, 20, 2, 30, 0, 0, 0, 0, 0, 0);
    const std::vector<std::vector<int>> expected = {
        {20, 20, 20, 20, 20, 30}, {10, 10, 10, 10, 15, 30}, {0, 0, 0, 0, 15, 30},
        {0, 0, 0, 0, 15, 30},     {0, 0, 0, 0, 0, 0},
    };
    EXPECT_EQ(Change(bmp), expected);
}

TEST(Border2, FadeIsARunningFloatSumTruncated) {
    // Brightness 64 over width 3: 64, 64 - 21.33 = 42.67 -> 42, 21.33 -> 21.
    TBitmap bmp = Filled(10, 10, Grey);
    Border2(bmp, 3, 64, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    const auto c = Change(bmp);
    EXPECT_EQ(c[5][0], 64);
    EXPECT_EQ(c[5][1], 42);
    EXPECT_EQ(c[5][2], 21);
    EXPECT_EQ(c[5][3], 0);
    // Negative brightness truncates towards zero: -64, -42, -21.
    TBitmap dark = Filled(10, 10, Grey);
    Border2(dark, 3, -64, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(Change(dark)[5][1], -42);
}

TEST(Border2, BlurIsTheBoxMeanOfTheSharpBands) {
    // The sharp result gives the band array; the blurred one must be its plain box mean, and a
    // smoothness above every band width blurs with the widest band's width. The cases include
    // a top band without a bottom band, bands that overlap, and a picture smaller than the
    // radius.
    struct Case {
        int W, H, w1, b1, w2, b2, w3, b3, w4, b4;
    };
    const Case cases[] = {
        {40, 30, 3, 64, 4, 100, 2, -64, 5, -100}, {33, 21, 0, 0, 6, 90, 4, -70, 0, 0},
        {25, 12, 7, 50, 8, 80, 6, -50, 9, -80},   {9, 7, 12, -40, 12, 60, 12, 30, 12, -90},
        {30, 40, 5, 0, 0, 0, 5, -60, 3, 120},
    };
    for (const Case& k : cases) {
        TBitmap sharp = Filled(k.W, k.H, Grey);
        Border2(sharp, k.w1, k.b1, k.w2, k.b2, k.w3, k.b3, k.w4, k.b4, 0, 0, 0, 0);
        std::vector<std::int16_t> bands;
        for (const auto& row : Change(sharp))
            for (const int v : row)
                bands.push_back(static_cast<std::int16_t>(v));
        const int widest = std::max(
            {std::min(k.w1, k.W), std::min(k.w2, k.H), std::min(k.w3, k.W), std::min(k.w4, k.H)});
        for (const int smoothness : {1, 2, 5, 50}) {
            const int r = std::min(smoothness, widest);
            TBitmap soft = Filled(k.W, k.H, Grey);
            Border2(soft, k.w1, k.b1, k.w2, k.b2, k.w3, k.b3, k.w4, k.b4,
                    static_cast<std::uint8_t>(smoothness), 0, 0, 0);
            const auto c = Change(soft);
            const std::vector<int> mean = PlainMean(bands, k.W, k.H, r);
            for (int y = 0; y < k.H; ++y)
                for (int x = 0; x < k.W; ++x)
                    ASSERT_EQ(c[y][x], mean[static_cast<std::size_t>(y) * k.W + x])
                        << k.W << "x" << k.H << " S=" << smoothness << " at " << x << "," << y;
        }
    }
}

TEST(Border2, HalvesAndHighlightAddToTheBlurredBandsInEveryRow) {
    // On mid-grey nothing clamps, so the changes add up: bands with the highlight (upper
    // rows only) or with the halves are the bands alone plus the other alone, in every row
    // below the middle as well.
    const int W = 90, H = 70;
    const auto run = [&](int b5, int b6, int b7, bool bands) {
        TBitmap bmp = Filled(W, H, Grey);
        const int b = bands ? 1 : 0;
        Border2(bmp, 6 * b, 40, 5 * b, 60, 7 * b, -40, 4 * b, -60, 9, b5, b6, b7);
        return Change(bmp);
    };
    const auto bandsOnly = run(0, 0, 0, true);
    for (const auto& [b5, b6, b7] : {std::tuple{0, 0, 30}, std::tuple{12, -9, 0}}) {
        const auto both = run(b5, b6, b7, true), extra = run(b5, b6, b7, false);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                ASSERT_EQ(both[y][x], bandsOnly[y][x] + extra[y][x]) << x << "," << y;
    }
}

TEST(Border2, HalvesAddToUpperAndLowerRows) {
    TBitmap bmp = Filled(4, 5, Grey);
    Border2(bmp, 0, 0, 0, 0, 0, 0, 0, 0, 5, 20, -30, 0);
    const auto c = Change(bmp);
    // H / 2 = 2: rows 0 and 1 are the upper half.
    for (int y = 0; y < 5; ++y)
        EXPECT_EQ(c[y][1], y < 2 ? 20 : -30) << y;
}

TEST(Border2, HighlightRisesToItsValueInsideTheEllipse) {
    // 100 x 90: rad = 50, centre (50, 45 - 50 = -5), k = 0.9, band 100, slope B7 / 100.
    TBitmap bmp = Filled(100, 90, Grey);
    Border2(bmp, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 40);
    const auto c = Change(bmp);
    // (50, 0): d2 = 25, q = 2475 >= 100: the full 40.
    EXPECT_EQ(c[0][50], 40);
    // (50, 44): d2 = 49^2 = 2401, q = 99 < 100: round(0.4 * 99) = 40 (39.6).
    EXPECT_EQ(c[44][50], 40);
    // (50, 45): d2 = 2500, not inside.
    EXPECT_EQ(c[45][50], 0);
    // (0, 0): d2 = (50 * 0.9)^2 + 25 = 2050, q = 450: full.
    EXPECT_EQ(c[0][0], 40);
    // (0, 20): d2 = 2025 + 625 = 2650 > 2500: outside.
    EXPECT_EQ(c[20][0], 0);
    // (0, 10): d2 = 2025 + 225 = 2250, q = 250: full; (0, 14): 2025 + 361 = 2386, q = 114;
    // (0, 15): 2025 + 400 = 2425, q = 75 -> round(30) = 30.
    EXPECT_EQ(c[10][0], 40);
    EXPECT_EQ(c[15][0], 30);
    // Rows below the middle row get nothing.
    EXPECT_EQ(c[46][50], 0);
}

TEST(Border2, ChannelsAreClampedEachOnItsOwn) {
    TBitmap bmp = Filled(6, 6, RGB(250, 128, 5));
    Border2(bmp, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30, 30, 0);
    EXPECT_EQ(bmp.Pixel(2, 2), RGB(255, 158, 35));
    Border2(bmp, 0, 0, 0, 0, 0, 0, 0, 0, 0, -60, -60, 0);
    EXPECT_EQ(bmp.Pixel(2, 2), RGB(195, 98, 0));
}
