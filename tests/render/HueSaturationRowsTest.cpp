#include "render/EffectKernels.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <vector>

namespace {

// Four lanes always; eight where the processor has them.
std::vector<int> LaneWidths() {
    if (THueSaturation::EightLanes())
        return {4, 8};
    std::cout << "no AVX2 here: the eight-lane row is not tested\n";
    return {4};
}

} // namespace

// The vector hue row against the pixel-by-pixel one, over a grid of all colours and runs of
// equal ones.
TEST(HueSaturationRows, FastRowMatchesThePlainRowForEveryKindOfColour) {
    std::vector<std::uint8_t> colours;
    for (int r = 0; r < 256; r += 5)
        for (int g = 0; g < 256; g += 5)
            for (int b = 0; b < 256; b += 5)
                colours.insert(colours.end(),
                               {static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(g),
                                static_cast<std::uint8_t>(r)});
    // Runs of equal colours, which are worked out once, of every length around a chunk's end.
    std::mt19937 rng(3);
    for (int run = 0; run < 400; ++run) {
        const std::uint8_t c[3] = {static_cast<std::uint8_t>(rng()),
                                   static_cast<std::uint8_t>(rng()),
                                   static_cast<std::uint8_t>(rng())};
        for (int k = static_cast<int>(rng() % 300); k >= 0; --k)
            colours.insert(colours.end(), c, c + 3);
    }
    for (int v : {0, 1, 127, 128, 254, 255}) // greys, black and white
        colours.insert(colours.end(), {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v),
                                       static_cast<std::uint8_t>(v)});
    const int pixels = static_cast<int>(colours.size() / 3);
    const int changes[][2] = {{1, 0},     {120, -100}, {45, 10}, {359, 19},
                              {-720, 50}, {200, -37},  {0, 120}, {-1, -1}};
    for (const int lanes : LaneWidths())
        for (const auto& c : changes) {
            const THueSaturation change(c[0], c[1]);
            std::vector<std::uint8_t> fast = colours, plain = colours;
            change.FastRow(fast.data(), pixels, lanes);
            change.PlainRow(plain.data(), pixels);
            for (int i = 0; i < pixels; ++i)
                ASSERT_TRUE(std::equal(fast.begin() + 3 * i, fast.begin() + 3 * i + 3,
                                       plain.begin() + 3 * i))
                    << lanes << " lanes, hue " << c[0] << " saturation " << c[1] << " colour "
                    << int(colours[3 * i + 2]) << "," << int(colours[3 * i + 1]) << ","
                    << int(colours[3 * i]);
        }
}

// Noise (no two neighbours alike) goes through the lanes as it lies in the row: rows of every
// length around the lane count and the chunk size, every byte value in every channel, and a
// single pair of equal neighbours at different places, which sends its chunk the other way.
TEST(HueSaturationRows, NoiseRowsOfEveryLengthMatchThePlainRow) {
    std::mt19937 rng(11);
    std::vector<int> lengths;
    for (int n = 1; n <= 20; ++n)
        lengths.push_back(n);
    for (int n : {255, 256, 257, 263, 512, 521, 3840})
        lengths.push_back(n);
    const THueSaturation change(45, 10);
    for (const int lanes : LaneWidths())
        for (const int n : lengths)
            for (int pair = -1; pair < std::min(n - 1, 12); ++pair) {
                std::vector<std::uint8_t> row(3 * n);
                for (std::size_t i = 0; i < row.size(); ++i)
                    row[i] = static_cast<std::uint8_t>(n == 3840 && i < 768 ? i / 3 : rng());
                if (pair >= 0) {
                    const int at = pair * (n - 1) / 12;
                    std::copy(row.begin() + 3 * at, row.begin() + 3 * at + 3,
                              row.begin() + 3 * at + 3);
                }
                std::vector<std::uint8_t> fast = row, plain = row;
                change.FastRow(fast.data(), n, lanes);
                change.PlainRow(plain.data(), n);
                ASSERT_EQ(fast, plain) << lanes << " lanes, " << n << " pixels, pair " << pair;
            }
}
