/*
 * Checks the bitmap's pixel storage, sizing, copying and conversion from other images. Pixels are
 * written through SetPixel, a raw row or the canvas and read back through Pixel, so the ways of
 * access must agree on one layout. The canvas brush also supplies the colour that fills a newly
 * sized bitmap.
 */
#include "platform/Bitmap.h"
#include "platform/Canvas.h"

#include <gtest/gtest.h>

TEST(Bitmap, RowsHoldBlueGreenRedBytes) {
    TBitmap bmp(3, 2);
    bmp.SetPixel(1, 1, RGB(10, 20, 30));
    // Three bytes per pixel put the pixel at x = 1 at bytes 3 to 5 of its row.
    const std::uint8_t* row = bmp.ScanLine(1);
    EXPECT_EQ(row[3], 30); // blue first
    EXPECT_EQ(row[4], 20);
    EXPECT_EQ(row[5], 10);
    bmp.ScanLine(0)[0] = 99;
    EXPECT_EQ(bmp.Pixel(0, 0), RGB(255, 255, 99));
}

TEST(Bitmap, NewSizeIsFilledWithTheBrushColour) {
    TBitmap fresh(4, 3);
    EXPECT_EQ(fresh.Pixel(3, 2), clWhite);

    TBitmap bmp;
    EXPECT_TRUE(bmp.Empty());
    bmp.Canvas().Brush.Color = clFuchsia;
    bmp.SetPixel(0, 0, clBlack); // nothing there yet: ignored
    bmp.SetSize(5, 2);
    ASSERT_EQ(bmp.Width(), 5);
    ASSERT_EQ(bmp.Height(), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(bmp.Pixel(x, y), clFuchsia);

    // A new size drops the old content.
    bmp.SetPixel(0, 0, clBlack);
    bmp.Canvas().Brush.Color = clGray;
    bmp.SetSize(2, 2);
    EXPECT_EQ(bmp.Pixel(0, 0), clGray);
}

TEST(Bitmap, BadSizesGiveAnEmptyBitmap) {
    // The last pair is positive but far too large to allocate, and must end up empty like the
    // others.
    for (auto [w, h] : {std::pair{-3, 4}, {4, 0}, {0, 0}, {1 << 30, 1 << 30}}) {
        TBitmap bmp(w, h);
        EXPECT_TRUE(bmp.Empty()) << w << "x" << h;
        bmp.Canvas().Rectangle(0, 0, 10, 10); // drawing on nothing does not crash
        bmp.Canvas().TextOut(0, 0, "x");
    }
}

TEST(Bitmap, OutOfRangePixelsAreIgnored) {
    TBitmap bmp(2, 2);
    bmp.SetPixel(-1, 0, clBlack);
    bmp.SetPixel(2, 0, clBlack);
    bmp.SetPixel(0, 2, clBlack);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            EXPECT_EQ(bmp.Pixel(x, y), clWhite);
    // Reading outside gives black, although every real pixel here is white.
    EXPECT_EQ(bmp.Pixel(5, 5), clBlack);
}

// Pixels, the Transparent flag and the pen are copied by construction, and later changes on either
// side stay there. Assignment has to keep the pixels apart in the same way.
TEST(Bitmap, CopiesAreIndependent) {
    TBitmap a(2, 2);
    a.Transparent = true;
    a.Canvas().Pen.Color = clGray;
    TBitmap b(a);
    b.SetPixel(0, 0, clBlack);
    EXPECT_EQ(a.Pixel(0, 0), clWhite);
    EXPECT_TRUE(b.Transparent);
    EXPECT_EQ(b.Canvas().Pen.Color, clGray);

    TBitmap c;
    c = b;
    c.SetPixel(1, 1, clBlack);
    EXPECT_EQ(b.Pixel(1, 1), clWhite);
    EXPECT_EQ(c.Pixel(0, 0), clBlack);
    // The copy's canvas draws on the copy.
    c.Canvas().FillRect(QRect(0, 0, 2, 2));
    EXPECT_EQ(c.Pixel(0, 0), clWhite);
    EXPECT_EQ(b.Pixel(0, 0), clBlack);
}

TEST(Bitmap, AssignConvertsAnyImage) {
    QImage argb(2, 1, QImage::Format_ARGB32);
    argb.setPixel(0, 0, qRgb(1, 2, 3));
    argb.setPixel(1, 0, qRgb(200, 100, 50));
    TBitmap bmp;
    bmp.Assign(argb);
    ASSERT_EQ(bmp.Width(), 2);
    // Whatever the source format, the stored image has the blue, green, red byte order that
    // ScanLine relies on.
    EXPECT_EQ(bmp.Image().format(), QImage::Format_BGR888);
    EXPECT_EQ(bmp.Pixel(0, 0), RGB(1, 2, 3));
    EXPECT_EQ(bmp.Pixel(1, 0), RGB(200, 100, 50));
}
