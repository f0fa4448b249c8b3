#pragma once
// The generator's two frame layers.
#include "platform/Color.h"

#include <cstdint>

class TBitmap;

// The frame width actually used: clamped to 1..99, then to half the picture's smaller side.
int Border1Width(int requested, int W, int H);

// A solid frame `width` pixels wide in `color`, drawn with the canvas (pen 1, clear brush).
void Border1(TBitmap& bitmap, int width, TColor color);

// A bevel: four brightness bands (left, top, right, bottom: width W1..W4, brightness B1..B4,
// fading to 0 towards the inside and meeting in 45-degree mitres), softened by a box blur of
// radius S (at most the widest band), then B5 added to the upper half, B6 to the lower half,
// and an elliptical highlight B7 over the upper half. The same change goes to all three
// channels of a pixel. Brightness values beyond -255..255 act as their bound.
void Border2(TBitmap& bitmap, int W1, int B1, int W2, int B2, int W3, int B3, int W4, int B4,
             std::uint8_t S, int B5, int B6, int B7);
