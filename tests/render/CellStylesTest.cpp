// Characteristic pixels of the built-in cell styles, worked out from how each style paints.
#include "render/CellPictures.h"
#include "support/BitmapFixtures.h"

#include <gtest/gtest.h>

namespace {

// All 24 colour pictures of one style at cell size F.
TPictureList Drawn(int style, int F) {
    TPictureList pictures;
    // A colour count of 0 selects append mode, so the empty list grows by one picture per colour.
    DrawFigure(pictures, 0, style, F, 24);
    return pictures;
}

const TBaseColor& Base(int i) {
    return BaseColorA[static_cast<std::size_t>(i)];
}

TEST(CellStyles, DefaultStyleHasLitTopLeftDarkBottomRightAndBrighteningColumns) {
    const int F = 16; // the column step 16/F is then exactly 1
    const TPictureList pictures = Drawn(0, F);
    ASSERT_EQ(pictures.size(), 24u);
    for (int i : {0, 5, 23}) {
        SCOPED_TRACE(i);
        const TBitmap& p = pictures[static_cast<std::size_t>(i)];
        const TBaseColor& C = Base(i);
        for (int k = 0; k < F; ++k) {
            EXPECT_EQ(p.Pixel(k, 0), Shifted(C, 32)) << "top row " << k;
            EXPECT_EQ(p.Pixel(0, k), Shifted(C, 32)) << "left column " << k;
        }
        // Starts at 1 because the corners (F-1, 0) and (0, F-1) belong to the light edge, checked
        // over its full length above.
        for (int k = 1; k < F; ++k) {
            EXPECT_EQ(p.Pixel(F - 1, k), Shifted(C, -32)) << "right column " << k;
            EXPECT_EQ(p.Pixel(k, F - 1), Shifted(C, -32)) << "bottom row " << k;
        }
        // The shift depends on the column alone: 0 at x = 1, rising by one level per column to 13
        // at x = 14. The three rows show that it does not change downwards.
        for (int x = 1; x <= F - 2; ++x)
            for (int y : {1, F / 2, F - 2})
                EXPECT_EQ(p.Pixel(x, y), Shifted(C, x - 1)) << x << "," << y;
    }
}

TEST(CellStyles, Style5InteriorRisesFromMinus24By48Over14PerColumnAtSize20) {
    const int F = 20;
    const TPictureList pictures = Drawn(5, F);
    for (int i : {0, 21}) {
        SCOPED_TRACE(i);
        const TBitmap& p = pictures[static_cast<std::size_t>(i)];
        const TBaseColor& C = Base(i);
        // The interior is columns 3 to 16, and each step adds 48 / 14, about 3.43. Column 3 is at
        // -24, column 10 at exactly 0 and column 16 at about +20.6, so the ramp stops one step
        // short of +24.
        for (int k = 3; k <= F - 4; ++k)
            for (int y : {3, 10, F - 4})
                EXPECT_EQ(p.Pixel(k, y), Shifted(C, -24 + (k - 3) * 48.0 / 14)) << k << "," << y;
        // The frame: outline C-96, light bevel C+48 top and left, dark bevel C-48.
        EXPECT_EQ(p.Pixel(0, 0), Shifted(C, -96));
        EXPECT_EQ(p.Pixel(F - 1, F - 1), Shifted(C, -96));
        // Outline at 0 and 19, bevels at 1-2 and 17-18: that is why the interior runs from 3 to F
        // - 4.
        EXPECT_EQ(p.Pixel(1, 1), Shifted(C, 48));
        EXPECT_EQ(p.Pixel(2, 10), Shifted(C, 48));
        EXPECT_EQ(p.Pixel(F - 2, 10), Shifted(C, -48));
        EXPECT_EQ(p.Pixel(10, F - 3), Shifted(C, -48));
    }
}

TEST(CellStyles, Style12HasBlackOutlineAndWhiteTopLeftBevelAtAnySize) {
    for (int F : {8, 17, 32, 64}) {
        SCOPED_TRACE(F);
        const TPictureList pictures = Drawn(12, F);
        const TBitmap& p = pictures[3];
        for (int k = 0; k < F; ++k) {
            EXPECT_EQ(p.Pixel(k, 0), clBlack);
            EXPECT_EQ(p.Pixel(0, k), clBlack);
            EXPECT_EQ(p.Pixel(k, F - 1), clBlack);
            EXPECT_EQ(p.Pixel(F - 1, k), clBlack);
        }
        // The white lines run on to F - 2, so at (F-2, 1) and (1, F-2) white has to win over the
        // dark bevel that meets it there.
        for (int k = 1; k <= F - 2; ++k) {
            EXPECT_EQ(p.Pixel(k, 1), clWhite) << "row 1, " << k;
            EXPECT_EQ(p.Pixel(1, k), clWhite) << "column 1, " << k;
        }
        // The dark bevel saturates to black as well.
        EXPECT_EQ(p.Pixel(F - 2, F / 2), clBlack);
        EXPECT_EQ(p.Pixel(F / 2, F - 2), clBlack);
    }
}

TEST(CellStyles, FlatSquaresDifferOnlyInTheirOutline) {
    const int F = 12;
    // Outline is read just when OutlineIsColour is false, so the 0 in the row for style 36 is not
    // used as a colour.
    const struct {
        int Style;
        bool OutlineIsColour;
        TColor Outline;
    } cases[] = {{34, false, clWhite}, {35, false, clBlack}, {36, true, 0}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.Style);
        const TPictureList pictures = Drawn(tc.Style, F);
        for (int i : {0, 7, 23}) {
            const TBitmap& p = pictures[static_cast<std::size_t>(i)];
            const TColor outline = tc.OutlineIsColour ? ColorOf(Base(i)) : tc.Outline;
            // The outline is one pixel wide: the corners and (5, 0) carry it, while (1, 1) and
            // (F-2, F-2) already show the fill.
            for (auto [x, y] : {std::pair{0, 0}, {F - 1, 0}, {0, F - 1}, {F - 1, F - 1}, {5, 0}})
                EXPECT_EQ(p.Pixel(x, y), outline) << x << "," << y;
            for (auto [x, y] : {std::pair{1, 1}, {F / 2, F / 2}, {F - 2, F - 2}})
                EXPECT_EQ(p.Pixel(x, y), ColorOf(Base(i))) << x << "," << y;
        }
    }
}

