#include "platform/Bitmap.h"
#include "render/BitmapEffects.h"
#include "render/ByteMath.h"
#include "render/EffectArea.h"
#include "render/EffectKernels.h"
#include "render/EffectRows.h"
#include "render/FloatLanes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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

// The steps below are those of the plain functions, on four pixels at a time: the same
// operations in the same order on the same floats. Where the plain code branches, both sides
// are worked out and the lane's own result is selected.

// std::max and std::min: the first unless the second is larger (smaller).
inline F4 Max(F4 a, F4 b) {
    return Select(a < b, b, a);
}
inline F4 Min(F4 a, F4 b) {
    return Select(b < a, b, a);
}

inline F4 HueToChannelLanes(F4 p, F4 q, F4 t) {
    t = Select(t < 0.0f, t + 1.0f, t);
    t = Select(t > 1.0f, t - 1.0f, t);
    const F4 rising = p + (q - p) * 6.0f * t;
    const F4 falling = p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
    return Select(t < 1.0f / 6.0f, rising,
                  Select(t < 0.5f, q, Select(t < 2.0f / 3.0f, falling, p)));
}

// nearbyint for |v| < 2^22: adding and taking away 1.5 * 2^23 leaves v rounded to an integer
// in the current (nearest, ties to even) mode. Then clamped to a byte.
inline I4 ChannelByteLanes(F4 v) {
    const F4 Magic = Lanes(12582912.0f);
    const F4 scaled = v * 255.0f;
    F4 rounded = (scaled + Magic) - Magic;
    rounded = Select(rounded < 0.0f, Lanes(0.0f), rounded);
    rounded = Select(rounded > 255.0f, Lanes(255.0f), rounded);
    return Truncate(rounded);
}

// floor for |x| < 2^31 by truncation.
inline F4 FloorLanes(F4 x) {
    const F4 t = ToFloat(Truncate(x));
    return Select(t > x, t - 1.0f, t);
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

namespace {

// Four pixels (channels divided by 255) through RGBtoHSL, the turn and the scaling, and
// HSLtoRGB, giving the channel bytes.
void HueSaturationLanes(F4 r, F4 g, F4 b, F4 shift, F4 factor, I4& red, I4& green, I4& blue) {
    const F4 zero = Lanes(0.0f), one = Lanes(1.0f);
    // RGBtoHSL. Of the plain code's three divisions for the hue and two for the saturation
    // only the one it takes is made: the same quotient.
    const F4 mx = Max(Max(r, g), b), mn = Min(Min(r, g), b);
    const F4 L = (mx + mn) / 2.0f;
    const I4 grey = mx == mn;
    const F4 d = mx - mn;
    const F4 S = d / Select(L <= 0.5f, mx + mn, 2.0f - mx - mn);
    const I4 redTop = r == mx, greenTop = g == mx;
    const F4 quotient = Select(redTop, g - b, Select(greenTop, b - r, r - g)) / d;
    const F4 offset = Select(greenTop, Lanes(2.0f), Lanes(4.0f));
    F4 H = Select(redTop, quotient, offset + quotient) / 6.0f;
    H = Select(H < 0.0f, H + 1.0f, H);
    H = Select(grey, zero, H);
    // The turn and the scaling
    F4 h = H - shift;
    h = h - FloorLanes(h);
    F4 s = Select(grey, zero, S) * factor;
    s = Select(s < 0.0f, zero, Select(s > 1.0f, one, s));
    // HSLtoRGB
    const F4 qv = Select(L < 0.5f, L * (1.0f + s), L + s - L * s);
    const F4 pv = 2.0f * L - qv;
    const I4 flat = s == 0.0f;
    red = ChannelByteLanes(Select(flat, L, HueToChannelLanes(pv, qv, h + 1.0f / 3.0f)));
    green = ChannelByteLanes(Select(flat, L, HueToChannelLanes(pv, qv, h)));
    blue = ChannelByteLanes(Select(flat, L, HueToChannelLanes(pv, qv, h - 1.0f / 3.0f)));
}

F4 Load(const float* p) {
    F4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

void Store(std::int32_t* p, I4 v) {
    std::memcpy(p, &v, sizeof v);
}

} // namespace

void THueSaturation::FastRow(std::uint8_t* p, int n) const {
    // Pictures have runs of equal pixels (a blend changes colour every few pixels): each run
    // is worked out once. The distinct colours of a chunk are gathered, recoloured four at a
    // time, and spread back over their runs.
    constexpr int Chunk = 256;
    float r[Chunk + 3], g[Chunk + 3], b[Chunk + 3];
    std::int32_t red[Chunk + 3], green[Chunk + 3], blue[Chunk + 3];
    std::uint16_t run[Chunk]; // which distinct colour each pixel has
    const F4 shift = Lanes(FShift), factor = Lanes(FFactor);
    for (int start = 0; start < n; start += Chunk) {
        const int count = std::min(Chunk, n - start);
        std::uint8_t* q = p + 3 * start;
        int distinct = 0;
        for (int i = 0; i < count; ++i) {
            const std::uint8_t* c = q + 3 * i;
            if (i == 0 || c[0] != c[-3] || c[1] != c[-2] || c[2] != c[-1]) {
                b[distinct] = Unit.Value[c[0]];
                g[distinct] = Unit.Value[c[1]];
                r[distinct] = Unit.Value[c[2]];
                ++distinct;
            }
            run[i] = static_cast<std::uint16_t>(distinct - 1);
        }
        for (int i = distinct; i % 4 != 0; ++i)
            r[i] = g[i] = b[i] = 0.0f;
        for (int i = 0; i < distinct; i += 4) {
            I4 R, G, B;
            HueSaturationLanes(Load(r + i), Load(g + i), Load(b + i), shift, factor, R, G, B);
            Store(red + i, R);
            Store(green + i, G);
            Store(blue + i, B);
        }
        for (int i = 0; i < count; ++i) {
            q[3 * i] = static_cast<std::uint8_t>(blue[run[i]]);
            q[3 * i + 1] = static_cast<std::uint8_t>(green[run[i]]);
            q[3 * i + 2] = static_cast<std::uint8_t>(red[run[i]]);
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
