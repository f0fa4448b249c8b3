#include "EffectTestUtil.h"
#include "platform/Canvas.h"
#include "render/BitmapEffects.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TColor Grey(int v) {
    return RGB(v, v, v);
}

// The colour of every pixel of row y, or -1 when the row is not one colour.
TColor RowColour(const TBitmap& bmp, int y, int x0 = 0, int x1 = -1) {
    if (x1 < 0)
        x1 = bmp.Width();
    const TColor c = bmp.Pixel(x0, y);
    for (int x = x0; x < x1; ++x)
        if (bmp.Pixel(x, y) != c)
            return -1;
    return c;
}

} // namespace

TEST(SetGradient, LinearStepsNeverReachTheSecondColour) {
    TBitmap bmp(3, 4);
    SetGradient(bmp, 0, 0, 3, 4, 1, 0, 0, 0, 255, 255, 255);
    // 0, 63.75, 127.5, 191.25 rounded half up.
    const int expected[] = {0, 64, 128, 191};
    for (int y = 0; y < 4; ++y)
        EXPECT_EQ(RowColour(bmp, y), Grey(expected[y])) << "row " << y;
}

TEST(SetGradient, LinearPerChannelWithinColumns) {
    TBitmap bmp(5, 3);
    SetGradient(bmp, 1, 0, 3, 2, 1, 200, 0, 10, 100, 90, 10);
    // Step (-50, 45, 0) per row; rows below the rectangle and columns 0 and 4 stay white.
    EXPECT_EQ(RowColour(bmp, 0, 1, 4), RGB(200, 0, 10));
    EXPECT_EQ(RowColour(bmp, 1, 1, 4), RGB(150, 45, 10));
    EXPECT_EQ(RowColour(bmp, 2), clWhite);
    for (int y = 0; y < 3; ++y) {
        EXPECT_EQ(bmp.Pixel(0, y), clWhite);
        EXPECT_EQ(bmp.Pixel(4, y), clWhite);
    }
}

TEST(SetGradient, ThereAndBackTurnsAtTheMiddleRow) {
    TBitmap bmp(2, 6);
    SetGradient(bmp, 0, 0, 2, 6, 2, 0, 0, 0, 200, 200, 200);
    // Step 2*200/6; the middle row is 3. After it the sum overshoots to 266.7 (clamped), then
    // comes back by one step per row.
    const int expected[] = {0, 67, 133, 200, 255, 200};
    for (int y = 0; y < 6; ++y)
        EXPECT_EQ(RowColour(bmp, y), Grey(expected[y])) << "row " << y;
}

TEST(SetGradient, TwoBandsSplitAtHalfTheHeight) {
    TBitmap bmp(3, 7);
    SetGradient(bmp, 0, 1, 3, 5, 3, 10, 20, 30, 40, 50, 60);
    EXPECT_EQ(RowColour(bmp, 0), clWhite);
    EXPECT_EQ(RowColour(bmp, 1), RGB(10, 20, 30));
    EXPECT_EQ(RowColour(bmp, 2), RGB(10, 20, 30));
    for (int y = 3; y <= 5; ++y)
        EXPECT_EQ(RowColour(bmp, y), RGB(40, 50, 60)) << "row " << y;
    EXPECT_EQ(RowColour(bmp, 6), clWhite);
    // The canvas keeps a solid brush and the second colour.
    EXPECT_EQ(bmp.Canvas().Brush.Style, TBrushStyle::Solid);
    EXPECT_EQ(bmp.Canvas().Brush.Color, RGB(40, 50, 60));
    EXPECT_EQ(bmp.Canvas().Pen.Color, RGB(40, 50, 60));
}

TEST(SetGradient, TwoBandsEvenWithAClearBrushAndClippedBottom) {
    TBitmap bmp(2, 4);
    bmp.Canvas().Brush.Style = TBrushStyle::Clear;
    SetGradient(bmp, 0, 0, 2, 8, 3, 0, 0, 0, 90, 90, 90);
    // Middle row 4 lies on the bitmap's bottom: everything is the first colour.
    for (int y = 0; y < 4; ++y)
        EXPECT_EQ(RowColour(bmp, y), clBlack);
}

TEST(SetGradient, OtherTypesAndEmptyRectanglesPaintNothing) {
    for (int type : {0, 4, -1}) {
        TBitmap bmp = Varied(4, 4);
        const TBitmap before = bmp;
        SetGradient(bmp, 0, 0, 4, 4, type, 0, 0, 0, 255, 255, 255);
        EXPECT_TRUE(SamePixels(bmp, before)) << "type " << type;
    }
    for (int type : {1, 2, 3}) {
        TBitmap bmp = Varied(4, 4);
        const TBitmap before = bmp;
        SetGradient(bmp, 0, 0, 4, 0, type, 0, 0, 0, 255, 255, 255);
        SetGradient(bmp, 0, 0, 0, 4, type, 0, 0, 0, 255, 255, 255);
        SetGradient(bmp, 4, 0, 3, 4, type, 0, 0, 0, 255, 255, 255);
        SetGradient(bmp, 0, 4, 4, 4, type, 0, 0, 0, 255, 255, 255);
        EXPECT_TRUE(SamePixels(bmp, before)) << "type " << type;
    }
}

