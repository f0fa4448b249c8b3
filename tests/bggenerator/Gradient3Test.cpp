// The three-colour base gradient: line counts, colour steps, directions and mirroring.
#include "bggenerator/Gradient3.h"
#include "bggenerator/RadialRings.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "render/EffectTestUtil.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

Gradient3Params Linear(int direction, bool mirrored, bool three, TColor c1, TColor c2,
                       TColor c3 = clBlack) {
    Gradient3Params p;
    p.Radial = false;
    p.Direction = direction;
    p.Double = mirrored;
    p.Colors3 = three;
    p.C1 = c1;
    p.C2 = c2;
    p.C3 = c3;
    return p;
}

// Radial from black to blue: ring i is blue round(i * 255 / N).
Gradient3Params BlackToBlueRadial() {
    Gradient3Params p;
    p.Colors3 = false;
    p.C1 = RGB(0, 0, 0);
    p.C2 = RGB(0, 0, 255);
    return p;
}

} // namespace

TEST(Gradient3, LinearLeftEdgeTwoColoursStepsByAQuarter) {
    // Direction 4 on a 4-wide picture: 4 vertical lines, C1 + round(i * (C2 - C1) / 4).
    TBitmap bmp(4, 3);
    Gradient3(bmp, Linear(4, false, false, RGB(0, 100, 255), RGB(255, 0, 0)));
    const TColor expected[4] = {RGB(0, 100, 255), RGB(64, 75, 191), RGB(128, 50, 127),
                                RGB(191, 25, 64)};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(bmp.Pixel(x, y), expected[x]) << x << "," << y;
}

TEST(Gradient3, RightEdgeAndTopAndBottomDirections) {
    TBitmap right(4, 2);
    Gradient3(right, Linear(0, false, false, RGB(0, 0, 0), RGB(200, 0, 0)));
    EXPECT_EQ(right.Pixel(3, 1), RGB(0, 0, 0));
    EXPECT_EQ(right.Pixel(0, 0), RGB(150, 0, 0));
    TBitmap top(3, 5);
    Gradient3(top, Linear(2, false, false, RGB(0, 0, 0), RGB(0, 100, 0)));
    EXPECT_EQ(top.Pixel(1, 0), RGB(0, 0, 0));
    EXPECT_EQ(top.Pixel(1, 4), RGB(0, 80, 0));
    TBitmap bottom(3, 5);
    Gradient3(bottom, Linear(6, false, false, RGB(0, 0, 0), RGB(0, 100, 0)));
    EXPECT_EQ(bottom.Pixel(2, 4), RGB(0, 0, 0));
    EXPECT_EQ(bottom.Pixel(2, 0), RGB(0, 80, 0));
}

TEST(Gradient3, MirroredThreeColoursMeetInTheMiddle) {
    // Direction 0, W = 10, mirrored: N = 6, half = 3; lines at x = 9..4 and x = 0..5. The
    // later line wins: x = 4 gets step 5 from the first run, x = 5 step 5 from the mirror.
    TBitmap bmp(10, 2);
    Gradient3(bmp, Linear(0, true, true, RGB(0, 0, 0), RGB(90, 0, 0), RGB(90, 60, 0)));
    const int step[10] = {0, 1, 2, 3, 5, 5, 3, 2, 1, 0};
    const TColor colour[6] = {RGB(0, 0, 0),  RGB(30, 0, 0),  RGB(60, 0, 0),
                              RGB(90, 0, 0), RGB(90, 20, 0), RGB(90, 40, 0)};
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(bmp.Pixel(x, 1), colour[step[x]]) << x;
}

TEST(Gradient3, DiagonalFromTheTopLeftAndItsMirrorImage) {
    // Direction 3 on 4 x 3: N = 7; the line of step i covers the pixels with x + y = i - 1.
    TBitmap bmp(4, 3);
    Gradient3(bmp, Linear(3, false, false, RGB(0, 0, 0), RGB(0, 0, 70)));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(bmp.Pixel(x, y), RGB(0, 0, 10 * (x + y + 1))) << x << "," << y;
    // Direction 7 draws the same lines from the other corner: step i at x + y = 6 - i.
    TBitmap mirror(4, 3);
    Gradient3(mirror, Linear(7, false, false, RGB(0, 0, 0), RGB(0, 0, 70)));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(mirror.Pixel(x, y), RGB(0, 0, 10 * (6 - x - y))) << x << "," << y;
}

