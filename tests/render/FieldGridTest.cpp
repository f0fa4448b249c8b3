// Frames, grids and the statistics table, drawn on small bitmaps and checked pixel by pixel.
#include "render/Appearance.h"
#include "render/FieldDrawing.h"
#include "support/BitmapFixtures.h"

#include <gtest/gtest.h>

namespace {

constexpr TColor Field = RGB(0, 0, 64);
// The field and the table have different pens, so a pixel tells which of them drew a line.
constexpr TColor Grid = RGB(128, 128, 128);
constexpr TColor TableGrid = RGB(0, 200, 0);
constexpr TColor Shadow = RGB(200, 0, 0);
// Stands for whatever lies behind a box. Reading it back means that the pixel was neither filled
// nor drawn on.
constexpr TColor Backdrop = RGB(250, 250, 250);

class FieldGridTest : public ::testing::Test {
protected:
    TAppearance A;
    static constexpr int F = 8;

    void SetUp() override {
        // Switches not set here, such as FieldGrid and NextGrid, keep the values TAppearance
        // starts with, and several tests rely on those being on.
        A.FigureSize = F;
        A.FieldWidth = 10 * F + 2;
        A.FieldHeight = 20 * F + 2;
        A.FieldColor = Field;
        A.GridColor = Grid;
        A.TableGridColor = TableGrid;
        A.ShadowColor = Shadow;
        A.FieldTransparency = false;
        A.NextFS = F;
        A.NextSize = 5;
        A.NextWidth = A.NextHeight = 5 * F + 2;
    }

