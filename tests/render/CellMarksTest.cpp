// Marks on the cells: every colour cell shows the mark of its colour index over its picture, in
// every built-in cell style and over pictures from files, in black or white against the
// picture; the marks differ from each other at every cell size; the person and bombs carry
// none.
#include "render/CellMarks.h"
#include "game/Game.h"
#include "game/QuietHost.h"
#include "render/Appearance.h"
#include "render/CellStyles.h"
#include "render/FieldDrawing.h"
#include "support/BitmapFixtures.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int LastPersonAt = 27; // 24 colours, then the person's three pictures

double Luma(TColor c) {
    return 0.2126 * GetRValue(c) + 0.7152 * GetGValue(c) + 0.0722 * GetBValue(c);
}

// A picture theme's cell: a keyed frame around a two-colour middle, as a file would give.
TBitmap FilePicture(int F, TColor middle) {
    TBitmap b = SolidBitmap(F, F, clFuchsia);
    b.Canvas().Brush.Color = middle;
    b.Canvas().FillRect(QRect(1, 1, F - 2, F - 2));
    b.Transparent = true;
    return b;
}

struct TMarkCase {
    std::string Name;
    int Style; // -1: pictures from files
    int F;
};

std::vector<TMarkCase> MarkCases() {
    std::vector<TMarkCase> cases;
    for (int style = 0; style < CellStyleCount; ++style)
        cases.push_back({"Style" + std::to_string(style), style, style % 2 ? 17 : 24});
    cases.push_back({"Pictures", -1, 20});
    cases.push_back({"SmallCells", 3, 10});
    cases.push_back({"LargeCells", 12, 48});
    return cases;
}

class CellMarksInComposition : public ::testing::TestWithParam<TMarkCase> {
protected:
    TQuietHost Host;
    TGame Game{Host};
    TAppearance A;
    TPictureList Pictures;

    void SetUp() override {
        const TMarkCase& c = GetParam();
        const int F = c.F;
        A.FigureSize = F;
        A.FieldWidth = 10 * F + 2;
        A.FieldHeight = 20 * F + 2;
        A.FieldColor = RGB(0, 0, 40);
        if (c.Style >= 0) {
            DrawFigure(Pictures, 0, c.Style, F, 24);
        } else {
            for (int i = 0; i < 24; ++i)
                Pictures.push_back(FilePicture(F, i % 2 ? RGB(250, 240, 200) : RGB(20, 30, 90)));
        }
        for (TColor person : {RGB(255, 255, 0), RGB(0, 255, 255), RGB(90, 90, 90)})
            Pictures.push_back(SolidBitmap(F, F, person));
        Game.BeginGame = true;
        Game.Person = false;
        Game.Bomb = 0;
        Game.LastElement = 0;
    }

    TBitmap Compose(const TCellMarks* marks) {
        TBitmap bm1, bm2;
        InitBM(bm1, A.FieldWidth, A.FieldHeight, A);
        InitBM(bm2, A.FieldWidth, A.FieldHeight, A);
        ComposeField(bm2, bm1, Game, Pictures, LastPersonAt, A, false, marks);
        return bm2;
    }
};

// Colours 0..9 landed in the bottom row, 10 falling: each cell differs from the plain
// composition exactly on its mark, every mark pixel in one ink that stands out.
TEST_P(CellMarksInComposition, EachColourCellShowsItsMarkAndNothingElseChanges) {
    const int F = GetParam().F;
    for (int c = 0; c < FieldColumns; ++c)
        Game.FieldA[c][FieldRows - 1] = c;
    Game.XFigure[0] = 4;
    Game.YFigure[0] = 10;
    Game.LastElement = 1;
    Game.ColorFigure = 10;
    const TCellMarks marks(Pictures, 24, F);
    const TBitmap plain = Compose(nullptr);
    const TBitmap marked = Compose(&marks);

    struct TCell {
        int Column, Row, Index;
    };
    std::vector<TCell> cells;
    for (int c = 0; c < FieldColumns; ++c)
        cells.push_back({c, FieldRows - 1, c});
    cells.push_back({4, 10, 10});
    int covered = 0;
    for (const TCell& cell : cells) {
        const std::vector<std::uint8_t> mask = CellMarkMask(CellMarkOf(cell.Index), F);
        const int x0 = CellLeft(cell.Column, F), y0 = CellTop(cell.Row, F);
        const TColor middle = plain.Pixel(x0 + F / 2, y0 + F / 2);
        int inked = 0;
        for (int y = 0; y < F; ++y)
            for (int x = 0; x < F; ++x) {
                const bool in = mask[static_cast<std::size_t>(y * F + x)] != 0;
                const TColor was = plain.Pixel(x0 + x, y0 + y);
                const TColor now = marked.Pixel(x0 + x, y0 + y);
                if (!in) {
                    ASSERT_EQ(now, was) << "cell " << cell.Index << " at " << x << "," << y;
                } else {
                    ASSERT_TRUE(now == clBlack || now == clWhite)
                        << "cell " << cell.Index << " at " << x << "," << y;
                    inked += now != was;
                }
            }
        EXPECT_GT(inked, 0) << "cell " << cell.Index << " shows no mark";
        covered += inked;
        // The ink is the one of black and white that stands out from the cell's middle.
        const TColor expected = Luma(middle) < 110.0 ? clWhite : clBlack;
        const TColor first = [&] {
            for (int y = 0; y < F; ++y)
                for (int x = 0; x < F; ++x)
                    if (mask[static_cast<std::size_t>(y * F + x)])
                        return marked.Pixel(x0 + x, y0 + y);
            return clFuchsia;
        }();
        EXPECT_EQ(first, expected) << "cell " << cell.Index;
        EXPECT_GE(std::abs(Luma(first) - Luma(middle)), 100.0) << "cell " << cell.Index;
    }
    EXPECT_GT(covered, static_cast<int>(cells.size()) * 3);
}

