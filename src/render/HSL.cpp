/*
 * Turns the hue and scales the saturation of an area, keeping the lightness. Each pixel goes from
 * RGB to hue, saturation and lightness in 0..1, is changed there and is converted back. SetHSL
 * clips the area and hands its rows to THueSaturation::Row, which takes PlainRow for very large
 * hue shifts and vector code otherwise.
 */
#include "platform/Bitmap.h"
#include "render/BitmapEffects.h"
#include "render/ByteMath.h"
#include "render/EffectArea.h"
#include "render/EffectKernels.h"
#include "render/EffectRows.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Adds or takes away one turn at most, so t must lie in -1..2. The channel climbs from p to q over
// the first sixth, stays at q to one half, falls back by two thirds and then rests at p: with p =
// 0 and q = 1, t = 1/12 gives 0.5.
float HueToChannel(float p, float q, float t) {
    if (t < 0.0f)
        t += 1.0f;
    if (t > 1.0f)
        t -= 1.0f;
    if (t < 1.0f / 6.0f)
        return p + (q - p) * 6.0f * t;
    if (t < 0.5f)
        return q;
    if (t < 2.0f / 3.0f)
        return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
    return p;
}

// Nearest, ties to even (the default floating-point rounding mode).
std::uint8_t ChannelByte(float v) {
    return IntToUInt8(static_cast<int>(std::nearbyint(v * 255.0f)));
}

float SaturationFactor(int saturation) {
    if (saturation > 0)
        return 1.0f + static_cast<float>(sqri(saturation)) / 500.0f;
    // -50 halves the saturation and -100 removes it; lower values give a negative factor, which
    // the clamp in PlainRow turns into 0.
    if (saturation < 0)
        return 1.0f + static_cast<float>(saturation) / 100.0f;
    return 1.0f;
}

} // namespace

void RGBtoHSL(TColor color, float& H, float& S, float& L) {
    const float r = static_cast<float>(GetRValue(color)) / 255.0f;
    const float g = static_cast<float>(GetGValue(color)) / 255.0f;
    const float b = static_cast<float>(GetBValue(color)) / 255.0f;
    const float mx = std::max({r, g, b}), mn = std::min({r, g, b});
    L = (mx + mn) / 2.0f;
    // Greys have no hue, and leaving here keeps d and both saturation divisors above 0.
    if (mx == mn) {
        H = S = 0.0f;
        return;
    }
    const float d = mx - mn;
    S = L <= 0.5f ? d / (mx + mn) : d / (2.0f - mx - mn);
    if (r == mx)
        H = (g - b) / d;
    else if (g == mx)
        H = 2.0f + (b - r) / d;
    else
        H = 4.0f + (r - g) / d;
    // From sixths of the circle to 0..1. Red on top with more blue than green comes out negative
    // and is moved up a turn: red 1, green 0, blue 0.5 gives -0.083, then 0.917.
    H /= 6.0f;
    if (H < 0.0f)
        H += 1.0f;
}

TColor HSLtoRGB(float H, float S, float L) {
    if (S == 0.0f) {
        const std::uint8_t v = ChannelByte(L);
        return RGB(v, v, v);
    }
    // L lies midway between p and q. Pure red (H 0, S 1, L 0.5) has q = 1 and p = 0.
    const float q = L < 0.5f ? L * (1.0f + S) : L + S - L * S;
    const float p = 2.0f * L - q;
    return RGB(ChannelByte(HueToChannel(p, q, H + 1.0f / 3.0f)), ChannelByte(HueToChannel(p, q, H)),
               ChannelByte(HueToChannel(p, q, H - 1.0f / 3.0f)));
}

THueSaturation::THueSaturation(int Hue, int Saturation)
    : FShift(static_cast<float>(Hue) / 360.0f), FFactor(SaturationFactor(Saturation)) {}

// The vector kernels repeat these steps in the same order, so a change to the arithmetic here has
// to be made there too.
void THueSaturation::PlainRow(std::uint8_t* p, int n) const {
    for (int x = 0; x < n; ++x, p += 3) {
        float h, s, l;
        RGBtoHSL(RGB(p[2], p[1], p[0]), h, s, l);
        // A Hue of 90 is a shift of 0.25: red at 0 becomes -0.25, which the floor brings to 0.75.
        h -= FShift;
        h -= std::floor(h); // back into 0..1
        s = EnsureRangef(s * FFactor, 0.0f, 1.0f);
        const TColor c = HSLtoRGB(h, s, l);
        p[0] = static_cast<std::uint8_t>(GetBValue(c));
        p[1] = static_cast<std::uint8_t>(GetGValue(c));
        p[2] = static_cast<std::uint8_t>(GetRValue(c));
    }
}

void SetHSL(TBitmap& bitmap, int X, int Y, int W, int H, int Hue, int Saturation) {
    if (Hue == 0 && Saturation == 0)
        return;
    const EffectArea a = EffectArea::Of(bitmap, X, Y, W, H);
    if (a.Empty())
        return;
    const THueSaturation change(Hue, Saturation);
    const PixelRows rows(bitmap);
    ForRowBands(a.Top, a.Bottom, a.Right - a.Left, [&](int first, int last) {
        for (int y = first; y < last; ++y)
            change.Row(rows[y] + 3 * a.Left, a.Right - a.Left);
    });
}
