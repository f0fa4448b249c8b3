#pragma once
// Bitmap fixtures for pixel tests: plain bitmaps and the colours the cell styles derive.
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "render/CellStyles.h"

#include <algorithm>
#include <cmath>

// A bitmap of one colour.
inline TBitmap SolidBitmap(int w, int h, TColor color) {
    TBitmap b;
    b.Canvas().Brush.Color = color;
    b.SetSize(w, h);
    return b;
}

// The base colour moved per channel, clamped and rounded as pen colours are.
inline TColor ShiftedRGB(const TBaseColor& c, double dr, double dg, double db) {
    const auto ch = [](int v, double d) {
        return static_cast<int>(std::floor(std::clamp(v + d, 0.0, 255.0) + 0.5));
    };
    return RGB(ch(c.R, dr), ch(c.G, dg), ch(c.B, db));
}
inline TColor Shifted(const TBaseColor& c, double d) {
    return ShiftedRGB(c, d, d, d);
}

inline TColor ColorOf(const TBaseColor& c) {
    return RGB(c.R, c.G, c.B);
}
