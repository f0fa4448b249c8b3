#include "bggenerator/Lighting.h"

#include "bggenerator/LightingDetail.h"
#include "bggenerator/LightingRows.h"
#include "platform/Bitmap.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace {

// The key of a pixel is |t|: the cosine is even. The same relative slack as the ellipse.
float DistanceKey(double angle, bool up) {
    const double t = angle * (up ? 1.0 + 1e-6 : 1.0 - 1e-6);
    float f = static_cast<float>(t);
    if (up && static_cast<double>(f) < t)
        f = std::nextafter(f, std::numeric_limits<float>::infinity());
    if (!up && static_cast<double>(f) > t)
        f = std::nextafter(f, 0.0f);
    return f;
}

template <bool Wide> void Run(TBitmap& bitmap, int Brightness, int Width, int X, int Y, int Angle) {
    if (Brightness == 0 || bitmap.Empty())
        return;
    Width = std::max(Width, 1);
    const float a = static_cast<float>(-Angle) * Pi / 180.0f;
    const float s = static_cast<float>(PiDouble * std::cos(static_cast<double>(a)) / Width);
    const float m = static_cast<float>(std::tan(-static_cast<double>(a)) * s);
    const float sY = s * static_cast<float>(Y);
    const ChangeIntervals steps(Brightness, DistanceKey);
    const int W = bitmap.Width();
    const F4 sign = Lanes(-0.0f);
    for (int y = 0; y < bitmap.Height(); ++y) {
        const float tRow = static_cast<float>(y) * s - sY;
        const auto t = [&](int x) { return tRow + static_cast<float>(x - X) * m; };
        const auto key = [&](int x) { return std::fabs(t(x)); };
        const auto key4 = [&](int x) {
            const F4 v = Lanes(tRow) + Columns(x - X) * Lanes(m);
            return std::bit_cast<F4>(std::bit_cast<I4>(v) & ~std::bit_cast<I4>(sign));
        };
        const auto plain = [&](std::uint8_t* p, int x) {
            const float v = t(x);
            AddFactor(p, v >= -Pi && v <= Pi ? std::cos(static_cast<double>(v)) : -1.0, Brightness);
        };
        LightRow<Wide>(bitmap.ScanLine(y), W, steps, key, key4, plain);
    }
}

} // namespace

void StripRuns(bool wide, TBitmap& bitmap, int Brightness, int Width, int X, int Y, int Angle) {
    if (wide)
        Run<true>(bitmap, Brightness, Width, X, Y, Angle);
    else
        Run<false>(bitmap, Brightness, Width, X, Y, Angle);
}

void Strip(TBitmap& bitmap, int Brightness, int Width, int X, int Y, int Angle) {
    StripRuns(true, bitmap, Brightness, Width, X, Y, Angle);
}
