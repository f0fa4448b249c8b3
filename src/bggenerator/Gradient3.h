#pragma once
// The generator's three-colour base gradient: circles around a centre, or straight lines in
// one of eight directions, optionally mirrored, with two or three colours.
#include "platform/Color.h"

class TBitmap;

struct Gradient3Params {
    bool Radial = true;
    int X = 50, Y = 50;  // radial centre in percent of the picture, 0..100
    int Direction = 0;   // linear: 0 right edge, 1 top-right, 2 top ... 7 bottom-right
    bool Double = false; // linear: mirrored, colour 1 at both ends
    bool Colors3 = true; // three colours instead of two
    TColor C1 = RGB(255, 255, 0), C2 = RGB(255, 0, 0), C3 = RGB(128, 0, 0);
};

// Paints the gradient over the whole bitmap through its canvas. The canvas keeps the last
// pen (and, radial, the clear brush).
void Gradient3(TBitmap& bitmap, const Gradient3Params& p);
