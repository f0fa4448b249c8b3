#include "platform/RandomSource.h"

#include <chrono>

void TRandomSource::Seed(std::uint32_t seed) {
    FSeed = seed;
    FEngine.seed(seed);
    FDraws = 0;
}

void TRandomSource::Skip(std::uint64_t n) {
    FEngine.discard(n);
    FDraws += n;
}

std::uint32_t TRandomSource::SeedFromClock() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    const auto ticks = static_cast<std::uint64_t>(now);
    const std::uint32_t seed = static_cast<std::uint32_t>(ticks) ^
                               static_cast<std::uint32_t>(ticks >> 32) ^ std::random_device{}();
    Seed(seed);
    return seed;
}

int TRandomSource::Next(int n) {
    if (n < 1)
        return 0;
    // Rejection keeps every value equally likely: raw values at or above the largest multiple
    // of n below 2^32 are drawn again.
    const std::uint64_t range = std::uint64_t{1} << 32;
    const std::uint64_t limit = range - range % static_cast<std::uint64_t>(n);
    std::uint64_t raw;
    do
        raw = NextRaw();
    while (raw >= limit);
    return static_cast<int>(raw % static_cast<std::uint64_t>(n));
}
