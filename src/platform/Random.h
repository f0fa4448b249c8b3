#pragma once
// The program's one pseudo-random source. Everything that draws random numbers (new figures,
// random colour fields, background choice) goes through it, so tests can seed it.
#include <cstdint>
#include <random>

// An integer uniform in 0 .. n-1; 0 when n < 1.
int Random(int n);
// Seeds the generator from the clock (once, at start-up).
void Randomize();
// Seeds the generator with a fixed value (tests).
void RandSeed(std::uint32_t seed);
// The generator itself, for code that wants a standard distribution.
std::mt19937& RandomEngine();
