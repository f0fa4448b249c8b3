#include "platform/CanvasRows.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <vector>

// The sixteen-at-a-time keyed copy against the plain one: rows of every length up to a few
// groups, with key pixels, pixels that share one or two bytes with the key, and runs of each.
TEST(CanvasRows, WideKeyedCopyMatchesThePlainOne) {
    std::mt19937 rng(7);
    auto Pick = [&rng](int lo, int hi) {
        return lo + static_cast<int>(rng() % static_cast<unsigned>(hi - lo + 1));
    };
    for (int round = 0; round < 3000; ++round) {
        const std::uint8_t key[3] = {static_cast<std::uint8_t>(rng()),
                                     static_cast<std::uint8_t>(rng()),
                                     static_cast<std::uint8_t>(rng())};
        const std::size_t n = rng() % 70;
        const int keyShare = Pick(0, 4);
        std::vector<std::uint8_t> source(3 * n), wide(3 * n), plain;
        for (std::size_t i = 0; i < n; ++i)
            for (int ch = 0; ch < 3; ++ch)
                source[3 * i + ch] =
                    Pick(0, 4) < keyShare ? key[ch] : static_cast<std::uint8_t>(rng());
        if (rng() % 4 == 0) // a run of key pixels at least one group long
            for (std::size_t i = n / 4; i < std::min(n, n / 4 + 20); ++i)
                std::copy(key, key + 3, source.begin() + 3 * i);
        for (std::uint8_t& v : wide)
            v = static_cast<std::uint8_t>(rng());
        plain = wide;
        const CanvasRows::TKeyedCopy copy(key);
        copy.Wide(wide.data(), source.data(), n);
        copy.Plain(plain.data(), source.data(), n);
        ASSERT_EQ(wide, plain) << "round " << round << ", " << n << " pixels";
    }
}

TEST(CanvasRows, FillPixelsWritesExactlyTheRun) {
    for (std::size_t n : {0u, 1u, 2u, 5u, 16u, 17u, 100u, 1001u}) {
        std::vector<std::uint8_t> row(3 * n + 6, 7);
        const std::uint8_t colour[3] = {1, 2, 3};
        CanvasRows::FillPixels(row.data() + 3, n, colour);
        for (std::size_t i = 0; i < row.size(); ++i) {
            const bool inside = i >= 3 && i < 3 * n + 3;
            ASSERT_EQ(row[i], inside ? colour[i % 3] : 7) << n << " pixels, byte " << i;
        }
    }
}
