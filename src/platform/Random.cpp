#include "platform/Random.h"

#include <chrono>

std::mt19937& RandomEngine() {
    static std::mt19937 engine(5489u);
    return engine;
}

int Random(int n) {
    if (n < 1)
        return 0;
    std::uniform_int_distribution<int> dist(0, n - 1);
    return dist(RandomEngine());
}

void Randomize() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seq{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32),
                      std::random_device{}()};
    RandomEngine().seed(seq);
}

void RandSeed(std::uint32_t seed) {
    RandomEngine().seed(seed);
}
