#pragma once
// The program's shared pseudo-random source for what is not part of a game (random colour
// fields, background choice). Each game draws from a source of its own (TRandomSource).
#include "platform/RandomSource.h"

#include <cstdint>

// An integer uniform in 0 .. n-1; 0 when n < 1.
int Random(int n);
// Seeds the generator from the clock (once, at start-up).
void Randomize();
// Seeds the generator with a fixed value (tests).
void RandSeed(std::uint32_t seed);
// The shared source itself.
TRandomSource& SharedRandom();
