#include "render/FloatLanes.h"

#include <gtest/gtest.h>
#include <random>

// The packing store against the lane-by-lane one, for every byte value in every lane.
TEST(FloatLanes, NarrowToBytesMatchesThePlainStore) {
    std::mt19937 rng(5);
    for (int round = 0; round < 2000; ++round) {
        I4 lanes[4];
        for (I4& v : lanes)
            for (int k = 0; k < 4; ++k)
                v[k] = round < 256 ? (round + 16 * k) % 256 : static_cast<int>(rng() % 256);
        std::uint8_t wide[16], plain[16];
        NarrowToBytes(wide, lanes[0], lanes[1], lanes[2], lanes[3]);
        NarrowToBytesPlain(plain, lanes[0], lanes[1], lanes[2], lanes[3]);
        for (int i = 0; i < 16; ++i)
            ASSERT_EQ(wide[i], plain[i]) << "round " << round << " byte " << i;
    }
}
