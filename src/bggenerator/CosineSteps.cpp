#include "bggenerator/CosineSteps.h"

#include "bggenerator/LightingDetail.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int Bins = 1 << 16;
// How far a value must stay from a half: covers rounding the change to single precision,
// the float square root of the ellipse and adding the change to a channel (together below
// 3e-4 even for a brightness of 1000).
constexpr double Margin = 5e-4;

double Factor(double angle) {
    return angle <= static_cast<double>(Pi) ? std::cos(angle) : -1.0;
}

} // namespace

CosineSteps::CosineSteps(int brightness, float limit, double (*toAngle)(double))
    : FLimit(limit), FScale(static_cast<float>(Bins) / limit), FOutside(-brightness),
      FTable(Bins + 4, Exact) {
    const double b = brightness;
    const double width = 1.0 / static_cast<double>(FScale);
    for (int i = 0; i < static_cast<int>(FTable.size()); ++i) {
        // One bin on either side too, in case the index of an argument rounds into its
        // neighbour.
        const double lo = toAngle(std::max(0.0, (i - 1) * width));
        const double hi = toAngle((i + 2) * width);
        double v1 = Factor(lo) * b, v2 = Factor(hi) * b;
        if (hi >= 3.141592653589793) // the cosine turns at pi: its lowest value is inside
            v2 = b > 0 ? std::min(v2, -b) : std::max(v2, -b);
        const double vmin = std::min(v1, v2), vmax = std::max(v1, v2);
        const double k = std::floor(vmin + 0.5);
        if (vmin > k - 0.5 + Margin && vmax < k + 0.5 - Margin)
            FTable[i] = static_cast<std::int16_t>(k);
    }
    // Brightness so large that channel sums lose the margin: every lit pixel the exact way.
    if (std::abs(brightness) > 1000)
        std::fill(FTable.begin(), FTable.end(), Exact);
}
