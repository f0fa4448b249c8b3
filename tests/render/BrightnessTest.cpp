/*
 * Checks SetBrightness on small bitmaps by shifting the three channels inside a rectangle and
 * comparing the pixels with hand-computed colours or with a copy taken beforehand. The arguments
 * run x, y, width, height, then the red, green and blue shifts.
 */
#include "EffectTestUtil.h"
#include "render/BitmapEffects.h"

#include <gtest/gtest.h>

TEST(SetBrightness, ClampsEachChannel) {
    TBitmap bmp = Varied(5, 4);
    const TBitmap before = bmp;
    SetBrightness(bmp, 0, 0, 5, 4, 300, 0, -300);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(GetRValue(bmp.Pixel(x, y)), 255);
            EXPECT_EQ(GetGValue(bmp.Pixel(x, y)), GetGValue(before.Pixel(x, y)));
            EXPECT_EQ(GetBValue(bmp.Pixel(x, y)), 0);
        }
}

TEST(SetBrightness, AddsWithinTheClippedRectangle) {
    TBitmap bmp = Filled(4, 3, RGB(250, 100, 5));
    // Width and height run past the edges, so just columns 2-3 and rows 1-2 change. There 250 + 10
    // stops at 255, 100 - 20 gives 80 and 5 - 10 stops at 0.
    SetBrightness(bmp, 2, 1, 10, 10, 10, -20, -10);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(bmp.Pixel(x, y), x >= 2 && y >= 1 ? RGB(255, 80, 0) : RGB(250, 100, 5))
                << x << "," << y;
}

TEST(SetBrightness, RectanglesOffTheBitmapChangeNothing) {
    struct Case {
        int x, y, w, h;
    };
    for (const Case& c : {Case{5, 0, 3, 3}, Case{0, 4, 3, 3}, Case{0, 0, 0, 4}, Case{0, 0, 5, 0},
                          Case{1, 1, -3, 2}, Case{9, 9, 1, 1}}) {
        TBitmap bmp = Varied(5, 4);
        const TBitmap before = bmp;
        SetBrightness(bmp, c.x, c.y, c.w, c.h, 40, 40, 40);
        EXPECT_TRUE(SamePixels(bmp, before)) << c.x << "," << c.y << "," << c.w << "," << c.h;
    }
    TBitmap bmp = Varied(5, 4);
    const TBitmap before = bmp;
    SetBrightness(bmp, 0, 0, 5, 4, 0, 0, 0);
    EXPECT_TRUE(SamePixels(bmp, before));
}

TEST(SetBrightness, NegativeStartIsClippedNotWrittenBeforeTheRow) {
    TBitmap bmp = Filled(4, 3, RGB(10, 10, 10));
    // Covers columns -2 to 1 and rows -1 to 0, so two columns and one row remain. Moving the start
    // to 0 while keeping the full 4 x 2 would brighten too much.
    SetBrightness(bmp, -2, -1, 4, 2, 5, 5, 5);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(bmp.Pixel(x, y), x < 2 && y < 1 ? RGB(15, 15, 15) : RGB(10, 10, 10))
                << x << "," << y;
}