    // The size and colour are read from A at the time of the call, so a test must change A first.
    TBitmap FieldBox() {
        TBitmap b;
        InitBM(b, A.FieldWidth, A.FieldHeight, A);
        return b;
    }
};

TEST_F(FieldGridTest, InitBMGivesABoxInTheFieldColour) {
    const TBitmap b = FieldBox();
    EXPECT_EQ(b.Width(), 82);
    EXPECT_EQ(b.Height(), 162);
    EXPECT_EQ(b.Pixel(0, 0), Field);
    EXPECT_EQ(b.Pixel(81, 161), Field);
}

TEST_F(FieldGridTest, GridLinesFallOnTheLastPixelOfEachCell) {
    TBitmap b = FieldBox();
    // The numbers are the left and top of the frame. The flag chooses the pass: false draws the
    // frame and grid, true their shadow.
    DrawFieldGrid(b.Canvas(), 0, 0, false, A);
    for (int y = 0; y < A.FieldHeight; ++y) {
        EXPECT_EQ(b.Pixel(0, y), Grid) << y;
        EXPECT_EQ(b.Pixel(A.FieldWidth - 1, y), Grid) << y;
        // The inner lines lie at 8, 16 and so on up to 72, and the frame at 0 and 81. The last
        // column therefore has the pixels 73 to 80 and no grid line of its own.
        for (int i = 1; i <= 9; ++i)
            EXPECT_EQ(b.Pixel(i * F, y), Grid) << i << "," << y;
    }
    for (int x = 0; x < A.FieldWidth; ++x) {
        EXPECT_EQ(b.Pixel(x, 0), Grid) << x;
        EXPECT_EQ(b.Pixel(x, A.FieldHeight - 1), Grid) << x;
        for (int i = 1; i <= 19; ++i)
            EXPECT_EQ(b.Pixel(x, i * F), Grid) << x << "," << i;
    }
    // Cell (c, r) spans c*F+1 .. c*F+F; all but its last row and column are inside.
    for (int c : {0, 4, 9})
        for (int k = 1; k < F; ++k) {
            EXPECT_EQ(b.Pixel(c * F + k, 2 * F + 3), Field) << c << "," << k;
            EXPECT_EQ(b.Pixel(c * F + 3, 19 * F + k), Field) << c << "," << k;
        }
    // A cell picture at (c*F+1, r*F+1) covers its grid lines.
    b.Canvas().Draw(1, 1, SolidBitmap(F, F, clWhite));
    // The picture covers pixels 1 to 8, so the lines at 8 vanish beside this cell, while pixel 9
    // belongs to the next cell and stays as it was.
    EXPECT_EQ(b.Pixel(F, 3), clWhite);
    EXPECT_EQ(b.Pixel(3, F), clWhite);
    EXPECT_EQ(b.Pixel(F + 1, 3), Field);
}

TEST_F(FieldGridTest, SwitchesDecideWhatIsDrawn) {
    const struct {
        bool Rectangle, Grid, Transparent;
        TColor Frame, GridLine, Inside;
    } cases[] = {
        {true, true, false, Grid, Grid, Field},
        {true, false, false, Grid, Field, Field},
        {false, true, false, Backdrop, Backdrop, Backdrop}, // no frame, so no grid either
        {true, true, true, Grid, Grid, Backdrop},           // a clear brush keeps the inside
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(testing::Message() << tc.Rectangle << tc.Grid << tc.Transparent);
        A.RectangleVisible = tc.Rectangle;
        A.FieldGrid = tc.Grid;
        A.FieldTransparency = tc.Transparent;
        TBitmap b = FieldBox();
        // FieldBox is already filled with Field. Without this repaint, an inside left open could
        // not be told from one that was filled.
        b.Canvas().Brush.Color = Backdrop;
        b.Canvas().FillRect(QRect(0, 0, b.Width(), b.Height()));
        b.Canvas().Brush.Color = Field;
        DrawFieldGrid(b.Canvas(), 0, 0, false, A);
        // Since 20 is not a multiple of 8, each of these probes meets one line and not a crossing.
        EXPECT_EQ(b.Pixel(0, 20), tc.Frame);
        EXPECT_EQ(b.Pixel(F, 20), tc.GridLine);
        EXPECT_EQ(b.Pixel(20, F), tc.GridLine);
        EXPECT_EQ(b.Pixel(3, 3), tc.Inside);
    }
}

TEST_F(FieldGridTest, ShadowLiesOnePixelRightAndDownUnderTheFrame) {
    // The frame is drawn after the shadow, so a filled inside would paint over the shadow of the
    // grid lines.
    A.FieldTransparency = true;
    // Four spare pixels leave room for the offset of 1, the shadow's further pixel and an
    // untouched edge.
    TBitmap b = SolidBitmap(A.FieldWidth + 4, A.FieldHeight + 4, Backdrop);
    DrawFieldGrid(b.Canvas(), 1, 1, true, A);
    DrawFieldGrid(b.Canvas(), 1, 1, false, A);
    // Frame at 1 .. FieldWidth, shadow at 2 .. FieldWidth + 1.
    EXPECT_EQ(b.Pixel(1, 30), Grid);
    EXPECT_EQ(b.Pixel(2, 30), Shadow);
    EXPECT_EQ(b.Pixel(A.FieldWidth, 30), Grid);
    EXPECT_EQ(b.Pixel(A.FieldWidth + 1, 30), Shadow);
    EXPECT_EQ(b.Pixel(30, A.FieldHeight + 1), Shadow);
    EXPECT_EQ(b.Pixel(0, 30), Backdrop);
    EXPECT_EQ(b.Pixel(1 + F, 30), Grid);
    EXPECT_EQ(b.Pixel(2 + F, 30), Shadow);
    EXPECT_EQ(b.Pixel(5, 1 + F), Grid);
    EXPECT_EQ(b.Pixel(5, 2 + F), Shadow); // the shadow row under a grid line
    // Drawing the frame at (1, 1): its first pixel is the frame, the shadow is covered there.
    EXPECT_EQ(b.Pixel(1, 1), Grid);
}

TEST_F(FieldGridTest, NextBoxGridUsesTheTablePenAndItsOwnCellSize) {
    A.NextSize = 7;
    A.NextFS = 6;
    // The box is 44 pixels wide with lines at 6 to 36 and the frame at 43. FigureSize stays 8, so
    // lines spaced by it would miss these places.
    A.NextWidth = A.NextHeight = 7 * 6 + 2;
    TBitmap b;
    InitBM(b, A.NextWidth, A.NextHeight, A);
    DrawNextGrid(b.Canvas(), 0, 0, false, A);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(b.Pixel(i * 6, 3), TableGrid) << i;
        EXPECT_EQ(b.Pixel(3, i * 6), TableGrid) << i;
    }
    EXPECT_EQ(b.Pixel(43, 20), TableGrid);
    EXPECT_EQ(b.Pixel(2, 2), Field);