TEST(SetGradient2, UniformAreaStaysGrey) {
    TBitmap bmp = Filled(3, 3, RGB(30, 60, 91)); // grey 60.33
    SetGradient2(bmp, 0, 0, 3, 3, 255, 128, 0, 255, 255, 0);
    for (int y = 0; y < 3; ++y)
        EXPECT_EQ(RowColour(bmp, y), Grey(60));
}

TEST(SetGradient2, DarkestAndBrightestTakeTheColours) {
    TBitmap bmp(4, 2);
    bmp.SetPixel(0, 0, RGB(10, 20, 31));    // grey 20, the darkest
    bmp.SetPixel(1, 0, RGB(80, 80, 80));    // grey 80
    bmp.SetPixel(2, 0, RGB(220, 221, 219)); // grey 220, the brightest
    bmp.SetPixel(3, 0, RGB(0, 0, 0));       // outside the rectangle
    for (int x = 0; x < 4; ++x)
        bmp.SetPixel(x, 1, RGB(255, 0, 0)); // outside too
    SetGradient2(bmp, 0, 0, 3, 1, 0, 0, 0, 200, 100, 50);
    EXPECT_EQ(bmp.Pixel(0, 0), RGB(0, 0, 0));
    EXPECT_EQ(bmp.Pixel(1, 0), RGB(60, 30, 15)); // 60 of 200 along the line
    EXPECT_EQ(bmp.Pixel(2, 0), RGB(200, 100, 50));
    EXPECT_EQ(bmp.Pixel(3, 0), RGB(0, 0, 0));
    EXPECT_EQ(bmp.Pixel(1, 1), RGB(255, 0, 0));
}

TEST(SetGradient2, DescendingColoursRoundHalfUp) {
    TBitmap bmp(3, 1);
    bmp.SetPixel(0, 0, Grey(0));
    bmp.SetPixel(1, 0, Grey(1));
    bmp.SetPixel(2, 0, Grey(4));
    // Step per grey level (-10, 2.5, 0): level 1 gives (90, 2.5 -> 3, 7).
    SetGradient2(bmp, 0, 0, 3, 1, 100, 0, 7, 60, 10, 7);
    EXPECT_EQ(bmp.Pixel(1, 0), RGB(90, 3, 7));
    EXPECT_EQ(bmp.Pixel(2, 0), RGB(60, 10, 7));
}

TEST(SetGradient4, EqualCornersGiveOneColour) {
    TBitmap bmp(7, 5);
    SetGradient4(bmp, 0, 0, 7, 5, 37, 150, 220, 37, 150, 220, 37, 150, 220, 37, 150, 220);
    for (int y = 0; y < 5; ++y)
        EXPECT_EQ(RowColour(bmp, y), RGB(37, 150, 220)) << "row " << y;
}

TEST(SetGradient4, WeightsRunOverTheFullWidthAndHeight) {
    TBitmap bmp(6, 4);
    // Top-left black, top-right red 200, bottom-left green 100, bottom-right blue 40.
    SetGradient4(bmp, 1, 1, 4, 2, 0, 0, 0, 200, 0, 0, 0, 100, 0, 0, 0, 40);
    EXPECT_EQ(bmp.Pixel(1, 1), RGB(0, 0, 0));    // the top-left colour exactly
    EXPECT_EQ(bmp.Pixel(4, 1), RGB(150, 0, 0));  // right weight 3/4, not 1
    EXPECT_EQ(bmp.Pixel(3, 2), RGB(50, 25, 10)); // half of each way
    EXPECT_EQ(bmp.Pixel(1, 2), RGB(0, 50, 0));   // bottom weight 1/2
    EXPECT_EQ(bmp.Pixel(2, 1), RGB(50, 0, 0));
    EXPECT_EQ(bmp.Pixel(0, 0), clWhite); // outside
    EXPECT_EQ(bmp.Pixel(5, 1), clWhite);
    EXPECT_EQ(bmp.Pixel(1, 3), clWhite);
}

TEST(SetGradient4, TopLeftExactWhenClipped) {
    TBitmap bmp(3, 3);
    SetGradient4(bmp, 0, 0, 100, 100, 12, 34, 56, 255, 255, 255, 0, 0, 0, 90, 90, 90);
    EXPECT_EQ(bmp.Pixel(0, 0), RGB(12, 34, 56));
    // A pixel worked out from the weights: column 2, row 1 of 100 x 100, halves rounded up.
    // red: 12*.98*.99 + 255*.02*.99 + 0*.98*.01 + 90*.02*.01 = 11.6424 + 5.049 + 0.018
    EXPECT_EQ(GetRValue(bmp.Pixel(2, 1)), 17);
}
