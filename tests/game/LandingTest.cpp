// Where the landing shadow stands: the rest place of figures, the strike place of bombs.
#include "game/Landing.h"
#include "platform/Random.h"
#include "support/FakeHost.h"

#include <random>

namespace {

class Landing : public GameFixture {
protected:
    TCellList Place() const {
        const TLandingPlace p = LandingPlace(Game);
        TCellList cells;
        for (int i = 0; i < p.Count; ++i)
            cells.emplace_back(p.X[i], p.Y[i]);
        return cells;
    }
};

struct TLandingCase {
    const char* Name;
    TCellList Figure;
    TCellList Landed;
    int Bomb;
    TCellList Expected;
};

// A table of the places that matter: the bottom, the walls, the stack, overhangs, bombs that
// strike the stack, leave the field or lie flat on the bottom row.
TEST_F(Landing, ShadowPlaceForFiguresAndBombs) {
    const TLandingCase cases[] = {
        {"bar on the empty field",
         {{3, 2}, {4, 2}, {5, 2}, {6, 2}},
         {},
         0,
         {{3, 24}, {4, 24}, {5, 24}, {6, 24}}},
        {"upright bar at the left wall",
         {{0, 1}, {0, 2}, {0, 3}, {0, 4}},
         {},
         0,
         {{0, 21}, {0, 22}, {0, 23}, {0, 24}}},
        {"single cell at the right wall on a stack", {{9, 4}}, {{9, 20}}, 0, {{9, 19}}},
        {"T rests on the highest cell under it",
         {{4, 3}, {3, 4}, {4, 4}, {5, 4}},
         {{5, 15}, {3, 22}},
         0,
         {{4, 13}, {3, 14}, {4, 14}, {5, 14}}},
        {"overhang stops on the cell under its arm",
         {{3, 2}, {4, 2}, {4, 3}, {4, 4}},
         {{3, 10}},
         0,
         {{3, 9}, {4, 9}, {4, 10}, {4, 11}}},
        {"a gap under one cell does not let the figure sink",
         {{4, 4}, {5, 4}},
         {{4, 24}, {6, 24}, {4, 23}},
         0,
         {{4, 22}, {5, 22}}},
        {"figure already resting stays", {{2, 24}, {3, 24}}, {}, 0, {{2, 24}, {3, 24}}},
        {"bomb strikes the first landed cell under it",
         {{4, 3}, {4, 4}},
         {{4, 18}, {4, 24}},
         1,
         {{4, 17}, {4, 18}}},
        {"wide bomb strikes where any of its cells meets the stack",
         {{3, 4}, {4, 4}, {5, 4}},
         {{5, 12}},
         1,
         {{3, 12}, {4, 12}, {5, 12}}},
        {"upright bomb over an empty column leaves the field at the bottom",
         {{7, 2}, {7, 3}, {7, 4}},
         {},
         1,
         {{7, 23}, {7, 24}, {7, 25}}},
        {"flat bomb stops on the bottom row", {{1, 4}, {2, 4}}, {}, 1, {{1, 24}, {2, 24}}},
        {"bomb at the right wall", {{9, 4}}, {{9, 6}}, 1, {{9, 6}}},
    };
    for (const TLandingCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Start(false);
        Fill(c.Landed);
        SetFigure(c.Figure);
        Game.Bomb = c.Bomb;
        EXPECT_EQ(Place(), c.Expected);
    }
}

// Why: the shadow is only worth showing if it is exactly where the drop puts the figure.
TEST_F(Landing, FigureShadowIsWhereTheDropLandsIt) {
    std::mt19937 rng(23);
    for (int round = 0; round < 300; ++round) {
        Start(false, true, false);
        for (int column = 0; column < FieldColumns; ++column) {
            const int height = static_cast<int>(rng() % 12);
            for (int row = FieldRows - height; row < FieldRows; ++row)
                if (rng() % 4 != 0) // holes and overhangs
                    Game.FieldA[column][row] = 0;
        }
        SetCatalogueFigure(static_cast<int>(rng() % FigureCount));
        const int shift = static_cast<int>(rng() % 9) - 4;
        for (int i = 0; i < std::abs(shift); ++i)
            Game.ShiftFigure(shift < 0 ? -1 : 1);
        for (int t = static_cast<int>(rng() % 4); t > 0; --t)
            Game.RotationFigure();
        const TCellList expected = Place();
        // The drop writes the figure into the field in its colour: those cells appear.
        Game.ColorFigure = 3;
        int before[FieldColumns][FieldRows];
        std::copy(&Game.FieldA[0][0], &Game.FieldA[0][0] + FieldColumns * FieldRows, &before[0][0]);
        Game.FallingNow();
        if (!Game.BeginGame)
            continue; // it came to rest in the entry rows: the game is over
        TCellList landed;
        for (int x = 0; x < FieldColumns; ++x)
            for (int y = 0; y < FieldRows; ++y)
                if (before[x][y] == EmptyCell && Game.FieldA[x][y] == 3)
                    landed.emplace_back(x, y);
        TCellList sorted = expected;
        std::sort(sorted.begin(), sorted.end());
        // A full row may have been cleared under it; only whole landings are compared.
        if (Game.Lines == 0) {
            EXPECT_EQ(landed, sorted) << "round " << round;
        }
    }
}

TEST_F(Landing, NoFigureNoShadow) {
    Start(false);
    Game.LastElement = 0;
    EXPECT_EQ(LandingPlace(Game).Count, 0);
}

} // namespace
