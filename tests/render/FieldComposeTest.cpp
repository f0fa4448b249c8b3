// Composing the field and next-box images from the game state and the cell pictures.
#include "game/Game.h"
#include "game/QuietHost.h"
#include "render/Appearance.h"
#include "render/FieldDrawing.h"
#include "support/BitmapFixtures.h"

#include <gtest/gtest.h>

namespace {

// No picture uses this colour, so a pixel that reads Back shows that nothing was drawn over the
// background there.
constexpr TColor Back = RGB(0, 0, 40);
constexpr TColor Colours[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
constexpr TColor FullLife = RGB(255, 255, 0);
constexpr TColor LosingLife = RGB(0, 255, 255);
constexpr TColor BombCentre = RGB(90, 90, 90);
// The number of pictures UseCellSize builds. The tests expect full life at index 3, losing life at
// 4 and the bomb at 5, which is LastPerson - 3, - 2 and - 1.
constexpr int LastPerson = 6;

// A picture of the key colour with an opaque middle, as a face is.
TBitmap KeyedPicture(int F, TColor middle) {
    // With F = 8 the opaque middle covers pixels 2 to 5 both ways, so (4, 4) reads the middle
    // colour and (0, 0) is a key pixel.
    TBitmap b = SolidBitmap(F, F, clFuchsia);
    b.Canvas().Brush.Color = middle;
    b.Canvas().FillRect(QRect(F / 4, F / 4, F / 2, F / 2));
    b.Transparent = true;
    return b;
}

class ComposeTest : public ::testing::Test {
protected:
    TQuietHost Host;
    TGame Game{Host};
    TAppearance A;
    TPictureList Pictures;
    TBitmap BM1, BM2;

    void UseCellSize(int F) {
        A.FigureSize = F;
        // Ten columns and twenty rows of cells plus one frame pixel on each side, 82 x 162 at F =
        // 8.
        A.FieldWidth = 10 * F + 2;
        A.FieldHeight = 20 * F + 2;
        A.FieldColor = Back;
        // SetUp has already filled the list for size 8. A second call must start from empty, or
        // the old pictures would keep the indices the tests use.
        Pictures.clear();
        // A colour's place in this list is the number that FieldA, ColorFigure and NextColorFigure
        // refer to, so the order of the pushes matters.
        for (TColor c : Colours)
            Pictures.push_back(SolidBitmap(F, F, c));
        Pictures.push_back(SolidBitmap(F, F, FullLife));
        Pictures.push_back(SolidBitmap(F, F, LosingLife));
        Pictures.push_back(KeyedPicture(F, BombCentre));
    }

    void SetUp() override {
        UseCellSize(8);
        Game.BeginGame = true;
        Game.Person = false;
        // No falling figure until a test calls SetFigure.
        Game.LastElement = 0;
    }

    // The field image; (c, r) cells are read back through CellPixel.
    void ComposeTheField() {
        // BM1 is the background that is read and BM2 the image that is composed. Both are set up
        // again here, so a test can change the game and compose repeatedly.
        InitBM(BM1, A.FieldWidth, A.FieldHeight, A);
        InitBM(BM2, A.FieldWidth, A.FieldHeight, A);
        ComposeField(BM2, BM1, Game, Pictures, LastPerson, A);
    }
    // Pixel (dx, dy) of field cell (c, r).
    TColor CellPixel(int c, int r, int dx = 0, int dy = 0) const {
        const int F = A.FigureSize;
        // Game rows 0 to 4 lie above the visible field, so row 5 is drawn at the top. Cell (4, 12)
        // starts at x = 4 * 8 + 1 = 33 and y = 7 * 8 + 1 = 57.
        return BM2.Pixel(c * F + 1 + dx, (r - 5) * F + 1 + dy);
    }
    void SetFigure(std::initializer_list<std::pair<int, int>> cells) {
        // Starting from zero makes each call replace the previous figure. LastElement is used as
        // the count of cells, not as the index of the last one.
        Game.LastElement = 0;
        for (auto [x, y] : cells) {
            Game.XFigure[Game.LastElement] = x;
            Game.YFigure[Game.LastElement] = y;
            ++Game.LastElement;
        }
    }
};

TEST_F(ComposeTest, LandedBlocksFillTheirCellsUpToTheGridLines) {
    // The first two cells are the top left and bottom right corners of the visible field, where an
    // offset error would show first.
    Game.FieldA[0][5] = 0;
    Game.FieldA[9][24] = 2;
    Game.FieldA[4][12] = 1;
    ComposeTheField();
    const int F = 8;
    for (int k = 0; k < F; ++k) {
        EXPECT_EQ(BM2.Pixel(1 + k, 1 + k), Colours[0]);
        EXPECT_EQ(BM2.Pixel(9 * F + 1 + k, 19 * F + 1 + k), Colours[2]);
    }
    EXPECT_EQ(CellPixel(4, 12, F - 1, F - 1), Colours[1]);
    EXPECT_EQ(BM2.Pixel(0, 0), Back);
    // The first pixel of the next column, then of the next row: a picture must not spill past its
    // 8 pixels.
    EXPECT_EQ(BM2.Pixel(F + 1, 1), Back);
    EXPECT_EQ(BM2.Pixel(1, F + 1), Back);
}

TEST_F(ComposeTest, FallingFigureInItsColourOrAsBombsAndNeverAboveTheField) {
    // The cell in row 4 is just above the visible rows. Its picture would start at y = -1 * 8 + 1
    // = -7 and end at 0, on the top line of the image.
    SetFigure({{3, 4}, {3, 5}, {4, 5}});
    Game.ColorFigure = 1;
    ComposeTheField();
    EXPECT_EQ(CellPixel(3, 5), Colours[1]);
    EXPECT_EQ(CellPixel(4, 5, 7, 7), Colours[1]);
    EXPECT_EQ(BM2.Pixel(3 * 8 + 1, 0), Back); // the entry-row element would reach row 0

    // ColorFigure is still 1, so a bomb picture here shows that Bomb takes precedence over the
    // colour.
    Game.Bomb = 2;
    ComposeTheField();
    EXPECT_EQ(CellPixel(3, 5, 4, 4), BombCentre);
    EXPECT_EQ(CellPixel(3, 5, 0, 0), Back); // the bomb's key colour does not show
}

TEST_F(ComposeTest, PersonPictureFollowsLifeAndGameSwitches) {
    Game.PersonX = 2;
    Game.PersonY = 20;
    const struct {
        bool Person, Running;
        int Life;
        TColor Expected;
    } cases[] = {
        {true, true, 9, FullLife},
        {true, true, 3, LosingLife},
        {false, true, 9, Back},
        {true, false, 9, Back},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(testing::Message() << tc.Person << tc.Running << tc.Life);
        Game.Person = tc.Person;
        Game.BeginGame = tc.Running;
        Game.Life = tc.Life;
        ComposeTheField();
        EXPECT_EQ(CellPixel(2, 20), tc.Expected);
    }
}

TEST_F(ComposeTest, PersonIsHiddenUnderAFallingBombOnly) {
    Game.Person = true;
    Game.Life = 9;
    Game.PersonX = 6;
    Game.PersonY = 24;
    Game.Bomb = 1;
    // The second bomb cell lies exactly on the person.
    SetFigure({{5, 24}, {6, 24}});
    ComposeTheField();
    // The bomb is transparent in this corner, so the person's yellow would show through if he had
    // been drawn beneath it.
    EXPECT_EQ(CellPixel(6, 24, 0, 0), Back);
    EXPECT_EQ(CellPixel(6, 24, 4, 4), BombCentre);

    SetFigure({{5, 23}, {6, 23}}); // the bomb is above him
    ComposeTheField();
    EXPECT_EQ(CellPixel(6, 24, 0, 0), FullLife);

    Game.Bomb = 0; // a plain figure does not hide him; it is drawn over him
    SetFigure({{6, 24}});
    Game.ColorFigure = 0;
    ComposeTheField();
    EXPECT_EQ(CellPixel(6, 24, 0, 0), Colours[0]);
}

TEST_F(ComposeTest, BrokenStateDrawsWhatItCanWithoutFailing) {
    Game.Person = true;
    Game.PersonX = -1;
    Game.PersonY = 30;
    Game.FieldA[1][6] = 99; // no such picture
    Game.FieldA[2][6] = 0;
    Game.LastElement = 9;
    Game.XFigure[0] = 12;
    Game.YFigure[0] = 10;
    Game.ColorFigure = -4;
    ComposeTheField();
    EXPECT_EQ(CellPixel(1, 6), Back);
    EXPECT_EQ(CellPixel(2, 6), Colours[0]);
    // With no pictures at all, even the valid landed cell falls back to the background.
    ComposeField(BM2, BM1, Game, {}, 0, A);
    EXPECT_EQ(CellPixel(2, 6), Back);
}

class NextTest : public ComposeTest {
protected:
    // The box is size cells square plus the frame, so 7 cells of 8 pixels make 58. The grid and
    // centring are switched off here, so a test must set them after this call.
    void Box(int size, int cell) {
        A.NextSize = size;
        A.NextFS = cell;
        A.NextWidth = A.NextHeight = size * cell + 2;
        A.NextGrid = false;
        A.NextCentre = false;
    }
    void ComposeTheNext() {
        InitBM(BM1, A.NextWidth, A.NextHeight, A);
        InitBM(BM2, A.NextWidth, A.NextHeight, A);
        ComposeNext(BM2, BM1, Game, Pictures, A);
    }
    // The w x h area at (x, y) has the colour, with background around its corners.
    void ExpectArea(int x, int y, int w, int h, TColor c) {
        EXPECT_EQ(BM2.Pixel(x, y), c);
        EXPECT_EQ(BM2.Pixel(x + w - 1, y + h - 1), c);
        // Only two opposite corners and their outer neighbours are read, so the area must lie at
        // least one pixel inside the box.
        EXPECT_EQ(BM2.Pixel(x - 1, y), Back);
        EXPECT_EQ(BM2.Pixel(x, y - 1), Back);
        EXPECT_EQ(BM2.Pixel(x + w, y + h - 1), Back);
        EXPECT_EQ(BM2.Pixel(x + w - 1, y + h), Back);
    }
    void ExpectSquare(int x, int y, int s, TColor c) { ExpectArea(x, y, s, s, c); }
};

TEST_F(NextTest, FixedPlacementShiftsTheEntryZoneIntoTheBox) {
    // Figure 0 is the square at columns 4-5, rows 3-4 of the entry zone.
    const struct {
        int Size;
        bool Figures;
        int Dx, Dy;
    } cases[] = {
        {7, true, -1, 1}, {7, false, -1, 1},  {6, true, -2, 0},   {6, false, -2, 0},
        {5, true, -2, 0}, {5, false, -3, -1}, {4, false, -3, -1},
    };
    Game.NextNumberFigure = 0;
    Game.NextColorFigure = 2;
    // Size 7 moves the square from column 4, row 3 to column 3, row 4, which is pixel (25, 33). Of
    // the sizes run both ways, only 5 depends on Figures.
    for (const auto& tc : cases) {
        SCOPED_TRACE(testing::Message() << tc.Size << " " << tc.Figures);
        Box(tc.Size, 8);
        Game.Figures = tc.Figures;
        ComposeTheNext();
        ExpectSquare((4 + tc.Dx) * 8 + 1, (3 + tc.Dy) * 8 + 1, 16, Colours[2]);
    }
}

TEST_F(NextTest, CentredPlacementCentresTheFigureWithoutTheGrid) {
    Box(7, 8); // 58 pixels
    A.NextCentre = true;
    Game.NextColorFigure = 1;
    Game.NextNumberFigure = 2; // one column, four rows
    ComposeTheNext();
    // The bar is 8 x 32, so it starts at (25, 13). The square below is 16 x 16 and starts at (58 -
    // 16) / 2 = 21 both ways.
    ExpectArea((58 - 8) / 2, (58 - 32) / 2, 8, 32, Colours[1]);

    Game.NextNumberFigure = 0;
    ComposeTheNext();
    ExpectSquare(21, 21, 16, Colours[1]);

    A.NextGrid = true; // a grid keeps the fixed places
    ComposeTheNext();
    ExpectSquare(3 * 8 + 1, 4 * 8 + 1, 16, Colours[1]);
}

TEST_F(NextTest, SmallerPreviewCellsScaleThePictures) {
    // This must come before Pictures[1] is replaced, because it rebuilds the whole list.
    UseCellSize(32);
    Box(7, 16);
    TBitmap halves = SolidBitmap(32, 32, Colours[0]);
    halves.Canvas().Brush.Color = Colours[2];
    halves.Canvas().FillRect(QRect(16, 0, 16, 32));
    Pictures[1] = halves;
    Game.NextColorFigure = 1;
    Game.NextNumberFigure = 7; // one cell at (4, 4), shown at (3, 5)
    ComposeTheNext();
    // The picture shrinks from 32 to 16 pixels, so its colour border moves from 16 to 8. The
    // probes at 6 and 9 keep off the border, where the scaling could round either way.
    const int x = 3 * 16 + 1, y = 5 * 16 + 1;
    for (int dy : {0, 7, 15}) {
        EXPECT_EQ(BM2.Pixel(x, y + dy), Colours[0]);
        EXPECT_EQ(BM2.Pixel(x + 6, y + dy), Colours[0]);
        EXPECT_EQ(BM2.Pixel(x + 9, y + dy), Colours[2]);
        EXPECT_EQ(BM2.Pixel(x + 15, y + dy), Colours[2]);
        EXPECT_EQ(BM2.Pixel(x + 16, y + dy), Back);
    }
    EXPECT_EQ(BM2.Pixel(x + 4, y + 16), Back);
}

TEST_F(NextTest, ShowsTheColourEvenForABombAndNothingBeforeAGame) {
    Box(7, 8);
    Game.NextNumberFigure = 7;
    Game.NextColorFigure = 0;
    Game.Bomb = 3;
    ComposeTheNext();
    ExpectSquare(3 * 8 + 1, 5 * 8 + 1, 8, Colours[0]);

    // The whole image is compared with the background, so a stray pixel anywhere would fail the
    // test.
    Game.BeginGame = false;
    ComposeTheNext();
    EXPECT_EQ(BM2.Image(), BM1.Image());

    Game.BeginGame = true;
    Game.NextColorFigure = 40; // no such picture
    ComposeTheNext();
    EXPECT_EQ(BM2.Image(), BM1.Image());
}

} // namespace