TEST(Gradient3, RadialRingsGrowWithTheDistanceFromTheCentre) {
    // X = Y = 50 on 100 x 100: centre (50, 50), 72 circles; two colours black to blue, so
    // ring i is blue round(i * 255 / 72). Every pixel is painted, and last by a ring of
    // about its distance (the two-pixel pen lies inside each circle, and larger circles
    // paint over smaller ones).
    TBitmap bmp(100, 100);
    Gradient3Params p = BlackToBlueRadial();
    Gradient3(bmp, p);
    for (int y = 0; y < 100; y += 3)
        for (int x = 0; x < 100; x += 3) {
            const TColor c = bmp.Pixel(x, y);
            ASSERT_EQ(GetRValue(c), 0) << x << "," << y; // no white left over
            const double ring = GetBValue(c) * 72.0 / 255.0;
            const double distance = std::hypot(x - 50, y - 50);
            EXPECT_GE(ring, distance - 1.0) << x << "," << y;
            EXPECT_LE(ring, distance + 3.0) << x << "," << y;
        }
    // From the top-left corner: 142 circles, so the far corner is ring 140 or so.
    TBitmap corner(100, 100);
    p.X = p.Y = 0;
    Gradient3(corner, p);
    const double far = GetBValue(corner.Pixel(99, 99)) * 142.0 / 255.0;
    EXPECT_GE(far, std::hypot(99, 99) - 1.0);
    EXPECT_LE(far, 141.0); // the last of the 142 rings
}

TEST(Gradient3, ThreeColourRunPassesTheMiddleColour) {
    // Direction 2 over 7 rows: N = 7, half = 3; rows 0..3 from C1 to C2, rows 4..6 towards C3.
    TBitmap bmp(2, 7);
    Gradient3(bmp, Linear(2, false, true, RGB(0, 0, 0), RGB(60, 0, 0), RGB(60, 90, 0)));
    const TColor expected[7] = {RGB(0, 0, 0),   RGB(20, 0, 0),  RGB(40, 0, 0), RGB(60, 0, 0),
                                RGB(60, 30, 0), RGB(60, 60, 0), RGB(60, 90, 0)};
    for (int y = 0; y < 7; ++y)
        EXPECT_EQ(bmp.Pixel(1, y), expected[y]) << y;
}

namespace {

// The rings as the canvas draws them, one after another: the plain way.
void CanvasRings(TBitmap& bmp, int cx, int cy, const std::vector<TColor>& colours) {
    TCanvas& canvas = bmp.Canvas();
    canvas.Brush.Style = TBrushStyle::Clear;
    canvas.Pen.Width = 2;
    for (int i = 0; i < static_cast<int>(colours.size()); ++i) {
        canvas.Pen.Color = colours[static_cast<std::size_t>(i)];
        canvas.Ellipse(cx - i, cy - i, cx + i, cy + i);
    }
}

} // namespace

// Painted in one pass, the rings give the pixels the canvas gives drawing them one by one:
// random centres inside, on the edge and outside the picture, fewer rings than the picture
// needs (pixels beyond the last ring keep their colour), odd and even sizes, and a picture
// large enough to be shared by two threads.
TEST(Gradient3, RingsInOnePassEqualTheCanvasRings) {
    std::mt19937 rng(31);
    for (int round = 0; round < 40; ++round) {
        const bool large = round == 39;
        const int w = large ? 640 : 1 + static_cast<int>(rng() % 90);
        const int h = large ? 450 : 1 + static_cast<int>(rng() % 70);
        std::uniform_int_distribution<int> cxOf(-15, w + 15), cyOf(-15, h + 15);
        const int cx = round % 5 == 0 ? w / 2 : cxOf(rng), cy = round % 5 == 0 ? h / 2 : cyOf(rng);
        const int n = round == 1 ? 1 : round == 2 ? 2 : 1 + static_cast<int>(rng() % (w + h + 30));
        std::vector<TColor> colours(static_cast<std::size_t>(n));
        for (TColor& c : colours)
            c = static_cast<TColor>(rng() & 0xFFFFFF);
        const TBitmap start = Varied(w, h);
        TBitmap plain = start, fast = start;
        CanvasRings(plain, cx, cy, colours);
        PaintRings(fast, cx, cy, colours);
        ASSERT_TRUE(SamePixels(fast, plain)) << "round " << round << ": " << w << " x " << h
                                             << " centre " << cx << "," << cy << " rings " << n;
    }
}

// The canvas is left as the last ring leaves it: later layers rely on what they set only.
TEST(Gradient3, RadialLeavesTheLastPenAndAClearBrush) {
    TBitmap bmp(30, 20);
    Gradient3Params p = BlackToBlueRadial();
    Gradient3(bmp, p);
    EXPECT_EQ(bmp.Canvas().Pen.Width, 2);
    EXPECT_EQ(bmp.Canvas().Brush.Style, TBrushStyle::Clear);
    // 19 rings (round(sqrt(30^2 + 20^2)) + 1): the last is blue round(18 * 255 / 19) = 242.
    EXPECT_EQ(bmp.Canvas().Pen.Color, RGB(0, 0, 242));
}
