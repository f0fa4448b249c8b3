// Colours in drawing go through the one conversion that knows system colours: a theme may give
// the field, grid or window colour as a system colour (top byte 0xFF, low byte the index).
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/SystemColors.h"

#include <gtest/gtest.h>

namespace {

constexpr TColor SystemButtonFace = static_cast<TColor>(0xFF00000F);
constexpr TColor SystemWindowText = static_cast<TColor>(0xFF000008);

// Every way of putting a colour on a bitmap resolves a system colour like ColorToRGB does,
// instead of reading its raw bytes (which would give a dark red for the button face).
TEST(SystemColorDrawing, FillPenBrushAndTextResolveSystemColours) {
    const TColor face = ColorToRGB(SystemButtonFace);
    const TColor text = ColorToRGB(SystemWindowText);
    ASSERT_NE(face, SystemButtonFace & 0xFFFFFF);

    TBitmap b;
    b.Canvas().Brush.Color = SystemButtonFace; // the fill of a freshly sized bitmap
    b.SetSize(20, 12);
    EXPECT_EQ(b.Pixel(3, 3), face);

    TCanvas& c = b.Canvas();
    c.Brush.Color = clWhite;
    c.Pen.Color = SystemWindowText;
    c.MoveTo(0, 0);
    c.LineTo(10, 0);
    EXPECT_EQ(b.Pixel(4, 0), text);
    c.Rectangle(0, 2, 6, 8); // outline in the pen, inside in the brush
    EXPECT_EQ(b.Pixel(0, 4), text);
    EXPECT_EQ(b.Pixel(2, 4), clWhite);

    c.Brush.Color = SystemButtonFace;
    c.FillRect(QRect(10, 2, 4, 4));
    EXPECT_EQ(b.Pixel(11, 3), face);
    c.Pen.Width = 2;
    c.Ellipse(14, 2, 20, 8);
    EXPECT_EQ(b.Pixel(14 + 3, 2), text);
    c.Pen.Width = 1;
    c.Ellipse(10, 6, 16, 12);
    EXPECT_EQ(b.Pixel(13, 6), text);
}

} // namespace
