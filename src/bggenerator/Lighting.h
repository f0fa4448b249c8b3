#pragma once
// The generator's two lighting layers. Both add c * Brightness to the three channels of every
// pixel, with c a cosine-shaped factor in -1..1, so the hue below is kept.
class TBitmap;

// Brightest at (X, Y), 0 on the ellipse with half-axes Width / 4 and Height / 4, -1 from the
// ellipse with half-axes Width / 2 and Height / 2 outwards; the width axis turned up to the
// right by Angle degrees. Width and Height must be at least 1.
void Ellipse(TBitmap& bitmap, int Brightness, int Width, int Height, int X, int Y, int Angle);

// Brightest along the line through (X, Y) at Angle degrees, 0 at a distance of Width / 2,
// -1 from a distance of Width on. Width must be at least 1.
void Strip(TBitmap& bitmap, int Brightness, int Width, int X, int Y, int Angle);
