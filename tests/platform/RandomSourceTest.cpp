// The random source of a game: the same seed gives the same numbers with every compiler.
#include "platform/RandomSource.h"

#include <gtest/gtest.h>

#include <array>

// The generator's outputs for seed 5489 are fixed by the C++ standard (3499211612,
// 581869302, 3890346734, 3586334585, 545404204), and the range mapping is the raw value modulo
// n: these literals hold for any standard library.
TEST(RandomSource, ASeedGivesTheSameNumbersEverywhere) {
    struct Case {
        int N;
        std::array<int, 5> Expected;
    };
    const Case cases[] = {
        {29, {11, 20, 11, 24, 15}},
        {7, {1, 0, 1, 1, 2}},
        {24, {20, 6, 14, 17, 4}},
        {1, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        TRandomSource source(5489);
        for (int expected : c.Expected)
            EXPECT_EQ(source.Next(c.N), expected) << "range " << c.N;
    }
    TRandomSource source(5489);
    EXPECT_EQ(source.Next(0), 0); // no draw for an empty range
    EXPECT_EQ(source.NextRaw(), 3499211612u);
}

// Raw values from the top, uneven remainder of 2^32 are drawn again, so every value of a range
// is equally likely; with n = 3 * 2^29 the remainder is a quarter of all raw values.
TEST(RandomSource, DrawsAgainAboveTheLastWholeMultiple) {
    const int n = 1610612736; // 3 * 2^29: 2^32 = 2 * n + 2^30, the top 2^30 are redrawn
    TRandomSource probe(1);
    TRandomSource source(1);
    for (int i = 0; i < 200; ++i) {
        std::uint32_t raw;
        do
            raw = probe.NextRaw();
        while (raw >= 2u * static_cast<std::uint32_t>(n));
        EXPECT_EQ(source.Next(n), static_cast<int>(raw % static_cast<std::uint32_t>(n)));
    }
}

TEST(RandomSource, RemembersItsSeedForReplay) {
    TRandomSource a;
    const std::uint32_t seed = a.SeedFromClock();
    EXPECT_EQ(a.LastSeed(), seed);
    TRandomSource b(seed);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(a.Next(1000), b.Next(1000));
}