    A.NextGrid = false;
    // A new bitmap is needed, because the first one still carries its grid lines.
    TBitmap plain;
    InitBM(plain, A.NextWidth, A.NextHeight, A);
    DrawNextGrid(plain.Canvas(), 0, 0, false, A);
    EXPECT_EQ(plain.Pixel(0, 20), TableGrid);
    EXPECT_EQ(plain.Pixel(6, 3), Field);

    A.NextRect = false; // no frame, and no grid without it
    A.NextGrid = true;
    TBitmap none;
    InitBM(none, A.NextWidth, A.NextHeight, A);
    DrawNextGrid(none.Canvas(), 0, 0, false, A);
    EXPECT_EQ(none.Pixel(0, 20), Field);
    EXPECT_EQ(none.Pixel(6, 3), Field);
}

class TableTest : public FieldGridTest {
protected:
    // Large enough for the table, which ends at x = 61 and y = 99, and for the caption strip that
    // one test puts to its right.
    TBitmap Table = SolidBitmap(100, 130, Backdrop);

    void SetUp() override {
        // The cell size and colours come from the base fixture, which would not be set up if this
        // override left the call out.
        FieldGridTest::SetUp();
        A.TableLeft = 2;
        A.TableTop = 3;
        A.TableWidth = 60;
        A.TableRows = 8;
        A.TableEqual = false;
        // Eight rows in pairs of one and two cells take 4 * 3 = 12 cells, and the extra pixel is
        // the closing line: 97 in all.
        A.TableHeight = 12 * F + 1;
        A.TableNextVisible = false;
    }
};

TEST_F(TableTest, UnequalRowsAreOneAndTwoCellsHighWithSeparators) {
    A.TableTransparency = true;
    DrawTable(Table.Canvas(), false, A);
    // Five pixels in from the left, so the column crosses the separators but not the side of the
    // frame.
    const int x = A.TableLeft + 5;
    // Rows of 8, 16, 8, 16, ...: separators below every row but the last, then the frame.
    const int lines[] = {0, 8, 24, 32, 48, 56, 72, 80, 96};
    for (int y = 0; y <= 96; ++y) {
        const bool line = std::find(std::begin(lines), std::end(lines), y) != std::end(lines);
        EXPECT_EQ(Table.Pixel(x, A.TableTop + y), line ? TableGrid : Backdrop) << y;
    }
    // Offset 40 is in the middle of row 3, which runs from 32 to 48, so only the sides of the
    // frame can be hit here.
    EXPECT_EQ(Table.Pixel(A.TableLeft, A.TableTop + 40), TableGrid);
    EXPECT_EQ(Table.Pixel(A.TableLeft + A.TableWidth - 1, A.TableTop + 40), TableGrid);
    EXPECT_EQ(Table.Pixel(A.TableLeft + A.TableWidth, A.TableTop + 40), Backdrop);
}

TEST_F(TableTest, EvenModeFillsTheOddRowsOnly) {
    A.TableEven = true;
    A.TableTransparency = false; // even mode keeps the other rows open all the same
    DrawTable(Table.Canvas(), false, A);
    const int x = A.TableLeft + 5;
    const int insideOdd[] = {16, 40, 64, 88}; // middles of rows 1, 3, 5, 7
    const int insideEven[] = {4, 28, 52, 76}; // middles of rows 0, 2, 4, 6
    for (int y : insideOdd)
        EXPECT_EQ(Table.Pixel(x, A.TableTop + y), Field) << y;
    for (int y : insideEven)
        EXPECT_EQ(Table.Pixel(x, A.TableTop + y), Backdrop) << y;
    // The separators are drawn whether the row above them is filled or open.
    for (int y : {8, 24, 32, 48})
        EXPECT_EQ(Table.Pixel(x, A.TableTop + y), TableGrid) << y;
}

