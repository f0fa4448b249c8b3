#pragma once
// Small arithmetic helpers shared by the bitmap effects. Single precision throughout, because
// the effects' running sums and roundings are defined on floats.
#include <cmath>
#include <cstdint>

inline float sqrf(float x) {
    return x * x;
}
inline int sqri(int a) {
    return a * a;
}

// Multiplies first, then divides.
inline float DegToRadf(float x) {
    return x * 3.1415927f / 180.0f;
}

inline float EnsureRangef(float v, float lo, float hi) {
    if (v < lo)
        return lo;
    if (v > hi)
        return hi;
    return v;
}

// Clamp to 0..255, then round to nearest with halves up. NaN gives 0.
// Adding a half and truncating rounds like lround for every clamped value of 0.5 and more;
// below 0.5 the sum could round up to 1 (0.49999997f + 0.5f == 1.0f), so those give 0. Written
// as selects so that loops over it vectorise.
inline std::uint8_t FloatToByte(float x) {
    const float clamped = x > 255.0f ? 255.0f : x;
    const float half = clamped + 0.5f;
    const bool some = clamped >= 0.5f; // false for NaN too
    return static_cast<std::uint8_t>(static_cast<int>(some ? half : 0.0f));
}

inline std::uint8_t IntToUInt8(int a) {
    if (a > 255)
        return 255;
    if (a < 0)
        return 0;
    return static_cast<std::uint8_t>(a);
}

// The grey value of a colour: the rounded mean of its channels. A sum of three bytes is never
// a multiple of 3 plus a half, so rounding (r + g + b) / 3 is (r + g + b + 1) / 3 in integers.
inline std::uint8_t RGBToByteA(int r, int g, int b) {
    const int sum = r + g + b;
    if (sum >= 0 && sum <= 765)
        return static_cast<std::uint8_t>((sum + 1) / 3);
    return IntToUInt8(static_cast<int>(std::lround(sum / 3.0)));
}
