#include "bggenerator/Lighting.h"

#include "bggenerator/LightingDetail.h"
#include "platform/Bitmap.h"

#include <algorithm>
#include <cmath>

namespace {

// The table is indexed by the squared distance, so the square root is only needed for the
// few pixels that take the exact way.
double SquareRoot(double q) {
    return std::sqrt(q);
}

} // namespace

void Ellipse(TBitmap& bitmap, int Brightness, int Width, int Height, int X, int Y, int Angle) {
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
    // Squared distances from here on are beyond pi for sure.
    const float beyond = Pi * 1.0001f;
    const CosineSteps steps(Brightness, beyond * beyond, SquareRoot);
    const int W = bitmap.Width();
    for (int y = 0; y < bitmap.Height(); ++y) {
        // The parts that depend on the row only, in the order the rule adds them.
        const float uRow = static_cast<float>(y) * tx - txY;
        const float wRow = static_cast<float>(y - Y) * sy;
        std::uint8_t* p = bitmap.ScanLine(y);
        for (int x = 0; x < W; ++x, p += 3) {
            const float u = static_cast<float>(x - X) * sx + uRow;
            const float w = (wRow + ty * static_cast<float>(x)) - tyX;
            const float q = u * u + w * w;
            const int n = steps.Step(q);
            if (n != CosineSteps::Exact) {
                AddWhole(p, n);
                continue;
            }
            const float d = std::sqrt(q);
            AddFactor(p, d >= 0.0f && d <= Pi ? std::cos(static_cast<double>(d)) : -1.0,
                      Brightness);
        }
    }
}
