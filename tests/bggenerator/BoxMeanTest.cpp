// The running-sum box mean must give exactly the rules' mean: the sum of the
// (2r + 1) x (2r + 1) cells around each cell, edges repeated, divided in single precision and
// rounded half away from zero.
#include "bggenerator/BoxMean.h"
#include "BoxMeanSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

struct Size {
    int W, H;
};

} // namespace

TEST(BoxMean, EqualsThePlainMeanForEveryRadiusAndSize) {
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> value(-255, 255);
    // Pictures wider and narrower than the radius, a single row and a single column.
    const Size sizes[] = {{23, 17}, {5, 9}, {1, 7}, {12, 1}, {61, 4}};
    for (const Size s : sizes) {
        std::vector<std::int16_t> cells(static_cast<std::size_t>(s.W) * s.H);
        for (auto& c : cells)
            c = static_cast<std::int16_t>(value(rng));
        for (int r = 0; r <= 50; ++r) {
            const std::vector<int> expected = PlainMean(cells, s.W, s.H, r);
            ArrayRows source(cells, s.W);
            BoxMeanRows rows(source, s.W, s.H, r);
            for (int y = 0; y < s.H; ++y) {
                const std::int32_t* row = rows.Next();
                for (int x = 0; x < s.W; ++x)
                    ASSERT_EQ(row[x], expected[static_cast<std::size_t>(y) * s.W + x])
                        << s.W << "x" << s.H << " r=" << r << " at " << x << "," << y;
            }
        }
    }
}

TEST(BoxMean, RoundsHalvesAwayFromZero) {
    // A 3 x 3 window of one cell 4 (or -4) among zeros: 4/9 rounds to 0; a cell of 5 gives
    // 5/9 = 0.56, rounded to 1, and -5 to -1.
    for (const int v : {4, 5, -4, -5}) {
        std::vector<std::int16_t> cells(5 * 5, 0);
        cells[2 * 5 + 2] = static_cast<std::int16_t>(v);
        ArrayRows source(cells, 5);
        BoxMeanRows rows(source, 5, 5, 1);
        rows.Next();
        rows.Next();
        const std::int32_t* row = rows.Next();
        EXPECT_EQ(row[2], std::abs(v) >= 5 ? (v > 0 ? 1 : -1) : 0) << v;
    }
}

TEST(BoxMean, EqualRowsAreSkippedWithoutChangingTheMeans) {
    // Rows 4..(H - 5) all alike, as between the top and bottom bands: the mean must still be
    // the plain one for every radius.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> value(-255, 255);
    const int W = 19, H = 40;
    std::vector<std::int16_t> cells(static_cast<std::size_t>(W) * H);
    for (auto& c : cells)
        c = static_cast<std::int16_t>(value(rng));
    for (int y = 5; y < H - 4; ++y)
        std::copy(cells.begin() + 4 * W, cells.begin() + 5 * W, cells.begin() + y * W);
    for (int r = 0; r <= 50; r += 7) {
        const std::vector<int> expected = PlainMean(cells, W, H, r);
        ArrayRows source(cells, W, 4, H - 4);
        BoxMeanRows rows(source, W, H, r);
        for (int y = 0; y < H; ++y) {
            const std::int32_t* row = rows.Next();
            for (int x = 0; x < W; ++x)
                ASSERT_EQ(row[x], expected[static_cast<std::size_t>(y) * W + x])
                    << "r=" << r << " at " << x << "," << y;
        }
    }
}
