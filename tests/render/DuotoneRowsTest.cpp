#include "render/DuotoneRows.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <vector>

namespace {

// The word loop always; eight lanes where the processor has them.
std::vector<int> LaneWidths() {
    if (DuotoneEightLanes())
        return {1, 8};
    std::cout << "no AVX2 here: the eight-lane rows are not tested\n";
    return {1};
}

std::vector<std::uint8_t> RandomRow(std::mt19937& rng, int n, int kind) {
    std::vector<std::uint8_t> row(3 * n);
    for (std::uint8_t& b : row)
        b = static_cast<std::uint8_t>(kind == 0 ? rng() : 100 + rng() % 20); // noise, narrow band
    return row;
}

} // namespace

// Both passes against a pixel-by-pixel reading of the same rule, on rows of every length
// around the lane count (tails), random and narrow ones, and with extremes (black and white
// pixels, the smallest and largest sums) at either end.
TEST(DuotoneRows, SumSpanAndColoursMatchPixelByPixel) {
    std::mt19937 rng(7);
    std::uint32_t lut[766];
    for (std::uint32_t& c : lut)
        c = rng() & 0xFFFFFF;
    std::vector<int> lengths;
    for (int n = 0; n <= 26; ++n)
        lengths.push_back(n);
    for (int n : {63, 64, 65, 3840})
        lengths.push_back(n);
    for (const int lanes : LaneWidths())
        for (const int n : lengths)
            for (int kind = 0; kind < 4; ++kind) {
                std::vector<std::uint8_t> row = RandomRow(rng, n, kind % 2);
                if (kind >= 2 && n > 0) { // an extreme pixel at the first or last place
                    const int at = kind == 2 ? 0 : n - 1;
                    std::fill_n(row.begin() + 3 * at, 3, kind == 2 ? 0 : 255);
                }
                SumSpan expected{500, 300}; // a range carried over from earlier rows
                std::vector<std::uint8_t> coloured = row;
                for (int i = 0; i < n; ++i) {
                    const int sum = row[3 * i] + row[3 * i + 1] + row[3 * i + 2];
                    expected.Smallest = std::min(expected.Smallest, sum);
                    expected.Largest = std::max(expected.Largest, sum);
                    for (int ch = 0; ch < 3; ++ch)
                        coloured[3 * i + ch] = static_cast<std::uint8_t>(lut[sum] >> (8 * ch));
                }
                SumSpan range{500, 300};
                WidenSumSpan(row.data(), n, range, lanes);
                EXPECT_EQ(range.Smallest, expected.Smallest) << lanes << " lanes, " << n;
                EXPECT_EQ(range.Largest, expected.Largest) << lanes << " lanes, " << n;
                ColourBySum(row.data(), n, lut, lanes);
                ASSERT_EQ(row, coloured) << lanes << " lanes, " << n << " pixels, kind " << kind;
            }
}
