/*
 * Checks which pixels the canvas puts for lines, rectangles, ellipses, text and bitmap copies, on
 * bitmaps small enough to write out or scan whole. A typical test makes a bitmap, sets pen, brush
 * or font on its canvas, draws, and reads the pixels back, often as rows of text from Mask. Many
 * checks count on a new bitmap being white, since white then means untouched. Pen position and
 * drawing settings stay on the canvas between calls, so the order of calls within a test matters.
 * Random lines have no written picture and are compared with a second, plain implementation
 * instead.
 */
#include "platform/Canvas.h"
#include "platform/Bitmap.h"

#include <QFont>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr TColor Red = RGB(255, 0, 0);
constexpr TColor Blue = RGB(0, 0, 255);

// The bitmap as text: '#' for `ink`, 'o' for `fill`, '.' for anything else.
std::vector<std::string> Mask(const TBitmap& bmp, TColor ink, TColor fill = -1) {
    std::vector<std::string> rows;
    for (int y = 0; y < bmp.Height(); ++y) {
        std::string row;
        for (int x = 0; x < bmp.Width(); ++x) {
            const TColor c = bmp.Pixel(x, y);
            // The ink is compared first, so a pixel shows as '#' if ink and fill are the same
            // colour.
            row += c == ink ? '#' : c == fill ? 'o' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

// The pen colour is set on the bitmap's own canvas and has to survive the return by value, as the
// callers draw without setting it again.
TBitmap WhiteWithRedPen(int w, int h) {
    TBitmap bmp(w, h);
    bmp.Canvas().Pen.Color = Red;
    return bmp;
}

// One line on a 6 x 5 bitmap, with one string of six characters per row in expected. The name
// becomes part of the test's name, so it must be unique and made of letters and digits.
struct LineCase {
    const char* name;
    QPoint from, to;
    std::vector<std::string> expected;
};

class LineTo : public testing::TestWithParam<LineCase> {};

} // namespace

TEST_P(LineTo, LeavesOutTheEndPoint) {
    const LineCase& c = GetParam();
    TBitmap bmp = WhiteWithRedPen(6, 5);
    bmp.Canvas().MoveTo(c.from.x(), c.from.y());
    bmp.Canvas().LineTo(c.to.x(), c.to.y());
    EXPECT_EQ(Mask(bmp, Red), c.expected);
    // The pen ends at the point asked for, even if the line was clipped or drew nothing: after
    // "Clipped" it stands at (20, 20), outside the bitmap.
    EXPECT_EQ(bmp.Canvas().PenPos(), c.to);
}

// "Right" runs from column 1 to 5 and fills columns 1 to 4. "Shallow" shows how a tie is settled:
// at x = 1 the exact height is 0.5 and the pixel stays in row 0, at x = 2 it is 1 and the row
// changes.
INSTANTIATE_TEST_SUITE_P(
    Canvas, LineTo,
    testing::Values(
        LineCase{"Right", {1, 2}, {5, 2}, {"......", "......", ".####.", "......", "......"}},
        LineCase{"Left", {5, 1}, {1, 1}, {"......", "..####", "......", "......", "......"}},
        LineCase{"Down", {0, 0}, {0, 4}, {"#.....", "#.....", "#.....", "#.....", "......"}},
        LineCase{"Up", {3, 4}, {3, 0}, {"......", "...#..", "...#..", "...#..", "...#.."}},
        LineCase{"Diagonal", {0, 0}, {4, 4}, {"#.....", ".#....", "..#...", "...#..", "......"}},
        LineCase{
            "AntiDiagonal", {1, 4}, {5, 0}, {"......", "....#.", "...#..", "..#...", ".#...."}},
        LineCase{"Point", {2, 2}, {2, 2}, {"......", "......", "......", "......", "......"}},
        LineCase{"Clipped", {-3, -3}, {20, 20}, {"#.....", ".#....", "..#...", "...#..", "....#."}},
        LineCase{"Outside", {-9, 1}, {-1, 1}, {"......", "......", "......", "......", "......"}},
        LineCase{"Shallow", {0, 0}, {4, 2}, {"##....", "..##..", "......", "......", "......"}}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(Canvas, ChainedLinesDrawEachCornerOnce) {
    // The bevel of a cell: up the left edge, then along the top, each leaving its end out.
    TBitmap bmp = WhiteWithRedPen(4, 4);
    TCanvas& c = bmp.Canvas();
    // Row 4 lies just below the bitmap, so the first line shows in rows 3 to 1 and leaves out (0,
    // 0). The second line starts there and puts the corner.
    c.MoveTo(0, 4);
    c.LineTo(0, 0);
    c.LineTo(4, 0);
    EXPECT_EQ(Mask(bmp, Red), (std::vector<std::string>{"####", "#...", "#...", "#..."}));
}

TEST(Canvas, WidePenLineIsTwoPixelsThick) {
    TBitmap bmp = WhiteWithRedPen(6, 6);
    bmp.Canvas().Pen.Width = 2;
    bmp.Canvas().MoveTo(1, 3);
    bmp.Canvas().LineTo(5, 3);
    const auto mask = Mask(bmp, Red);
    // Only the number of rows is checked, not which two they are. Columns 1 to 4 must be solid in
    // both; pixels beyond the ends are not looked at.
    int rows = 0;
    for (const std::string& row : mask) {
        if (row.find('#') == std::string::npos)
            continue;
        ++rows;
        EXPECT_EQ(row.substr(1, 4), "####");
    }
    EXPECT_EQ(rows, 2);
}

namespace {

// A line stepped the plain way: step i along the longer axis puts the point whose other
// coordinate lies (2 i minor + steps - 1) / (2 steps) from the start, rounded down; the end
// point is left out; a wider pen puts a square of its width around each point.
void PlainLine(TBitmap& bmp, QPoint from, QPoint to, int width, TColor colour) {
    // The differences are taken in 64 bits, as two int coordinates can lie further apart than an
    // int can hold.
    const long long dx = std::llabs(static_cast<long long>(to.x()) - from.x());
    const long long dy = std::llabs(static_cast<long long>(to.y()) - from.y());
    const int sx = from.x() < to.x() ? 1 : -1, sy = from.y() < to.y() ? 1 : -1;
    const bool xMajor = dx >= dy;
    const long long steps = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    // If both points are the same, steps is 0 and the loop is not entered, which also keeps the
    // division below from dividing by zero.
    for (long long i = 0; i < steps; ++i) {
        // This rounds to the nearest pixel, with halves going towards the start. For 5 steps and a
        // minor distance of 2, i = 1 to 4 give 8/10, 12/10, 16/10 and 20/10, so offsets 0, 1, 1
        // and 2.
        const long long offset = (2 * i * minor + steps - 1) / (2 * steps);
        const long long px = from.x() + (xMajor ? sx * i : sx * offset);
        const long long py = from.y() + (xMajor ? sy * offset : sy * i);
        // A pen of 2 covers -1 and 0 around the point, a pen of 3 covers -1 to 1. An even pen thus
        // reaches further left and up.
        const long long lo = width > 1 ? -(width / 2) : 0;
        for (long long y = py + lo; y < py + lo + width; ++y)
            for (long long x = px + lo; x < px + lo + width; ++x)
                if (x >= 0 && y >= 0 && x < bmp.Width() && y < bmp.Height())
                    bmp.SetPixel(static_cast<int>(x), static_cast<int>(y), colour);
    }
}

} // namespace

// Random lines of every slope, inside, across and outside the picture, with pens of one to
// three pixels: the canvas puts the pixels of the plain stepping.
TEST(Canvas, LinesPutThePixelsOfThePlainStepping) {
    std::mt19937 rng(17);
    // The range reaches well past the 61 x 47 picture on every side, so lines start, end or pass
    // outside it in all directions.
    std::uniform_int_distribution<int> coord(-60, 120), width(1, 3);
    for (int round = 0; round < 400; ++round) {
        TBitmap canvas = WhiteWithRedPen(61, 47), plain = WhiteWithRedPen(61, 47);
        const QPoint from(coord(rng), coord(rng)), to(coord(rng), coord(rng));
        // The first 200 rounds keep to the one-pixel pen; the later ones mix all three widths.
        const int w = round < 200 ? 1 : width(rng);
        canvas.Canvas().Pen.Width = w;
        canvas.Canvas().MoveTo(from.x(), from.y());
        canvas.Canvas().LineTo(to.x(), to.y());
        PlainLine(plain, from, to, w, Red);
        ASSERT_EQ(Mask(canvas, Red), Mask(plain, Red))
            << "from " << from.x() << "," << from.y() << " to " << to.x() << "," << to.y()
            << " pen " << w;
    }
}

TEST(Canvas, HugeCoordinatesAreClippedWithoutHarm) {
    TBitmap bmp = WhiteWithRedPen(3, 3);
    bmp.Canvas().MoveTo(-100000, 1);
    bmp.Canvas().LineTo(100000, 1);
    EXPECT_EQ(Mask(bmp, Red), (std::vector<std::string>{"...", "###", "..."}));
    // From here on nothing is compared: the calls only have to return. The sides of this rectangle
    // are 4000000000 apart, more than a 32-bit int holds, so a width computed in int would
    // overflow.
    bmp.Canvas().Rectangle(-2000000000, -2000000000, 2000000000, 2000000000);
    bmp.Canvas().FillRect(QRect(-5, -5, 1000, 1000));
    bmp.Canvas().Ellipse(-50, -50, 60, 60);
    // Walked point by point, this line would take 4000000000 steps for a bitmap of 3 x 3.
    bmp.Canvas().MoveTo(-2000000000, -1999999999);
    bmp.Canvas().LineTo(2000000000, 1999999999);
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, so
    // negating it would give a wider type.
    bmp.Canvas().MoveTo(2147483647, -2147483647 - 1);
    bmp.Canvas().LineTo(-2147483647 - 1, 2147483647);
}

TEST(Canvas, RectangleOutlinesWithPenAndFillsWithBrush) {
    TBitmap bmp = WhiteWithRedPen(7, 6);
    bmp.Canvas().Brush.Color = Blue;
    // Right and bottom are left out: the box covers columns 1 to 5 and rows 1 to 4, and the
    // outline lies within it.
    bmp.Canvas().Rectangle(1, 1, 6, 5);
    EXPECT_EQ(Mask(bmp, Red, Blue), (std::vector<std::string>{".......", ".#####.", ".#ooo#.",
                                                              ".#ooo#.", ".#####.", "......."}));
}

TEST(Canvas, RectangleWithClearBrushKeepsTheInside) {
    TBitmap bmp = WhiteWithRedPen(5, 5);
    bmp.Canvas().Brush.Style = TBrushStyle::Clear;
    bmp.Canvas().Rectangle(0, 0, 5, 4);
    EXPECT_EQ(Mask(bmp, Red),
              (std::vector<std::string>{"#####", "#...#", "#...#", "#####", "....."}));
}

TEST(Canvas, RectangleEdgeCases) {
    struct Case {
        int l, t, r, b;
        std::vector<std::string> expected;
    };
    // Swapped corners are put in order first and only then are right and bottom left out, so (3,
    // 3, 0, 0) covers 0 to 2 both ways. Where the box is one pixel thin, the outline takes it all
    // and no fill shows.
    const Case cases[] = {
        {2, 1, 2, 3, {"....", "....", "....", "...."}}, // no width
        {1, 1, 2, 2, {"....", ".#..", "....", "...."}}, // one pixel
        {3, 3, 0, 0, {"###.", "#o#.", "###.", "...."}}, // corners given the other way round
        {0, 1, 4, 2, {"....", "####", "....", "...."}}, // one row high
    };
    for (const Case& c : cases) {
        TBitmap bmp = WhiteWithRedPen(4, 4);
        bmp.Canvas().Brush.Color = Blue;
        bmp.Canvas().Rectangle(c.l, c.t, c.r, c.b);
        EXPECT_EQ(Mask(bmp, Red, Blue), c.expected)
            << c.l << "," << c.t << "," << c.r << "," << c.b;
    }
}

TEST(Canvas, FillRectUsesTheBrushOnly) {
    TBitmap bmp = WhiteWithRedPen(5, 4);
    bmp.Canvas().Brush.Color = Blue;
    // QRect takes a position and a size, unlike the four edges given to Rectangle: this covers
    // columns 1 to 3 and rows 1 to 2.
    bmp.Canvas().FillRect(QRect(1, 1, 3, 2));
    EXPECT_EQ(Mask(bmp, Red, Blue), (std::vector<std::string>{".....", ".ooo.", ".ooo.", "....."}));
    bmp.Canvas().Brush.Style = TBrushStyle::Clear;
    // The colour is set after the style, so the check below also holds the rule that a new colour
    // does not make a clear brush solid again.
    bmp.Canvas().Brush.Color = Red;
    bmp.Canvas().FillRect(QRect(0, 0, 5, 4));
    EXPECT_EQ(bmp.Pixel(0, 0), clWhite);
}

TEST(Canvas, EllipseStaysInsideItsBox) {
    for (int width : {1, 2}) {
        TBitmap bmp = WhiteWithRedPen(16, 14);
        bmp.Canvas().Pen.Width = width;
        bmp.Canvas().Brush.Color = Blue;
        bmp.Canvas().Ellipse(2, 3, 13, 11);
        // The starting values lie outside the bitmap, so the first coloured pixel replaces them,
        // and an ellipse that drew nothing would fail the checks.
        int minX = 99, maxX = -1, minY = 99, maxY = -1;
        for (int y = 0; y < 14; ++y)
            for (int x = 0; x < 16; ++x)
                if (bmp.Pixel(x, y) != clWhite) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
        // The ink must touch all four sides of the box exactly, with either pen. A wider pen
        // therefore grows inwards and never past the box.
        EXPECT_EQ(minX, 2) << "pen " << width;
        EXPECT_EQ(maxX, 12) << "pen " << width;
        EXPECT_EQ(minY, 3) << "pen " << width;
        EXPECT_EQ(maxY, 10) << "pen " << width;
        EXPECT_EQ(bmp.Pixel(7, 7), Blue);
        EXPECT_EQ(bmp.Pixel(7, 3), Red);
        EXPECT_EQ(bmp.Pixel(2, 3), clWhite); // corners of the box stay free
    }
}

TEST(Canvas, EllipseIsSymmetricInItsBox) {
    for (int width : {1, 2})
        for (int size : {4, 9, 15, 16}) {
            // One free pixel is left all round, so the box covers 1 to size and the mirror of x is
            // size + 1 - x: for size 4, 1 pairs with 4 and 2 with 3.
            TBitmap bmp = WhiteWithRedPen(size + 2, size + 2);
            bmp.Canvas().Pen.Width = width;
            bmp.Canvas().Brush.Color = Blue;
            bmp.Canvas().Ellipse(1, 1, 1 + size, 1 + size);
            const auto mask = Mask(bmp, Red, Blue);
            for (int y = 1; y <= size; ++y)
                for (int x = 1; x <= size; ++x) {
                    const char c = mask[y][x];
                    ASSERT_EQ(c, mask[y][size + 1 - x])
                        << "mirror x, pen " << width << " size " << size << " at " << x << "," << y;
                    ASSERT_EQ(c, mask[size + 1 - y][x])
                        << "mirror y, pen " << width << " size " << size << " at " << x << "," << y;
                    // Width and height are equal here, so swapping x and y must give the same
                    // picture too.
                    ASSERT_EQ(c, mask[x][y]) << "transpose, pen " << width << " size " << size;
                }
        }
}

TEST(Canvas, EllipseWithClearBrushAndEmptyBox) {
    TBitmap bmp = WhiteWithRedPen(12, 12);
    bmp.Canvas().Brush.Style = TBrushStyle::Clear;
    bmp.Canvas().Ellipse(1, 1, 11, 11);
    EXPECT_EQ(bmp.Pixel(6, 6), clWhite);
    EXPECT_EQ(bmp.Pixel(1, 6), Red);

    TBitmap empty = WhiteWithRedPen(4, 4);
    empty.Canvas().Ellipse(2, 2, 2, 2);
    // White is passed as the ink here, so rows full of '#' mean that nothing was drawn.
    EXPECT_EQ(Mask(empty, clWhite), (std::vector<std::string>(4, "####")));
}

namespace {

// Bounding box of the pixels that are not white.
QRect InkBox(const TBitmap& bmp) {
    // The box starts empty, and uniting an empty QRect with another gives the other one. A bitmap
    // without ink therefore returns an empty box, which callers must check for.
    QRect box;
    for (int y = 0; y < bmp.Height(); ++y)
        for (int x = 0; x < bmp.Width(); ++x)
            if (bmp.Pixel(x, y) != clWhite)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

TEST(Canvas, TextStartsAtTheTopLeftOfItsCell) {
    TBitmap bmp(60, 40);
    TCanvas& c = bmp.Canvas();
    c.Font.Font = QFont("DejaVu Sans", 14);
    c.Font.Color = clBlack;
    // With a clear brush only the letters put pixels, so the ink box measures them and not the
    // cell behind them.
    c.Brush.Style = TBrushStyle::Clear;
    c.TextOut(5, 4, "HH");
    const QRect ink = InkBox(bmp);
    ASSERT_FALSE(ink.isEmpty());
    const QRect cell(5, 4, c.TextWidth("HH"), c.TextHeight("HH"));
    EXPECT_TRUE(cell.contains(ink)) << "ink outside the text cell";
    // An upright H starts within a couple of pixels of the cell's left edge and its top
    // lies in the upper half of the cell.
    EXPECT_LE(ink.left() - 5, 3);
    EXPECT_LT(ink.top() - 4, cell.height() / 2);

    // Text is aliased: only the font colour appears.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            EXPECT_TRUE(bmp.Pixel(x, y) == clWhite || bmp.Pixel(x, y) == clBlack);

    // The same text moved by (2, 1) must give the same ink box moved by (2, 1): the position
    // shifts the letters without changing their shape.
    TBitmap moved(60, 40);
    moved.Canvas().Font = c.Font;
    moved.Canvas().Brush.Style = TBrushStyle::Clear;
    moved.Canvas().TextOut(7, 5, "HH");
    EXPECT_EQ(InkBox(moved), ink.translated(2, 1));
}

TEST(Canvas, TextWithSolidBrushFillsItsCell) {
    TBitmap bmp(60, 40);
    TCanvas& c = bmp.Canvas();
    c.Font.Font = QFont("DejaVu Sans", 10);
    c.Brush.Color = Blue;
    c.TextOut(3, 2, "ab");
    // The size is measured on the same canvas, after its font is set, since another font would
    // give another cell. The cell and the pixels next to it must fit into the 60 x 40 bitmap for
    // the checks below.
    const int w = c.TextWidth("ab"), h = c.TextHeight("ab");
    ASSERT_GT(w, 0);
    ASSERT_GT(h, 0);
    EXPECT_EQ(bmp.Pixel(3, 2), Blue);
    EXPECT_EQ(bmp.Pixel(3 + w - 1, 2 + h - 1), Blue);
    EXPECT_EQ(bmp.Pixel(3 + w, 2), clWhite);
    EXPECT_EQ(bmp.Pixel(3, 2 + h), clWhite);
    EXPECT_EQ(bmp.Pixel(2, 2), clWhite);
    EXPECT_GT(c.TextWidth("abcdef"), w);
    // The pen moves to the right end of the text and stays at its top, ready for more text on the
    // same line.
    EXPECT_EQ(c.PenPos(), QPoint(3 + w, 2));
}

namespace {

// A 3 x 2 picture with a magenta key pixel at (1, 0).
TBitmap Picture() {
    // All six colours differ, so a pixel copied to the wrong place is noticed. The picture is
    // returned opaque; tests that need the key turn it on themselves.
    TBitmap pic(3, 2);
    pic.SetPixel(0, 0, Red);
    pic.SetPixel(1, 0, clFuchsia);
    pic.SetPixel(2, 0, Blue);
    pic.SetPixel(0, 1, clBlack);
    pic.SetPixel(1, 1, clGray);
    pic.SetPixel(2, 1, RGB(1, 2, 3));
    return pic;
}

} // namespace

TEST(Canvas, DrawCopiesEveryPixelOfAnOpaquePicture) {
    TBitmap bmp(5, 4);
    const TBitmap pic = Picture();
    bmp.Canvas().Draw(1, 1, pic);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(bmp.Pixel(1 + x, 1 + y), pic.Pixel(x, y));
    // The neighbours to the left, to the right and below must stay white, so the copy does not run
    // past the picture's size.
    EXPECT_EQ(bmp.Pixel(0, 1), clWhite);
    EXPECT_EQ(bmp.Pixel(4, 1), clWhite);
    EXPECT_EQ(bmp.Pixel(1, 3), clWhite);
}

TEST(Canvas, DrawLeavesOutTheKeyColourOfATransparentPicture) {
    TBitmap bmp(3, 2);
    bmp.Canvas().Brush.Color = clGray;
    bmp.Canvas().FillRect(QRect(0, 0, 3, 2));
    TBitmap pic = Picture();
    // The key is not set here, yet the fuchsia pixel is expected to be left out.
    pic.Transparent = true;
    bmp.Canvas().Draw(0, 0, pic);
    EXPECT_EQ(bmp.Pixel(0, 0), Red);
    EXPECT_EQ(bmp.Pixel(1, 0), clGray); // the key pixel shows what was there
    EXPECT_EQ(bmp.Pixel(2, 0), Blue);
    EXPECT_EQ(bmp.Pixel(2, 1), RGB(1, 2, 3));

    pic.TransparentColor = Blue;
    // The background is painted again because (2, 0) is still blue from the first draw and would
    // hide whether blue is now left out.
    bmp.Canvas().FillRect(QRect(0, 0, 3, 2));
    bmp.Canvas().Draw(0, 0, pic);
    EXPECT_EQ(bmp.Pixel(1, 0), clFuchsia);
    EXPECT_EQ(bmp.Pixel(2, 0), clGray);
}

TEST(Canvas, DrawIsClippedAtEveryEdge) {
    const TBitmap pic = Picture();
    // The places cut off the picture at a corner, put it just outside the left, top and right
    // edges, or far away. At (-1, -1) only its pixels (1, 1) and (2, 1) remain, in the top row of
    // the bitmap.
    for (QPoint at : {QPoint(-1, -1), QPoint(2, 1), QPoint(-3, 0), QPoint(0, -2), QPoint(4, 0),
                      QPoint(-100000, 5), QPoint(100000, 100000)}) {
        TBitmap bmp(4, 3);
        bmp.Canvas().Draw(at.x(), at.y(), pic);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                const int px = x - at.x(), py = y - at.y();
                const bool covered = px >= 0 && px < 3 && py >= 0 && py < 2;
                EXPECT_EQ(bmp.Pixel(x, y), covered ? pic.Pixel(px, py) : clWhite)
                    << "at " << at.x() << "," << at.y() << " pixel " << x << "," << y;
            }
    }
}

TEST(Canvas, DrawOntoItselfReadsTheOldPixels) {
    // Shifting a picture one pixel right and down: the first row and column keep their values.
    TBitmap bmp(3, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            bmp.SetPixel(x, y, RGB(10 * x, 10 * y, 0));
    // Pixel (2, 2) must get the old value of (1, 1), RGB(10, 10, 0). Copying in place from the top
    // would first overwrite (1, 1) and then pass on RGB(0, 0, 0).
    bmp.Canvas().Draw(1, 1, bmp);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            const TColor expected =
                x == 0 || y == 0 ? RGB(10 * x, 10 * y, 0) : RGB(10 * (x - 1), 10 * (y - 1), 0);
            EXPECT_EQ(bmp.Pixel(x, y), expected) << x << "," << y;
        }
}

TEST(Canvas, StretchDrawScalesByNearestPixel) {
    TBitmap pic(2, 2);
    pic.SetPixel(0, 0, Red);
    pic.SetPixel(1, 0, clFuchsia);
    pic.SetPixel(0, 1, Blue);
    pic.SetPixel(1, 1, clBlack);
    TBitmap bmp(5, 5);
    // Each picture pixel becomes a block of 2 x 2, starting at (1, 1).
    bmp.Canvas().StretchDraw(QRect(1, 1, 4, 4), pic);
    EXPECT_EQ(Mask(bmp, Red, Blue),
              (std::vector<std::string>{".....", ".##..", ".##..", ".oo..", ".oo.."}));
    EXPECT_EQ(bmp.Pixel(4, 2), clFuchsia);
    EXPECT_EQ(bmp.Pixel(4, 4), clBlack);

    // Shrinking, and leaving out the key colour.
    pic.Transparent = true;
    TBitmap big(4, 4);
    TBitmap small(1, 2);
    // Two columns shrink to one, and the left one is taken: the result is red and blue, with no
    // mixing of neighbours.
    small.Canvas().StretchDraw(QRect(0, 0, 1, 2), pic);
    EXPECT_EQ(small.Pixel(0, 0), Red);
    EXPECT_EQ(small.Pixel(0, 1), Blue);
    big.Canvas().StretchDraw(QRect(0, 0, 4, 4), pic);
    EXPECT_EQ(big.Pixel(3, 0), clWhite);
    bmp.Canvas().StretchDraw(QRect(2, 2, 0, 3), pic); // empty target: nothing, no crash
}

TEST(Canvas, CopyRectCopiesAndScalesAPart) {
    TBitmap from(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            from.SetPixel(x, y, RGB(x, y, 7));
    from.Transparent = true; // ignored by CopyRect
    // The key is the colour of the first pixel copied below, so (0, 0) would stay white if
    // CopyRect heeded it.
    from.TransparentColor = RGB(2, 1, 7);

    TBitmap to(3, 3);
    to.Canvas().CopyRect(QRect(0, 0, 2, 2), from, QRect(2, 1, 2, 2));
    EXPECT_EQ(to.Pixel(0, 0), RGB(2, 1, 7));
    EXPECT_EQ(to.Pixel(1, 0), RGB(3, 1, 7));
    EXPECT_EQ(to.Pixel(0, 1), RGB(2, 2, 7));
    EXPECT_EQ(to.Pixel(1, 1), RGB(3, 2, 7));
    EXPECT_EQ(to.Pixel(2, 2), clWhite);

    TBitmap half(2, 2);
    // Four pixels shrink to two by taking 0 and 2, so the target's (1, 1) comes from (2, 2).
    half.Canvas().CopyRect(QRect(0, 0, 2, 2), from, QRect(0, 0, 4, 4));
    EXPECT_EQ(half.Pixel(1, 1), RGB(2, 2, 7));

    // A source partly outside its bitmap copies only what exists.
    TBitmap part(3, 3);
    // The source spans 2 to 4 but the bitmap ends at 3. The part that exists keeps its scale and
    // is not stretched over the target: (1, 1) comes from (3, 3), and (2, 2) has no source.
    part.Canvas().CopyRect(QRect(0, 0, 3, 3), from, QRect(2, 2, 3, 3));
    EXPECT_EQ(part.Pixel(1, 1), RGB(3, 3, 7));
    EXPECT_EQ(part.Pixel(2, 2), clWhite);
}
