#include "render/EffectKernels.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <vector>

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
    for (const auto& c : changes) {
        const THueSaturation change(c[0], c[1]);
        std::vector<std::uint8_t> fast = colours, plain = colours;
        change.FastRow(fast.data(), pixels);
        change.PlainRow(plain.data(), pixels);
        for (int i = 0; i < pixels; ++i)
            ASSERT_TRUE(
                std::equal(fast.begin() + 3 * i, fast.begin() + 3 * i + 3, plain.begin() + 3 * i))
                << "hue " << c[0] << " saturation " << c[1] << " colour " << int(colours[3 * i + 2])
                << "," << int(colours[3 * i + 1]) << "," << int(colours[3 * i]);
    }
}
