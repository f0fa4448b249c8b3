/*
 * Checks the figure catalogue without a game: ChoiceFigure fills caller-owned column and row
 * arrays and a count, and GetLastElement works the count out again from the rows alone. The
 * expected cells are written out by hand in element order, so a reordered figure fails even when
 * its shape is right. Both functions rest on the same convention, that row -1 marks an unused
 * slot.
 */
#include "game/Figures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using Cells = std::vector<std::pair<int, int>>;

// The catalogue, (column, row) in element order.
const Cells Catalogue[FigureCount] = {
    {{4, 3}, {5, 3}, {4, 4}, {5, 4}},
    {{4, 3}, {3, 4}, {4, 4}, {5, 4}},
    {{4, 1}, {4, 2}, {4, 3}, {4, 4}},
    {{4, 2}, {5, 2}, {4, 3}, {4, 4}},
    {{4, 2}, {5, 2}, {5, 3}, {5, 4}},
    {{3, 3}, {4, 3}, {4, 4}, {5, 4}},
    {{4, 3}, {5, 3}, {4, 4}, {3, 4}},
    {{4, 4}},
    {{4, 3}, {4, 4}},
    {{4, 2}, {4, 3}, {4, 4}},
    {{4, 3}, {4, 4}, {5, 4}},
    {{4, 2}, {3, 3}, {4, 3}, {5, 3}, {4, 4}},
    {{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}},
    {{4, 1}, {4, 2}, {4, 3}, {4, 4}, {5, 1}},
    {{5, 1}, {5, 2}, {5, 3}, {5, 4}, {4, 1}},
    {{4, 2}, {5, 2}, {4, 3}, {4, 4}, {3, 4}},
    {{3, 2}, {4, 2}, {4, 3}, {4, 4}, {5, 4}},
    {{3, 3}, {4, 3}, {4, 4}, {5, 4}, {5, 3}},
    {{4, 3}, {5, 3}, {4, 4}, {3, 4}, {3, 3}},
    {{3, 3}, {5, 3}, {3, 4}, {4, 4}, {5, 4}},
    {{4, 1}, {4, 2}, {4, 3}, {4, 4}, {5, 2}},
    {{5, 1}, {5, 2}, {5, 3}, {5, 4}, {4, 2}},
    {{3, 2}, {3, 3}, {3, 4}, {4, 4}, {5, 4}},
    {{4, 2}, {5, 2}, {4, 3}, {4, 4}, {3, 3}},
    {{3, 2}, {4, 2}, {4, 3}, {4, 4}, {5, 3}},
    {{3, 2}, {4, 2}, {5, 2}, {4, 3}, {4, 4}},
    {{4, 1}, {4, 2}, {5, 2}, {5, 3}, {5, 4}},
    {{5, 1}, {4, 2}, {5, 2}, {4, 3}, {4, 4}},
    {{3, 2}, {3, 3}, {4, 3}, {4, 4}, {5, 4}},
};

// The parameter is the figure number, which also indexes the expected table, so each figure passes
// or fails as a test of its own.
class CatalogueTest : public ::testing::TestWithParam<int> {};

TEST_P(CatalogueTest, LaysOutTheFigureInElementOrder) {
    const int number = GetParam();
    const Cells& expected = Catalogue[number];
    int x[MaxElements];
    int y[MaxElements] = {7, 7, 7, 7, 7}; // stale rows must not survive
    // An impossible count, so the test fails if ChoiceFigure adds to the old value or leaves it
    // alone.
    int count = -5;
    ChoiceFigure(number, x, y, count);

    // Fatal on a mismatch, because the loops below use count to index both the expected cells and
    // the arrays.
    ASSERT_EQ(count, static_cast<int>(expected.size()));
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(x[i], expected[i].first) << "element " << i;
        EXPECT_EQ(y[i], expected[i].second) << "element " << i;
    }
    // Only the rows are checked in the unused slots, as the row alone decides whether a slot
    // counts. Figure 7 has one element, so slots 1 to 4 must hold -1.
    for (int i = count; i < MaxElements; ++i)
        EXPECT_EQ(y[i], -1) << "element " << i;

    // Every figure starts in the entry rows, columns 3..5, and touches row 4.
    int lowest = -1;
    for (int i = 0; i < count; ++i) {
        EXPECT_GE(x[i], 3);
        EXPECT_LE(x[i], 5);
        EXPECT_GE(y[i], 0);
        // Rows grow downwards, so the lowest element has the largest row: figure 12 covers rows 0
        // to 4 and gives 4.
        lowest = std::max(lowest, y[i]);
    }
    EXPECT_EQ(lowest, 4);
}

// Range leaves out its end, so the numbers run from 0 to FigureCount - 1 and stay inside the
// table.
INSTANTIATE_TEST_SUITE_P(AllFigures, CatalogueTest, ::testing::Range(0, FigureCount));

TEST(Catalogue, CountsOfEachSize) {
    // One slot more than MaxElements, so that a count of five is a valid index. The expected sizes
    // add up to 1 + 1 + 2 + 7 + 18 = 29, the whole catalogue, which leaves no room for an empty
    // figure.
    int bySize[MaxElements + 1] = {};
    for (int number = 0; number < FigureCount; ++number) {
        int x[MaxElements], y[MaxElements], count;
        ChoiceFigure(number, x, y, count);
        ++bySize[count];
    }
    EXPECT_EQ(bySize[1], 1);
    EXPECT_EQ(bySize[2], 1);
    EXPECT_EQ(bySize[3], 2);
    EXPECT_EQ(bySize[4], 7);
    EXPECT_EQ(bySize[5], 18);
    // The plain game draws from the first seven: exactly the four-element figures.
    for (int number = 0; number < PlainFigureCount; ++number) {
        int x[MaxElements], y[MaxElements], count;
        ChoiceFigure(number, x, y, count);
        EXPECT_EQ(count, 4) << number;
    }
}

TEST(Catalogue, UnknownNumbersGiveNoElements) {
    // The first number past the end, the one before the start, and two far outside. The arrays and
    // the count begin with plausible values, so output left untouched would show up.
    for (int number : {FigureCount, -1, 1000, -2147483647}) {
        int x[MaxElements] = {1, 2, 3, 4, 5};
        int y[MaxElements] = {1, 2, 3, 4, 5};
        int count = 3;
        ChoiceFigure(number, x, y, count);
        EXPECT_EQ(count, 0) << number;
        for (int row : y)
            EXPECT_EQ(row, -1) << number;
    }
}

// Row 0 is a real row and counts as used; only -1 is skipped. In the last case rows 6 and 0 count,
// which gives 2 although the first slot is free.
TEST(Catalogue, GetLastElementCountsTheRowsInUse) {
    struct Case {
        int Rows[MaxElements];
        int Expected;
    } cases[] = {
        {{-1, -1, -1, -1, -1}, 0},
        {{4, -1, -1, -1, -1}, 1},
        {{0, 1, 2, 3, 4}, 5},
        {{-1, 6, -1, 0, -1}, 2}, // gaps are counted, not only the front
    };
    for (const Case& c : cases) {
        int count = -1;
        GetLastElement(c.Rows, count);
        EXPECT_EQ(count, c.Expected);
    }
}

} // namespace
