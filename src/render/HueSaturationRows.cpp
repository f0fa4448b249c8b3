// The hue turn and saturation scaling of whole rows, on vector lanes: four (SSE2, or plain
// code on other machines) or eight where the processor has AVX2, picked at run time.
#include "render/EffectKernels.h"
#include "render/EightLanes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

// The kernel below is shared by both widths, so its helpers are not marked for AVX2; clang
// refuses to pass 32-byte vectors to such functions even when they are inlined, so a clang
// build (the fuzzers) has the four lanes only.
#if STAKKATO_EIGHT_LANES && !defined(__clang__)
#define HUE_EIGHT_LANES 1
#else
#define HUE_EIGHT_LANES 0
#endif

namespace {

using I4 = std::int32_t __attribute__((vector_size(16)));
using F4 = float __attribute__((vector_size(16)));
using lanes8::F8;
using lanes8::I8;

// The steps below are those of the plain functions (HSL.cpp), on N pixels at a time: the same
// operations in the same order on the same floats. Where the plain code branches, both sides
// are worked out and the lane's own result is selected.

template <typename F> LANE_INLINE F Splat(float v) {
    return F{} + v;
}

// a where the mask (a lane comparison) is set, otherwise b.
template <typename I, typename F> LANE_INLINE F Pick(I mask, F a, F b) {
    return mask ? a : b;
}

// std::max and std::min: the first unless the second is larger (smaller).
template <typename F> LANE_INLINE F Max(F a, F b) {
    return a < b ? b : a;
}
template <typename F> LANE_INLINE F Min(F a, F b) {
    return b < a ? b : a;
}

// The turned hue h lies in 0..1 (a fraction part), so only h - 1/3 can fall below 0 and only
// h + 1/3 rise above 1: the other wrap tests of the plain function never hold.
enum class Wrap { None, Up, Down };

template <Wrap wrap, typename F> LANE_INLINE F HueToChannelLanes(F p, F q, F t) {
    if constexpr (wrap == Wrap::Up)
        t = Pick(t < 0.0f, t + 1.0f, t);
    if constexpr (wrap == Wrap::Down)
        t = Pick(t > 1.0f, t - 1.0f, t);
    const F rising = p + (q - p) * 6.0f * t;
    const F falling = p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
    return Pick(t < 1.0f / 6.0f, rising, Pick(t < 0.5f, q, Pick(t < 2.0f / 3.0f, falling, p)));
}

// nearbyint for |v| < 2^22: adding and taking away 1.5 * 2^23 leaves v rounded to an integer
// in the current (nearest, ties to even) mode. The plain code's clamp to a byte never acts:
// with L and s in 0..1, q <= 2L < 1 (L < 0.5, and p = 2L - q >= 0 then) or q = L + s - L*s,
// at most 1 + 4 * 2^-24 after rounding, and p = 2L - q >= -4 * 2^-24; every channel lies
// between p and q up to a few more roundings, so v * 255 rounds to -0 .. 255.
template <typename F, typename I> LANE_INLINE I ChannelByteLanes(F v) {
    const F Magic = Splat<F>(12582912.0f);
    const F scaled = v * 255.0f;
    return __builtin_convertvector((scaled + Magic) - Magic, I);
}

// floor for |x| < 2^31 by truncation.
template <typename F, typename I> LANE_INLINE F FloorLanes(F x) {
    const F t = __builtin_convertvector(__builtin_convertvector(x, I), F);
    return Pick(t > x, t - 1.0f, t);
}

// RGBtoHSL on N pixels (channels divided by 255). Of the plain code's three divisions for the
// hue and two for the saturation only the one it takes is made: the same quotient.
template <typename F, typename I> LANE_INLINE void ToHSL(F r, F g, F b, F& H, F& S, F& L) {
    const F zero = Splat<F>(0.0f);
    const F mx = Max(Max(r, g), b), mn = Min(Min(r, g), b);
    L = (mx + mn) / 2.0f;
    const I grey = mx == mn;
    const F d = mx - mn;
    S = Pick(grey, zero, d / Pick(L <= 0.5f, mx + mn, 2.0f - mx - mn));
    const I redTop = r == mx, greenTop = g == mx;
    const F quotient = Pick(redTop, g - b, Pick(greenTop, b - r, r - g)) / d;
    const F offset = Pick(greenTop, Splat<F>(2.0f), Splat<F>(4.0f));
    H = Pick(redTop, quotient, offset + quotient) / 6.0f;
    H = Pick(H < 0.0f, H + 1.0f, H);
    H = Pick(grey, zero, H);
}

// The saturation scaled and held in 0..1.
template <typename F> LANE_INLINE F ScaledSaturation(F S, F factor) {
    const F s = S * factor;
    return Pick(s < 0.0f, Splat<F>(0.0f), Pick(s > 1.0f, Splat<F>(1.0f), s));
}

// HSLtoRGB up to the rounding: the channels in 0..1.
template <typename F> LANE_INLINE void ToChannels(F h, F s, F L, F& red, F& green, F& blue) {
    const F qv = Pick(L < 0.5f, L * (1.0f + s), L + s - L * s);
    const F pv = 2.0f * L - qv;
    // Without saturation the plain code takes L for every channel. The general steps give L
    // there too: q = L and p = 2L - L = L exactly, so every branch is L + 0.
    red = HueToChannelLanes<Wrap::Down>(pv, qv, h + 1.0f / 3.0f);
    green = HueToChannelLanes<Wrap::None>(pv, qv, h);
    blue = HueToChannelLanes<Wrap::Up>(pv, qv, h - 1.0f / 3.0f);
}

// N pixels through RGBtoHSL, the turn and the scaling, and HSLtoRGB, giving the channel bytes.
template <typename F, typename I>
LANE_INLINE void HueSaturationLanes(F r, F g, F b, F shift, F factor, I& red, I& green, I& blue) {
    F H, S, L;
    ToHSL<F, I>(r, g, b, H, S, L);
    F h = H - shift;
    h = h - FloorLanes<F, I>(h);
    F R, G, B;
    ToChannels(h, ScaledSaturation(S, factor), L, R, G, B);
    red = ChannelByteLanes<F, I>(R);
    green = ChannelByteLanes<F, I>(G);
    blue = ChannelByteLanes<F, I>(B);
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

// Pixels looked at together for runs of equal ones.
constexpr int Chunk = 256;

// Below this the hue shift leaves h - shift small enough for FloorLanes.
constexpr float FastShiftLimit = 1 << 20;

template <typename V, typename T> LANE_INLINE V LoadLanes(const T* p) {
    V v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <typename V, typename T> LANE_INLINE void StoreLanes(T* p, V v) {
    std::memcpy(p, &v, sizeof v);
}

// Pictures have runs of equal pixels (a blend changes colour every few pixels): each run is
// worked out once. The distinct colours of a chunk are gathered, recoloured N at a time, and
// spread back over their runs.
template <typename F, typename I>
LANE_INLINE void RecolourRuns(std::uint8_t* q, int count, F shift, F factor) {
    constexpr int N = sizeof(F) / sizeof(float);
    float r[Chunk + N], g[Chunk + N], b[Chunk + N];
    std::int32_t red[Chunk + N], green[Chunk + N], blue[Chunk + N];
    std::uint16_t run[Chunk]; // which distinct colour each pixel has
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
    for (int i = distinct; i % N != 0; ++i)
        r[i] = g[i] = b[i] = 0.0f;
    for (int i = 0; i < distinct; i += N) {
        I R, G, B;
        HueSaturationLanes<F, I>(LoadLanes<F>(r + i), LoadLanes<F>(g + i), LoadLanes<F>(b + i),
                                 shift, factor, R, G, B);
        StoreLanes(red + i, R);
        StoreLanes(green + i, G);
        StoreLanes(blue + i, B);
    }
    for (int i = 0; i < count; ++i) {
        q[3 * i] = static_cast<std::uint8_t>(blue[run[i]]);
        q[3 * i + 1] = static_cast<std::uint8_t>(green[run[i]]);
        q[3 * i + 2] = static_cast<std::uint8_t>(red[run[i]]);
    }
}

#if HUE_EIGHT_LANES
using lanes8::LoadPixels;
using lanes8::SameAsLeft;
using lanes8::StorePixels;

// Whether a chunk looks like it has runs of equal pixels, judged by its first pixels: pictures
// with runs have them everywhere, noise nowhere. Either way of working gives the same bytes.
constexpr int RunProbe = 16;

EIGHT_LANES bool HasRuns(const std::uint8_t* q, int count) {
    if (count < RunProbe) {
        for (int i = 1; i < count; ++i) {
            const std::uint8_t* c = q + 3 * i;
            if (c[0] == c[-3] && c[1] == c[-2] && c[2] == c[-1])
                return true;
        }
        return false;
    }
    const I8 first = LoadPixels(q), second = LoadPixels(q + 24);
    const I8 previous = I8{} - 1; // no pixel has all bits set
    const I8 equal = SameAsLeft(previous, first) | SameAsLeft(first, second);
    for (int k = 0; k < 8; ++k)
        if (equal[k] != 0)
            return true;
    return false;
}

// Bytes divided by 255, from the table.
EIGHT_LANES F8 UnitLanes(I8 v) {
    return _mm256_i32gather_ps(Unit.Value, __builtin_bit_cast(__m256i, v), 4);
}

// A channel in 0..1 as a byte: rounded to nearest, ties to even, in the current mode (as
// nearbyint); no clamp needed (see ChannelByteLanes).
EIGHT_LANES I8 ChannelBytes(F8 v) {
    return __builtin_bit_cast(I8, _mm256_cvtps_epi32(__builtin_bit_cast(__m256, v * 255.0f)));
}

// Eight pixels in place, each worked out on its own lane.
EIGHT_LANES void RecolourEight(std::uint8_t* p, F8 shift, F8 factor) {
    const I8 pixels = LoadPixels(p);
    const I8 byte = I8{} + 255;
    const F8 b = UnitLanes(pixels & byte);
    const F8 g = UnitLanes((pixels >> 8) & byte);
    const F8 r = UnitLanes(pixels >> 16);
    // The same steps as HueSaturationLanes, with the processor's own floor and rounding (to
    // nearest, ties to even, in the current mode as nearbyint).
    F8 H, S, L;
    ToHSL<F8, I8>(r, g, b, H, S, L);
    F8 h = H - shift;
    h = h - __builtin_bit_cast(F8, _mm256_floor_ps(__builtin_bit_cast(__m256, h)));
    F8 red, green, blue;
    ToChannels(h, ScaledSaturation(S, factor), L, red, green, blue);
    StorePixels(p, ChannelBytes(blue) | (ChannelBytes(green) << 8) | (ChannelBytes(red) << 16));
}

// Noise has no runs to share: there the pixels go through the lanes as they lie in the row.
EIGHT_LANES void RecolourEach(std::uint8_t* q, int count, F8 shift, F8 factor) {
    int i = 0;
    for (; i + 8 <= count; i += 8)
        RecolourEight(q + 3 * i, shift, factor);
    if (i < count) {
        std::uint8_t tail[24] = {};
        std::memcpy(tail, q + 3 * i, 3 * (count - i));
        RecolourEight(tail, shift, factor);
        std::memcpy(q + 3 * i, tail, 3 * (count - i));
    }
}

#endif

void RecolourRow4(std::uint8_t* p, int n, float shift, float factor) {
    for (int start = 0; start < n; start += Chunk)
        RecolourRuns<F4, I4>(p + 3 * start, std::min(Chunk, n - start), Splat<F4>(shift),
                             Splat<F4>(factor));
}

#if HUE_EIGHT_LANES
__attribute__((target("avx2"))) void RecolourRow8(std::uint8_t* p, int n, float shift,
                                                  float factor) {
    const F8 shiftLanes = Splat<F8>(shift), factorLanes = Splat<F8>(factor);
    for (int start = 0; start < n; start += Chunk) {
        const int count = std::min(Chunk, n - start);
        std::uint8_t* q = p + 3 * start;
        if (HasRuns(q, count))
            RecolourRuns<F8, I8>(q, count, shiftLanes, factorLanes);
        else
            RecolourEach(q, count, shiftLanes, factorLanes);
    }
    lanes8::EndLanes();
}

#endif

} // namespace

bool THueSaturation::EightLanes() {
    return HUE_EIGHT_LANES && lanes8::Available();
}

void THueSaturation::Row(std::uint8_t* p, int n) const {
    if (std::fabs(FShift) < FastShiftLimit)
        FastRow(p, n, EightLanes() ? 8 : 4);
    else
        PlainRow(p, n);
}

void THueSaturation::FastRow(std::uint8_t* p, int n, int lanes) const {
#if HUE_EIGHT_LANES
    if (lanes == 8 && lanes8::Available()) {
        RecolourRow8(p, n, FShift, FFactor);
        return;
    }
#endif
    (void)lanes;
    RecolourRow4(p, n, FShift, FFactor);
}