TEST(CellStyles, Style31KeepsTheBlackFrameForEveryColour) {
    const int F = 16;
    const TPictureList pictures = Drawn(31, F);
    for (int i : {0, 1, 23}) {
        SCOPED_TRACE(i);
        const TBitmap& p = pictures[static_cast<std::size_t>(i)];
        for (int k = 0; k < F; ++k) {
            EXPECT_EQ(p.Pixel(k, 0), clBlack);
            EXPECT_EQ(p.Pixel(F - 1, k), clBlack);
            EXPECT_EQ(p.Pixel(k, F - 1), clBlack);
            EXPECT_EQ(p.Pixel(0, k), clBlack);
        }
        // Rows run from (R+24, G+24, B+48) down by 48/14 per row.
        const TBaseColor& C = Base(i);
        // Row 1 has d = 0 and row 14 has d = -13 * 48 / 14, about -44.6. Red and green therefore
        // go from 24 above the base to about 20.6 below it, while blue goes from 48 above to about
        // 3.4 above.
        for (int y = 1; y <= F - 2; ++y) {
            const double d = -(y - 1) * 48.0 / 14;
            EXPECT_EQ(p.Pixel(F / 2, y), ShiftedRGB(C, 24 + d, 24 + d, 48 + d)) << y;
        }
    }
}

