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
inline std::uint8_t FloatToByte(float x) {
    if (x > 255.0f)
        return 255;
    if (!(x >= 0.0f))
        return 0;
    // lround is exact; adding 0.5f could round 0.49999997f up.
    return static_cast<std::uint8_t>(std::lround(x));
}

inline std::uint8_t IntToUInt8(int a) {
    if (a > 255)
        return 255;
    if (a < 0)
        return 0;
    return static_cast<std::uint8_t>(a);
}

// The grey value of a colour: the rounded mean of its channels.
inline std::uint8_t RGBToByteA(int r, int g, int b) {
    return IntToUInt8(static_cast<int>(std::lround((r + g + b) / 3.0)));
}
