// The faces are drawn as rings, each filling its inside (magenta) until the next ring paints
// over it. The innermost ring must cover its centre too, or the face shows a magenta hole (the
// smiling face) or a black dot (the others).
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "render/Faces.h"

#include <gtest/gtest.h>

namespace {

// A wide-pen ellipse covers its whole box as far as the ellipse reaches: with a 2-pixel pen a
// 3 x 3 box is all pen, also its middle pixel.
TEST(WidePenEllipse, CoversTheMiddleOfASmallBox) {
    for (const TBrushStyle brush : {TBrushStyle::Clear, TBrushStyle::Solid}) {
        TBitmap b;
        b.Canvas().Brush.Color = clFuchsia;
        b.SetSize(5, 5);
        TCanvas& c = b.Canvas();
        c.Brush.Style = brush;
        c.Brush.Color = clFuchsia;
        c.Pen.Width = 2;
        c.Pen.Color = clBlack;
        c.Ellipse(1, 1, 4, 4);
        for (int y = 1; y < 4; ++y)
            for (int x = 1; x < 4; ++x)
                EXPECT_EQ(b.Pixel(x, y), clBlack) << x << "," << y;
        EXPECT_EQ(b.Pixel(0, 0), clFuchsia); // nothing outside the box
        EXPECT_EQ(b.Pixel(4, 2), clFuchsia);
    }
}

// No magenta and no black in the middle of any face, at every cell size.
TEST(Faces, HaveNoHoleInTheMiddle) {
    for (int F = 8; F <= 64; ++F) {
        TPictureList faces;
        DrawFaces(faces, F);
        ASSERT_EQ(faces.size(), 3u);
        // The innermost ring's box runs from F/2 - 2 to F - F/2; its middle pixel:
        const int c = (F - 2) / 2;
        for (int k = 0; k < 3; ++k) {
            const TColor centre = faces[k].Pixel(c, c);
            EXPECT_NE(centre, clFuchsia) << "face " << k << " size " << F;
            EXPECT_NE(centre, clBlack) << "face " << k << " size " << F;
        }
    }
}

} // namespace