TEST_F(TableTest, OpaqueTableIsFilledAndHiddenTableIsNotDrawn) {
    A.TableTransparency = false;
    DrawTable(Table.Canvas(), false, A);
    EXPECT_EQ(Table.Pixel(A.TableLeft + 5, A.TableTop + 4), Field);

    // Drawn on a separate bitmap, since Table already shows the visible table.
    TBitmap hidden = SolidBitmap(100, 130, Backdrop);
    A.TableVisible = 0;
    DrawTable(hidden.Canvas(), false, A);
    EXPECT_EQ(hidden.Pixel(A.TableLeft, A.TableTop + 4), Backdrop);
    EXPECT_EQ(hidden.Pixel(A.TableLeft + 5, A.TableTop + 4), Backdrop);
}

TEST_F(TableTest, ShadowAndCaptionStrip) {
    // Keeps the table open, so that its own fill cannot cover the shadow.
    A.TableTransparency = true;
    A.TableNextVisible = true;
    A.NextLeft = 70;
    A.NextTop = 20;
    A.NextWidth = 20;
    // The shadow pass is checked alone, before the frame pass draws over parts of it.
    DrawTable(Table.Canvas(), true, A);
    EXPECT_EQ(Table.Pixel(A.TableLeft, A.TableTop + 4), Backdrop);
    EXPECT_EQ(Table.Pixel(A.TableLeft + 1, A.TableTop + 4), Shadow);
    // The separator at offset 8 casts its shadow one pixel lower, at offset 9.
    EXPECT_EQ(Table.Pixel(A.TableLeft + 5, A.TableTop + 1 + 8), Shadow);
    DrawTable(Table.Canvas(), false, A);
    // The strip spans NextTop - F .. NextTop and shares its bottom line with the box frame.
    EXPECT_EQ(Table.Pixel(75, A.NextTop - F), TableGrid);
    EXPECT_EQ(Table.Pixel(75, A.NextTop), TableGrid);
    // The strip starts at y = 12 and the shadow of its top line is at 13, so 14 is the first open
    // row.
    EXPECT_EQ(Table.Pixel(75, A.NextTop - F + 1 + 1), Backdrop);
    // The strip's right side is at x = 89, so its shadow is at 90.
    EXPECT_EQ(Table.Pixel(A.NextLeft + A.NextWidth, A.NextTop - 3), Shadow);
}

TEST_F(FieldGridTest, PlainModeBoxesCarryTheirFramesAndGrids) {
    TBitmap field = FieldBox();
    TBitmap next;
    InitBM(next, A.NextWidth, A.NextHeight, A);
    // No background is passed in this mode, so the frames and grids are drawn into the boxes
    // themselves.
    PreparePlainBoxes(field, next, A);
    EXPECT_EQ(field.Pixel(0, 5), Grid);
    EXPECT_EQ(field.Pixel(F, 5), Grid);
    EXPECT_EQ(next.Pixel(0, 5), TableGrid);
    EXPECT_EQ(next.Pixel(F, 5), TableGrid);
    EXPECT_EQ(next.Pixel(3, 3), Field);
}

TEST_F(FieldGridTest, PictureModeCopiesTheFramedBackgroundIntoTransparentBoxes) {
    A.FieldTransparency = true;
    A.FieldLeft = 4;
    A.FieldTop = 6;
    A.NextLeft = 100;
    A.NextTop = 10;
    // This fixture sets no table position, so the table is kept off the background.
    A.TableVisible = 0;
    A.FieldShadow = true;
    TBitmap background = SolidBitmap(160, 180, Backdrop);
    TBitmap field = FieldBox();
    TBitmap next;
    InitBM(next, A.NextWidth, A.NextHeight, A);
    // The frames are drawn on the background at each box's place, and the boxes then receive their
    // part of it. Field pixel (0, 50) is background pixel (4, 56).
    PreparePictureBoxes(background, field, next, A);
    EXPECT_EQ(background.Pixel(A.FieldLeft, 50), Grid);
    EXPECT_EQ(background.Pixel(A.FieldLeft + A.FieldWidth, 50), Shadow);
    EXPECT_EQ(field.Pixel(0, 50), Grid);
    // The box started out in Field, so reading Backdrop shows that the copy took place.
    EXPECT_EQ(field.Pixel(3, 3), Backdrop);
    EXPECT_EQ(next.Pixel(0, 20), TableGrid);
    EXPECT_EQ(next.Pixel(3, 3), Backdrop);
}

} // namespace
