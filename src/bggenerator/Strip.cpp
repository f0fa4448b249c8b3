#include "bggenerator/Lighting.h"

#include "bggenerator/LightingDetail.h"
#include "platform/Bitmap.h"

#include <algorithm>
#include <cmath>

namespace {

double Same(double t) {
    return t;
}

} // namespace

void Strip(TBitmap& bitmap, int Brightness, int Width, int X, int Y, int Angle) {
    if (Brightness == 0 || bitmap.Empty())
        return;
    Width = std::max(Width, 1);
    const float a = static_cast<float>(-Angle) * Pi / 180.0f;
    const float s = static_cast<float>(PiDouble * std::cos(static_cast<double>(a)) / Width);
    const float m = static_cast<float>(std::tan(-static_cast<double>(a)) * s);
    const float sY = s * static_cast<float>(Y);
    // The cosine is even: the table takes the distance without its sign.
    const CosineSteps steps(Brightness, Pi * 1.0001f, Same);
    const int W = bitmap.Width();
    for (int y = 0; y < bitmap.Height(); ++y) {
        const float tRow = static_cast<float>(y) * s - sY;
        std::uint8_t* p = bitmap.ScanLine(y);
        for (int x = 0; x < W; ++x, p += 3) {
            const float t = tRow + static_cast<float>(x - X) * m;
            const int n = steps.Step(std::fabs(t));
            if (n != CosineSteps::Exact) {
                AddWhole(p, n);
                continue;
            }
            AddFactor(p, t >= -Pi && t <= Pi ? std::cos(static_cast<double>(t)) : -1.0, Brightness);
        }
    }
}
