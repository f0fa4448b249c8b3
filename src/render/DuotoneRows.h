#pragma once
// The two passes of the duotone over a run of pixels: the range of their channel sums, then
// each pixel's colour looked up by its sum.
#include <cstdint>

// The smallest and largest channel sum of the pixels seen.
struct SumSpan {
    int Smallest = 765, Largest = 0;
};

// Widens `range` by the channel sums of n pixels (blue, green, red bytes). Only reads.
// `lanes` 8 uses AVX2 where the processor has it (DuotoneEightLanes()); anything else the
// baseline code.
void WidenSumSpan(const std::uint8_t* p, int n, SumSpan& range, int lanes);

// Recolours n pixels by their channel sums: `lut` holds blue, green, red in the low three
// bytes for each sum 0..765.
void ColourBySum(std::uint8_t* p, int n, const std::uint32_t (&lut)[766], int lanes);

bool DuotoneEightLanes();
