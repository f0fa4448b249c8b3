#pragma once
// Rounding as the generator's layers define it: to the nearest integer, halves away from
// zero. Written out because std::lround is a library call in the pixel loops.
#include <cstdint>

// |q| < 2^31. q - t is exact, so no value just below a half is pushed over it. Written
// without branches so that loops over it can be vectorised.
inline int RoundHalfAway(float q) {
    const int t = static_cast<int>(q);
    const float f = q - static_cast<float>(t);
    return t + static_cast<int>(f >= 0.5f) - static_cast<int>(f <= -0.5f);
}

// A channel plus a float change: 255 above 255, 0 below 0, otherwise rounded.
inline std::uint8_t AddClamped(std::uint8_t channel, float v) {
    const float s = static_cast<float>(channel) + v;
    if (s > 255.0f)
        return 255;
    if (s < 0.0f)
        return 0;
    return static_cast<std::uint8_t>(RoundHalfAway(s));
}
