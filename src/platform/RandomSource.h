#pragma once
// A seedable source of random numbers. The generator is the standard Mersenne Twister, whose
// output the C++ standard fixes exactly; the mapping onto a range is our own rather than a
// standard distribution (whose results differ between standard libraries), so one seed gives
// the same numbers with every compiler.
#include <cstdint>
#include <random>

class TRandomSource {
public:
    explicit TRandomSource(std::uint32_t seed = 5489u) { Seed(seed); }

    void Seed(std::uint32_t seed);
    // A seed from the clock and the system's entropy; returns it, so a game can be replayed.
    std::uint32_t SeedFromClock();
    std::uint32_t LastSeed() const { return FSeed; }
    // Raw values drawn since the last seed; with the seed they say where the source stands.
    std::uint64_t Draws() const { return FDraws; }
    // Draws n raw values and forgets them: seed, then skip, reaches a place seen before.
    void Skip(std::uint64_t n);

    // An integer uniform in 0 .. n-1; 0 when n < 1.
    int Next(int n);
    // The raw 32-bit output of the generator.
    std::uint32_t NextRaw() {
        ++FDraws;
        return static_cast<std::uint32_t>(FEngine());
    }

private:
    std::mt19937 FEngine;
    std::uint32_t FSeed = 0;
    std::uint64_t FDraws = 0;
};
