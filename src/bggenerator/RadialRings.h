#pragma once
// The rings of the radial gradient in one pass over the rows. The canvas would draw ring i as
// the outline of the circle in the box cx - i .. cx + i with a two-pixel pen, ring after ring,
// each over the last: that covers the pixels inside the circle of radius i but not inside the
// one of radius i - 2, so every pixel ends up with the colour of the last ring covering it,
// worked out here from its squared distance to the centre alone.
#include "platform/Color.h"

#include <vector>

class TBitmap;

// colours[i] is the pen colour of ring i (ring 0 draws nothing: its box is empty); pixels
// outside the last ring keep their colour.
void PaintRings(TBitmap& bitmap, int cx, int cy, const std::vector<TColor>& colours);
