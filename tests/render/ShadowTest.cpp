/*
 * SetShadow is checked by its pixels: each test runs it on one board and compares the result with
 * a second board, either untouched or with the text copied at offsets listed by hand. Both boards
 * use the same font, so the comparison does not depend on how the machine draws it. Some tests
 * also pin the brush style or font colour that the call leaves on the canvas.
 */
#include "EffectTestUtil.h"
#include "platform/Canvas.h"
#include "render/BitmapEffects.h"

#include <QFont>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr TColor ShadowColour = RGB(20, 20, 20);
constexpr TColor ContourColour = RGB(250, 200, 0);

TBitmap Board() {
    TBitmap bmp(80, 40);
    bmp.Canvas().Font.Font = QFont("DejaVu Sans", 16, QFont::Bold);
    // Blue is neither the shadow nor the contour colour, so a copy drawn without setting its own
    // colour would show as a difference.
    bmp.Canvas().Font.Color = RGB(0, 0, 255);
    return bmp;
}

// The text drawn in `colour` at each of the offsets from (x, y), in order.
void Copies(TBitmap& bmp, int x, int y, TColor colour, const std::vector<QPoint>& offsets) {
    TCanvas& c = bmp.Canvas();
    c.Brush.Style = TBrushStyle::Clear;
    c.Font.Color = colour;
    for (QPoint o : offsets)
        c.TextOut(x + o.x(), y + o.y(), "Ag");
}

} // namespace

TEST(SetShadow, NoDepthAndNoContourDrawsNothing) {
    TBitmap bmp = Board();
    SetShadow(bmp.Canvas(), 5, 5, 0, ShadowColour, false, ContourColour, "Ag");
    EXPECT_TRUE(SamePixels(bmp, Board()));
    EXPECT_EQ(bmp.Canvas().Brush.Style, TBrushStyle::Clear);
}

TEST(SetShadow, DepthOneIsATwoByTwoBlockOfCopies) {
    TBitmap bmp = Board();
    SetShadow(bmp.Canvas(), 5, 5, 1, ShadowColour, false, ContourColour, "Ag");
    TBitmap expected = Board();
    Copies(expected, 5, 5, ShadowColour, {{0, 0}, {0, 1}, {1, 0}, {1, 1}});
    EXPECT_FALSE(SamePixels(expected, Board())); // the font really draws something
    EXPECT_TRUE(SamePixels(bmp, expected));
    EXPECT_EQ(bmp.Canvas().Font.Color, ShadowColour);
}

TEST(SetShadow, DeeperShadowMovesFurtherDown) {
    TBitmap bmp = Board();
    SetShadow(bmp.Canvas(), 5, 5, 3, ShadowColour, false, ContourColour, "Ag");
    TBitmap expected = Board();
    // Without a contour, depth d puts copies at d - 1 and d on both axes: 0 and 1 for depth 1, 2
    // and 3 here. The block moves but does not grow.
    Copies(expected, 5, 5, ShadowColour, {{2, 2}, {2, 3}, {3, 2}, {3, 3}});
    EXPECT_TRUE(SamePixels(bmp, expected));
}

TEST(SetShadow, ContourRingsTheTextAndItsShadow) {
    TBitmap bmp = Board();
    SetShadow(bmp.Canvas(), 10, 8, 2, ShadowColour, true, ContourColour, "Ag");
    TBitmap expected = Board();
    // Shadow: the eight outer cells of a 3 x 3 block from offset 1 to 3; then the contour:
    // the eight neighbours of the text's own place.
    Copies(expected, 10, 8, ShadowColour,
           {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 3}, {3, 1}, {3, 2}, {3, 3}});
    // The contour has to come second, because its ring overlaps the shadow: both have a copy at
    // (1, 1), and the later one covers the earlier.
    Copies(expected, 10, 8, ContourColour,
           {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}});
    EXPECT_TRUE(SamePixels(bmp, expected));
    EXPECT_EQ(bmp.Canvas().Font.Color, ContourColour);
}

TEST(SetShadow, ContourWithoutShadow) {
    TBitmap bmp = Board();
    SetShadow(bmp.Canvas(), 10, 8, 0, ShadowColour, true, ContourColour, "Ag");
    TBitmap expected = Board();
    Copies(expected, 10, 8, ContourColour,
           {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}});
    EXPECT_TRUE(SamePixels(bmp, expected));
    bool anyContour = false; // the font really draws something
    for (int y = 0; y < bmp.Height(); ++y)
        for (int x = 0; x < bmp.Width(); ++x)
            anyContour |= bmp.Pixel(x, y) == ContourColour;
    // Two blank boards would also compare equal, so at least one pixel must have exactly the
    // contour colour.
    EXPECT_TRUE(anyContour);
}