// The person and a falling bomb carry no mark; neither do cells beyond the colours.
TEST_P(CellMarksInComposition, PersonAndBombStayUnmarked) {
    const int F = GetParam().F;
    Game.Person = true;
    Game.Life = 9;
    Game.PersonX = 2;
    Game.PersonY = 24;
    Game.Bomb = 1;
    Game.XFigure[0] = 6;
    Game.YFigure[0] = 12;
    Game.LastElement = 1;
    Game.ColorFigure = 3;
    const TCellMarks marks(Pictures, 24, F);
    const TBitmap plain = Compose(nullptr);
    EXPECT_EQ(Compose(&marks).Image(), plain.Image());
}

INSTANTIATE_TEST_SUITE_P(EveryCellStyle, CellMarksInComposition, ::testing::ValuesIn(MarkCases()),
                         [](const auto& info) { return info.param.Name; });

// At every cell size from 8 pixels up, the eight marks differ pairwise in several pixels and
// keep inside the cell; colours beyond eight cycle through them.
TEST(CellMarks, EightDistinctMarksAtEverySize) {
    for (int F = 8; F <= 64; ++F) {
        std::vector<std::vector<std::uint8_t>> masks;
        for (int m = 0; m < CellMarkCount; ++m) {
            masks.push_back(CellMarkMask(m, F));
            int count = 0;
            for (std::uint8_t v : masks.back())
                count += v;
            EXPECT_GE(count, 5) << "mark " << m << " at " << F;
            EXPECT_LE(count, F * F / 3) << "mark " << m << " at " << F;
        }
        for (int a = 0; a < CellMarkCount; ++a)
            for (int b = a + 1; b < CellMarkCount; ++b) {
                int differ = 0;
                for (std::size_t i = 0; i < masks[a].size(); ++i)
                    differ += masks[a][i] != masks[b][i];
                EXPECT_GE(differ, 4) << "marks " << a << " and " << b << " at " << F;
            }
    }
    EXPECT_EQ(CellMarkOf(8), CellMarkOf(0));
    EXPECT_EQ(CellMarkOf(13), CellMarkOf(5));
}

// The next box shows the next figure's mark at its own cell size.
TEST(CellMarks, NextBoxCarriesTheNextFiguresMark) {
    TQuietHost host;
    TGame game(host);
    TAppearance a;
    a.FigureSize = 20;
    a.NextFS = 12;
    a.NextWidth = 6 * 12 + 2;
    a.NextHeight = 6 * 12 + 2;
    a.NextCentre = true;
    a.NextGrid = false;
    TPictureList pictures;
    DrawFigure(pictures, 0, 0, 20, 24);
    game.BeginGame = true;
    game.NextNumberFigure = 0;
    game.NextColorFigure = 5;
    TBitmap bm1, plain, marked;
    InitBM(bm1, a.NextWidth, a.NextHeight, a);
    InitBM(plain, a.NextWidth, a.NextHeight, a);
    InitBM(marked, a.NextWidth, a.NextHeight, a);
    ComposeNext(plain, bm1, game, pictures, a);
    const TCellMarks marks(pictures, 24, 12);
    ComposeNext(marked, bm1, game, pictures, a, &marks);
    int changed = 0;
    for (int y = 0; y < a.NextHeight; ++y)
        for (int x = 0; x < a.NextWidth; ++x)
            changed += plain.Pixel(x, y) != marked.Pixel(x, y);
    int perCell = 0;
    for (std::uint8_t v : CellMarkMask(5, 12))
        perCell += v;
    int x[MaxElements], y[MaxElements], count = 0;
    ChoiceFigure(0, x, y, count);
    EXPECT_GT(changed, 0);
    EXPECT_LE(changed, perCell * count);
}

} // namespace
