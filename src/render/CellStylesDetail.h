#pragma once
// Shared pieces of the cell style painters: a colour carried in single precision, as the
// running colours of the styles must be, and its conversion to a pen colour.
#include "platform/Canvas.h"
#include "render/BitmapEffects.h"
#include "render/ByteMath.h"
#include "render/CellStyles.h"

namespace cellstyles {

struct TFColor {
    float R = 0;
    float G = 0;
    float B = 0;

    explicit TFColor(const TBaseColor& c)
        : R(static_cast<float>(c.R)), G(static_cast<float>(c.G)), B(static_cast<float>(c.B)) {}
    TFColor(float r, float g, float b) : R(r), G(g), B(b) {}

    TFColor operator+(float d) const { return {R + d, G + d, B + d}; }
    TFColor operator-(float d) const { return {R - d, G - d, B - d}; }
    TFColor& operator+=(float d) {
        R += d;
        G += d;
        B += d;
        return *this;
    }
    TFColor& operator-=(float d) {
        R -= d;
        G -= d;
        B -= d;
        return *this;
    }
    // Pen colours are clamped and rounded per channel.
    TColor Pen() const { return RGB(FloatToByte(R), FloatToByte(G), FloatToByte(B)); }
};

inline TColor Exact(const TBaseColor& c) {
    return RGB(c.R, c.G, c.B);
}

inline void Line(TCanvas& c, int x0, int y0, int x1, int y1) {
    c.MoveTo(x0, y0);
    c.LineTo(x1, y1);
}

// The light edge up and left, the dark edge down and right, on the outer ring.
inline void OuterBevel(TCanvas& c, int F, TColor light, TColor dark) {
    c.Pen.Color = light;
    c.MoveTo(0, F - 1);
    c.LineTo(0, 0);
    c.LineTo(F, 0);
    c.Pen.Color = dark;
    c.MoveTo(F - 1, 1);
    c.LineTo(F - 1, F - 1);
    c.LineTo(0, F - 1);
}

// Styles 0..4, 5..29 and 30..46.
void DrawPlainStyle(TCanvas& c, int style, int F, const TBaseColor& color);
void DrawBevelStyle(TCanvas& c, int style, int F, const TBaseColor& color);
void DrawFlatStyle(TBitmap& bitmap, int style, int F, const TBaseColor& color);

} // namespace cellstyles