TEST(CellStyles, Style30LeavesTheOuterRingWhite) {
    const int F = 10;
    const TPictureList pictures = Drawn(30, F);
    // The ring is white whatever the base colour is. For the middle it is enough to differ from
    // white, which shows that the picture was painted at all.
    for (int i : {0, 12, 23}) {
        const TBitmap& p = pictures[static_cast<std::size_t>(i)];
        for (int k = 0; k < F; ++k) {
            EXPECT_EQ(p.Pixel(k, 0), clWhite);
            EXPECT_EQ(p.Pixel(0, k), clWhite);
            EXPECT_EQ(p.Pixel(k, F - 1), clWhite);
            EXPECT_EQ(p.Pixel(F - 1, k), clWhite);
        }
        EXPECT_NE(p.Pixel(F / 2, F / 2), clWhite);
    }
}

TEST(CellStyles, UnknownStyleNumbersPaintTheDefaultStyle) {
    const int F = 16;
    const TPictureList reference = Drawn(0, F);
    // -1 and 47 lie directly outside the numbers 0 to 46, and 1000 lies far outside.
    for (int style : {-1, 47, 1000}) {
        SCOPED_TRACE(style);
        const TPictureList pictures = Drawn(style, F);
        ASSERT_EQ(pictures.size(), reference.size());
        for (std::size_t i = 0; i < pictures.size(); ++i)
            EXPECT_EQ(pictures[i].Image(), reference[i].Image()) << i;
    }
    // Guards the comparison above, which would also pass if the style number were ignored and all
    // styles looked alike.
    EXPECT_NE(Drawn(1, F)[0].Image(), reference[0].Image());
}

TEST(CellStyles, MarbledStylesSpanTheColourPlusMinusTheirStrength) {
    const int F = 12;
    for (int style = 39; style <= 46; ++style) {
        SCOPED_TRACE(style);
        // Styles 39 to 42 have strengths 32, 64, 96 and 128, and 43 to 46 repeat them with a black
        // outline. Style 41 gives 32 * (41 - 38) = 96 and style 43 gives 32 * (43 - 42) = 32.
        const int m = 32 * (style <= 42 ? style - 38 : style - 42);
        const bool outlined = style >= 43;
        const TPictureList pictures = Drawn(style, F);
        for (int i : {0, 21, 23}) {
            const TBitmap& p = pictures[static_cast<std::size_t>(i)];
            const TColor dark = Shifted(Base(i), -m);
            const TColor bright = Shifted(Base(i), m);
            // Black outline pixels would pull both minima down to 0, so the scan leaves that ring
            // out.
            const int inset = outlined ? 1 : 0;
            // The minima start at the top of the range and the maxima at the bottom, so the first
            // pixel scanned sets all four.
            int minR = 255, maxR = 0, minB = 255, maxB = 0;
            for (int y = inset; y < F - inset; ++y)
                for (int x = inset; x < F - inset; ++x) {
                    const TColor c = p.Pixel(x, y);
                    minR = std::min(minR, GetRValue(c));
                    maxR = std::max(maxR, GetRValue(c));
                    minB = std::min(minB, GetBValue(c));
                    maxB = std::max(maxB, GetBValue(c));
                }
            // These bounds hold for outlined and plain styles alike; the exact match below is
            // asked of red in the plain ones.
            EXPECT_GE(minR, GetRValue(dark));
            EXPECT_LE(maxR, GetRValue(bright));
            EXPECT_GE(minB, GetBValue(dark));
            EXPECT_LE(maxB, GetBValue(bright));
            if (!outlined) { // the darkest and brightest pixels take the two colours exactly
                EXPECT_EQ(minR, GetRValue(dark));
                EXPECT_EQ(maxR, GetRValue(bright));
            } else {
                EXPECT_EQ(p.Pixel(0, 0), clBlack);
                EXPECT_EQ(p.Pixel(F - 1, F / 2), clBlack);
            }
        }
    }
}

} // namespace
