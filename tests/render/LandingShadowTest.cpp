// The landing shadow's pixels in a composed field.
#include "render/LandingShadow.h"
#include "game/Game.h"
#include "game/QuietHost.h"
#include "render/Appearance.h"
#include "render/FieldDrawing.h"
#include "support/BitmapFixtures.h"

#include <gtest/gtest.h>

namespace {

constexpr TColor Back = RGB(0, 0, 40);
constexpr TColor Red = RGB(200, 0, 0);
constexpr TColor Green = RGB(0, 200, 0);
constexpr int LastPerson = 5; // pictures: red, green, person, person, bomb

class LandingShadowTest : public ::testing::Test {
protected:
    TQuietHost Host;
    TGame Game{Host};
    TAppearance A;
    TPictureList Pictures;
    TBitmap BM1, BM2;

    void SetUp() override {
        const int F = 20;
        A.FigureSize = F;
        A.FieldWidth = 10 * F + 2;
        A.FieldHeight = 20 * F + 2;
        A.FieldColor = Back;
        A.FieldGrid = false;
        A.RectangleVisible = false;
        Pictures = {SolidBitmap(F, F, Red), SolidBitmap(F, F, Green), SolidBitmap(F, F, clWhite),
                    SolidBitmap(F, F, clWhite), SolidBitmap(F, F, RGB(100, 100, 100))};
        // The bomb keeps its key colour around a grey middle.
        TBitmap& bomb = Pictures[4];
        bomb.Canvas().Brush.Color = clFuchsia;
        bomb.Canvas().FillRect(QRect(0, 0, F, 5));
        bomb.Transparent = true;
        Game.BeginGame = true;
        Game.Person = false;
        Game.ColorFigure = 0;
        // An L of three cells at the top, over an empty field with one landed green cell.
        Game.LastElement = 3;
        const int xs[] = {4, 4, 5}, ys[] = {5, 6, 6};
        for (int i = 0; i < 3; ++i) {
            Game.XFigure[i] = xs[i];
            Game.YFigure[i] = ys[i];
        }
        Game.FieldA[5][20] = 1;
    }

    void Compose(bool shadow) {
        InitBM(BM1, A.FieldWidth, A.FieldHeight, A);
        InitBM(BM2, A.FieldWidth, A.FieldHeight, A);
        ComposeField(BM2, BM1, Game, Pictures, LastPerson, A, shadow);
    }
    TColor CellPixel(int c, int r, int dx, int dy) const {
        return BM2.Pixel(CellLeft(c, A.FigureSize) + dx, CellTop(r, A.FigureSize) + dy);
    }
    // Back + (colour - Back) * strength, as the blend rounds it.
    static TColor Mixed(TColor colour, int percent) {
        const int alpha = percent * 256 / 100;
        auto mix = [&](int b, int c) { return b + (((c - b) * alpha) >> 8); };
        return RGB(mix(GetRValue(Back), GetRValue(colour)), mix(GetGValue(Back), GetGValue(colour)),
                   mix(GetBValue(Back), GetBValue(colour)));
    }
};

// Why: the shadow must stand exactly where the figure will rest and show its colour faded,
// without touching the figure or any other cell.
TEST_F(LandingShadowTest, FadedCellsWhereTheFigureWouldRest) {
    A.LandingShadowStrength = 50;
    Compose(true);
    // The L rests on the green cell in column 5: rows 18 and 19.
    for (auto [c, r] : {std::pair{4, 18}, {4, 19}, {5, 19}}) {
        EXPECT_EQ(CellPixel(c, r, 0, 0), Mixed(Red, 50)) << c << "," << r;
        EXPECT_EQ(CellPixel(c, r, 10, 10), Mixed(Red, 50)) << c << "," << r;
    }
    EXPECT_EQ(CellPixel(5, 18, 5, 5), Back);  // not part of the place
    EXPECT_EQ(CellPixel(5, 20, 5, 5), Green); // the landed cell stays
    EXPECT_EQ(CellPixel(4, 5, 5, 5), Red);    // the figure itself stays
    EXPECT_EQ(CellPixel(4, 20, 5, 5), Back);  // below the place
}

TEST_F(LandingShadowTest, OutlineTouchesOnlyTheEdgesOfTheCells) {
    A.LandingShadowStyle = LandingShadowOutline;
    A.LandingShadowStrength = 100;
    Compose(true);
    const int ring = ShadowOutlineWidth(A.FigureSize);
    ASSERT_EQ(ring, 2);
    EXPECT_EQ(CellPixel(4, 19, 0, 0), Red);
    EXPECT_EQ(CellPixel(4, 19, 1, 10), Red);
    EXPECT_EQ(CellPixel(4, 19, 19, 10), Red);
    EXPECT_EQ(CellPixel(4, 19, 10, 18), Red);
    EXPECT_EQ(CellPixel(4, 19, 2, 2), Back);
    EXPECT_EQ(CellPixel(4, 19, 10, 10), Back);
    EXPECT_EQ(CellPixel(4, 19, 17, 17), Back);
}

// Why: the option is off by default and a game that is not running shows no shadow.
TEST_F(LandingShadowTest, OffOrNoGameLeavesTheComposition) {
    Compose(false);
    EXPECT_EQ(CellPixel(4, 19, 5, 5), Back);
    Game.BeginGame = false;
    Compose(false);
    const QImage plain = BM2.Image().copy();
    Compose(true);
    EXPECT_EQ(BM2.Image(), plain);
}

// Why: a bomb's shadow shows on the cells it would destroy, and its see-through part stays
// see-through.
TEST_F(LandingShadowTest, BombShadowLiesOnTheCellItWouldStrike) {
    Game.Bomb = 1;
    Game.LastElement = 1;
    Game.XFigure[0] = 5;
    Game.YFigure[0] = 6;
    A.LandingShadowStrength = 100;
    Compose(true);
    EXPECT_EQ(CellPixel(5, 20, 10, 10), RGB(100, 100, 100)); // over the green cell
    EXPECT_EQ(CellPixel(5, 20, 10, 2), Green);               // the key colour lets it show
    EXPECT_EQ(CellPixel(5, 19, 10, 10), Back);
}

} // namespace
