#include "bggenerator/Lighting.h"

#include "bggenerator/LightingDetail.h"
#include "bggenerator/Parallel.h"
#include "platform/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <vector>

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
    const std::vector<std::uint8_t*> rows = RowPointers(bitmap);
    ForRows(bitmap.Height(), [&](int first, int last) {
        std::vector<float> t(W), distance(W);
        for (int y = first; y < last; ++y) {
            const float tRow = static_cast<float>(y) * s - sY;
            for (int x = 0; x < W; ++x) {
                t[x] = tRow + static_cast<float>(x - X) * m;
                distance[x] = std::fabs(t[x]);
            }
            ApplyRuns(rows[y], distance.data(), W, steps, [&](int x, std::uint8_t* p) {
                AddFactor(p, t[x] >= -Pi && t[x] <= Pi ? std::cos(static_cast<double>(t[x])) : -1.0,
                          Brightness);
            });
        }
    });
}
