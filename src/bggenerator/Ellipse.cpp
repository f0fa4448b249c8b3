#include "bggenerator/Lighting.h"

#include "bggenerator/LightingDetail.h"
#include "bggenerator/LightingRows.h"
#include "platform/Bitmap.h"
#include "render/EffectRows.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The key of a pixel is its squared distance q = u^2 + w^2; the rule takes the float square
// root of it. A relative slack of 1e-6 on the distance covers that root and the float sums
// of the key by far.
float SquaredKey(double angle, bool up) {
    const double d = angle * (up ? 1.0 + 1e-6 : 1.0 - 1e-6);
    const double q = d * d;
    float f = static_cast<float>(q);
    if (up && static_cast<double>(f) < q)
        f = std::nextafter(f, std::numeric_limits<float>::infinity());
    if (!up && static_cast<double>(f) > q)
        f = std::nextafter(f, 0.0f);
    return f;
}

template <bool Wide>
void Run(TBitmap& bitmap, int Brightness, int Width, int Height, int X, int Y, int Angle) {
    if (Brightness == 0 || bitmap.Empty())
        return;
    Width = std::max(Width, 1);
    Height = std::max(Height, 1);
    const float a = static_cast<float>(-Angle) * Pi / 180.0f;
    const float sx =
        static_cast<float>(static_cast<double>(TwoPi / Width) * std::cos(static_cast<double>(a)));
    const float sy =
        static_cast<float>(static_cast<double>(TwoPi / Height) * std::cos(static_cast<double>(a)));
    const float tx = static_cast<float>(std::tan(static_cast<double>(a)) * sx);
    const float ty = static_cast<float>(std::tan(-static_cast<double>(a)) * sy);
    const float txY = tx * static_cast<float>(Y);
    const float tyX = ty * static_cast<float>(X);
    const ChangeIntervals steps(Brightness, SquaredKey);
    const int W = bitmap.Width();
    const PixelRows rows(bitmap);
    // Rows are independent: a large picture is shared with a second thread, each band with
    // a table of its own (its search starts where its last one ended).
    const auto band = [&](int first, int last) {
        const ChangeIntervals own = steps;
        for (int y = first; y < last; ++y) {
            // The parts that depend on the row only, in the order the rule adds them.
            const float uRow = static_cast<float>(y) * tx - txY;
            const float wRow = static_cast<float>(y - Y) * sy;
            const auto key = [&](int x) {
                const float u = static_cast<float>(x - X) * sx + uRow;
                const float w = (wRow + ty * static_cast<float>(x)) - tyX;
                return u * u + w * w;
            };
            const auto key4 = [&](int x) {
                const F4 u = Columns(x - X) * Lanes(sx) + Lanes(uRow);
                const F4 w = (Lanes(wRow) + Lanes(ty) * Columns(x)) - Lanes(tyX);
                return u * u + w * w;
            };
            const auto plain = [&](std::uint8_t* p, int x) {
                const float d = std::sqrt(key(x));
                AddFactor(p, d >= 0.0f && d <= Pi ? std::cos(static_cast<double>(d)) : -1.0,
                          Brightness);
            };
            LightRow<Wide>(rows[y], W, own, key, key4, plain);
        }
    };
    LightBands<Wide>(bitmap.Height(), W, band);
}

} // namespace

void EllipseRuns(bool wide, TBitmap& bitmap, int Brightness, int Width, int Height, int X, int Y,
                 int Angle) {
    if (wide)
        Run<true>(bitmap, Brightness, Width, Height, X, Y, Angle);
    else
        Run<false>(bitmap, Brightness, Width, Height, X, Y, Angle);
}

void Ellipse(TBitmap& bitmap, int Brightness, int Width, int Height, int X, int Y, int Angle) {
    EllipseRuns(true, bitmap, Brightness, Width, Height, X, Y, Angle);
}
