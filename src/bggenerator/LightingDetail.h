#pragma once
// What the ellipse and the strip share: their constants and the way a factor changes a pixel.
#include "bggenerator/CosineSteps.h"
#include "bggenerator/Rounding.h"
#include "render/ByteMath.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

inline constexpr float Pi = 3.1415927f;
inline constexpr float TwoPi = 6.2831855f;
// The single-precision pi widened, as the strip's scale uses it.
inline constexpr double PiDouble = static_cast<double>(Pi);

// The exact rule for one pixel: v = c * Brightness in single precision, added to each
// channel, clamped, rounded half away from zero.
inline void AddFactor(std::uint8_t* p, double c, int brightness) {
    const float v = static_cast<float>(c * brightness);
    p[0] = AddClamped(p[0], v);
    p[1] = AddClamped(p[1], v);
    p[2] = AddClamped(p[2], v);
}

// Adds n to `count` bytes, clamped: a simple loop the compiler can vectorise.
inline void AddToBytes(std::uint8_t* p, int count, int n) {
    if (n == 0)
        return;
    for (int i = 0; i < count; ++i)
        p[i] = static_cast<std::uint8_t>(std::clamp(p[i] + n, 0, 255));
}

// Applies the changes of one row, whose pixels have the arguments `arg`: runs of pixels with
// the same whole-number change at once, and the pixels the table leaves open by the exact
// rule (`exact(x, pixel)`).
template <typename Exact>
void ApplyRuns(std::uint8_t* row, const float* arg, int W, const CosineSteps& steps, Exact exact) {
    for (int x = 0; x < W;) {
        const CosineSteps::Run run = steps.RunOf(arg[x]);
        int end = x + 1;
        while (end < W && run.Holds(arg[end]))
            ++end;
        if (run.N == CosineSteps::Exact) {
            for (int i = x; i < end; ++i)
                exact(i, row + 3 * i);
        } else {
            AddToBytes(row + 3 * x, 3 * (end - x), run.N);
        }
        x = end;
    }
}
