#include "platform/Bitmap.h"
#include "render/BitmapEffects.h"
#include "render/ByteMath.h"
#include "render/EffectArea.h"
#include "render/EffectKernels.h"
#include "render/EffectRows.h"

#include <algorithm>
#include <cmath>

namespace {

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
    if (saturation < 0)
        return 1.0f + static_cast<float>(saturation) / 100.0f;
    return 1.0f;
}

// The steps below are those of the plain functions, in the same order on the same floats,
// but every value is worked out and then selected, and every comparison is made, so that the
// compiler can turn a loop over them into vector code (it may not move a floating-point
// operation out of a branch).

inline float HueToChannelSelect(float p, float q, float t) {
    const float up = t + 1.0f;
    const float t1 = t < 0.0f ? up : t;
    const float down = t1 - 1.0f;
    const float t2 = t1 > 1.0f ? down : t1;
    const float rising = p + (q - p) * 6.0f * t2;
    const float falling = p + (q - p) * (2.0f / 3.0f - t2) * 6.0f;
    const bool first = t2 < 1.0f / 6.0f, second = t2 < 0.5f, third = t2 < 2.0f / 3.0f;
    return first ? rising : second ? q : third ? falling : p;
}

// nearbyint for |v| < 2^22: adding and taking away 1.5 * 2^23 leaves v rounded to an integer
// in the current (nearest, ties to even) mode. Then clamped to a byte.
inline std::uint8_t ChannelByteSelect(float v) {
    constexpr float Magic = 12582912.0f;
    const float scaled = v * 255.0f;
    const float rounded = (scaled + Magic) - Magic;
    const bool low = rounded<0.0f, high = rounded> 255.0f;
    const float clamped = low ? 0.0f : high ? 255.0f : rounded;
    return static_cast<std::uint8_t>(static_cast<int>(clamped));
}

// floor for |x| < 2^22 by truncation.
inline float FloorSelect(float x) {
    const float t = static_cast<float>(static_cast<int>(x));
    const float below = t - 1.0f;
    return t > x ? below : t;
}

// Channel bytes divided by 255, as RGBtoHSL does it.
struct UnitTable {
    float Value[256];
    UnitTable() {
        for (int i = 0; i < 256; ++i)
            Value[i] = static_cast<float>(i) / 255.0f;
    }
};
const UnitTable Unit;

// Below this the hue shift leaves h - shift small enough for FloorSelect.
constexpr float FastShiftLimit = 1 << 20;

} // namespace

void RGBtoHSL(TColor color, float& H, float& S, float& L) {
    const float r = static_cast<float>(GetRValue(color)) / 255.0f;
    const float g = static_cast<float>(GetGValue(color)) / 255.0f;
    const float b = static_cast<float>(GetBValue(color)) / 255.0f;
    const float mx = std::max({r, g, b}), mn = std::min({r, g, b});
    L = (mx + mn) / 2.0f;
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
    H /= 6.0f;
    if (H < 0.0f)
        H += 1.0f;
}

TColor HSLtoRGB(float H, float S, float L) {
    if (S == 0.0f) {
        const std::uint8_t v = ChannelByte(L);
        return RGB(v, v, v);
    }
    const float q = L < 0.5f ? L * (1.0f + S) : L + S - L * S;
    const float p = 2.0f * L - q;
    return RGB(ChannelByte(HueToChannel(p, q, H + 1.0f / 3.0f)), ChannelByte(HueToChannel(p, q, H)),
               ChannelByte(HueToChannel(p, q, H - 1.0f / 3.0f)));
}

THueSaturation::THueSaturation(int Hue, int Saturation)
    : FShift(static_cast<float>(Hue) / 360.0f), FFactor(SaturationFactor(Saturation)) {}

void THueSaturation::Row(std::uint8_t* p, int n) const {
    if (std::fabs(FShift) < FastShiftLimit)
        FastRow(p, n);
    else
        PlainRow(p, n);
}

void THueSaturation::PlainRow(std::uint8_t* p, int n) const {
    for (int x = 0; x < n; ++x, p += 3) {
        float h, s, l;
        RGBtoHSL(RGB(p[2], p[1], p[0]), h, s, l);
        h -= FShift;
        h -= std::floor(h); // back into 0..1
        s = EnsureRangef(s * FFactor, 0.0f, 1.0f);
        const TColor c = HSLtoRGB(h, s, l);
        p[0] = static_cast<std::uint8_t>(GetBValue(c));
        p[1] = static_cast<std::uint8_t>(GetGValue(c));
        p[2] = static_cast<std::uint8_t>(GetRValue(c));
    }
}

void THueSaturation::FastRow(std::uint8_t* p, int n) const {
    constexpr int Chunk = 64;
    float r[Chunk], g[Chunk], b[Chunk];
    std::uint8_t outR[Chunk], outG[Chunk], outB[Chunk];
    const float shift = FShift, factor = FFactor;
    for (int start = 0; start < n; start += Chunk) {
        const int count = std::min(Chunk, n - start);
        std::uint8_t* q = p + 3 * start;
        for (int i = 0; i < count; ++i) {
            b[i] = Unit.Value[q[3 * i]];
            g[i] = Unit.Value[q[3 * i + 1]];
            r[i] = Unit.Value[q[3 * i + 2]];
        }
        // RGBtoHSL, the hue turn, the saturation scaling and HSLtoRGB of the plain row,
        // every branch worked out and selected.
        for (int i = 0; i < count; ++i) {
            const float mx = std::max(std::max(r[i], g[i]), b[i]);
            const float mn = std::min(std::min(r[i], g[i]), b[i]);
            const float L = (mx + mn) / 2.0f;
            const bool grey = mx == mn;
            const float d = mx - mn;
            const float lowS = d / (mx + mn);
            const float highS = d / (2.0f - mx - mn);
            const bool dark = L <= 0.5f;
            const float S = dark ? lowS : highS;
            const float hueR = (g[i] - b[i]) / d;
            const float hueG = 2.0f + (b[i] - r[i]) / d;
            const float hueB = 4.0f + (r[i] - g[i]) / d;
            const bool redTop = r[i] == mx, greenTop = g[i] == mx;
            const float sixth = (redTop ? hueR : greenTop ? hueG : hueB) / 6.0f;
            const float wrapped = sixth + 1.0f;
            const bool negative = sixth < 0.0f;
            const float hue = negative ? wrapped : sixth;

            const float turned = (grey ? 0.0f : hue) - shift;
            const float h = turned - FloorSelect(turned);
            const float scaled = (grey ? 0.0f : S) * factor;
            const bool under = scaled<0.0f, over = scaled> 1.0f;
            const float s = under ? 0.0f : over ? 1.0f : scaled;

            const float qLow = L * (1.0f + s);
            const float qHigh = L + s - L * s;
            const bool lowL = L < 0.5f;
            const float qv = lowL ? qLow : qHigh;
            const float pv = 2.0f * L - qv;
            const bool flat = s == 0.0f;
            const float red = HueToChannelSelect(pv, qv, h + 1.0f / 3.0f);
            const float green = HueToChannelSelect(pv, qv, h);
            const float blue = HueToChannelSelect(pv, qv, h - 1.0f / 3.0f);
            outR[i] = ChannelByteSelect(flat ? L : red);
            outG[i] = ChannelByteSelect(flat ? L : green);
            outB[i] = ChannelByteSelect(flat ? L : blue);
        }
        for (int i = 0; i < count; ++i) {
            q[3 * i] = outB[i];
            q[3 * i + 1] = outG[i];
            q[3 * i + 2] = outR[i];
        }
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
