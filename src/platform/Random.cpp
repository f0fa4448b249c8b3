/*
 * Keeps one generator for the whole program, built with its default seed on first use.
 */
#include "platform/Random.h"

TRandomSource& SharedRandom() {
    static TRandomSource source;
    return source;
}

int Random(int n) {
    return SharedRandom().Next(n);
}

void Randomize() {
    SharedRandom().SeedFromClock();
}

void RandSeed(std::uint32_t seed) {
    SharedRandom().Seed(seed);
}
