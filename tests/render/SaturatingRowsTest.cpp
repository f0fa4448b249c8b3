/*
 * Each round splits random signed changes into plus and minus bytes, applies them with the wide
 * and the plain function to copies of one row, and compares the results with a sum computed in int
 * and clamped once. It then does the same with a short pattern of changes repeated along the row.
 * The fixed seed makes a failing round come back on the next run.
 */
#include "render/SaturatingRows.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

// The vector versions against the plain loops, and both against the clamped sum itself, on
// runs of every length around the vector widths with changes of both signs and beyond 255.
TEST(SaturatingRows, WideAndPlainGiveTheClampedSum) {
    std::mt19937 rng(11);
    for (int round = 0; round < 500; ++round) {
        const std::size_t n = rng() % 200;
        std::vector<std::uint8_t> start(n), plus(n), minus(n);
        std::vector<int> change(n);
        for (std::size_t i = 0; i < n; ++i) {
            start[i] = static_cast<std::uint8_t>(rng());
            // The cast comes before the subtraction because the generator's values are unsigned
            // and 0 - 350 would wrap. Changes run from -350 to 350, so 200 + 300 must stop at 255
            // and 100 - 300 at 0.
            change[i] = static_cast<int>(rng() % 701) - 350;
            SplitChange(change[i], plus[i], minus[i]);
        }
        std::vector<std::uint8_t> wide = start, plain = start;
        ShiftBytesSaturatedWide(wide.data(), plus.data(), minus.data(), n);
        ShiftBytesSaturatedPlain(plain.data(), plus.data(), minus.data(), n);
        for (std::size_t i = 0; i < n; ++i) {
            const int expected = std::clamp(start[i] + change[i], 0, 255);
            ASSERT_EQ(plain[i], expected) << "round " << round << " byte " << i;
            ASSERT_EQ(wide[i], expected) << "round " << round << " byte " << i;
        }

        std::uint8_t patternPlus[ShiftPattern], patternMinus[ShiftPattern];
        int patternChange[ShiftPattern];
        for (std::size_t k = 0; k < ShiftPattern; ++k) {
            patternChange[k] = static_cast<int>(rng() % 701) - 350;
            SplitChange(patternChange[k], patternPlus[k], patternMinus[k]);
        }
        wide = start;
        plain = start;
        ShiftBytesByPatternWide(wide.data(), n, patternPlus, patternMinus);
        ShiftBytesByPatternPlain(plain.data(), n, patternPlus, patternMinus);
        for (std::size_t i = 0; i < n; ++i) {
            const int expected = std::clamp(start[i] + patternChange[i % ShiftPattern], 0, 255);
            ASSERT_EQ(plain[i], expected) << "pattern, round " << round << " byte " << i;
            ASSERT_EQ(wide[i], expected) << "pattern, round " << round << " byte " << i;
        }
    }
}
