#include "bggenerator/CosineSteps.h"

#include "bggenerator/LightingDetail.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int Bins = 1 << 16;
// How far a value must stay from a half: covers rounding the change to single precision,
// the float square root of the ellipse and adding the change to a channel (each below
// 3e-4 even for a brightness of 1000).
constexpr double Margin = 5e-4;

double Factor(double angle) {
    return angle <= static_cast<double>(Pi) ? std::cos(angle) : -1.0;
}

// The whole number for an argument range whose angles run from lo to hi (factors flo and
// fhi), or Exact when a value near a half may lie inside.
int RangeStep(double hi, double flo, double fhi, double b) {
    double v1 = flo * b, v2 = fhi * b;
    if (hi >= 3.141592653589793) // the cosine turns at pi: its lowest value is inside
        v2 = b > 0 ? std::min(v2, -b) : std::max(v2, -b);
    const double vmin = std::min(v1, v2), vmax = std::max(v1, v2);
    const double k = std::floor(vmin + 0.5);
    if (vmin > k - 0.5 + Margin && vmax < k + 0.5 - Margin)
        return static_cast<int>(k);
    return CosineSteps::Exact;
}

// The largest float not above v, and the smallest not below it.
float FloatDown(double v) {
    const auto f = static_cast<float>(v);
    return static_cast<double>(f) > v ? std::nextafter(f, -1.0f) : f;
}
float FloatUp(double v) {
    const auto f = static_cast<float>(v);
    return static_cast<double>(f) < v ? std::nextafter(f, 2.0f * f + 1.0f) : f;
}

} // namespace

CosineSteps::CosineSteps(int brightness, float limit, double (*toAngle)(double))
    : FLimit(limit),
      FWidth(static_cast<double>(limit) / Bins), FOutside{limit,
                                                          std::numeric_limits<float>::infinity(),
                                                          -brightness},
      FGroupOf(Bins) {
    // Brightness so large that channel sums lose the margin: every pixel the exact way.
    const bool exactOnly = std::abs(brightness) > 1000;
    if (exactOnly)
        FOutside.N = Exact;
    // The angle and the factor at every bin boundary, once.
    std::vector<double> angle(Bins + 3), factor(Bins + 3);
    for (int k = 0; k < Bins + 3; ++k) {
        angle[k] = toAngle(k * FWidth);
        factor[k] = Factor(angle[k]);
    }
    // Bin i is widened by a neighbour on either side, for rounding in the argument.
    std::vector<int> step(Bins);
    for (int i = 0; i < Bins; ++i) {
        const int lo = std::max(i - 1, 0), hi = i + 2;
        step[i] = exactOnly ? Exact : RangeStep(angle[hi], factor[lo], factor[hi], brightness);
    }
    for (int i = 0; i < Bins;) {
        int j = i + 1;
        while (j < Bins && step[j] == step[i])
            ++j;
        Group g;
        g.Lo = i * FWidth;
        g.Hi = j == Bins ? FLimit : j * FWidth;
        // Every float from Inner.Lo on is at least Lo; every float below Inner.Hi is below Hi.
        g.Inner = Run{FloatUp(g.Lo), FloatDown(g.Hi), step[i]};
        std::fill(FGroupOf.begin() + i, FGroupOf.begin() + j, static_cast<int>(FGroups.size()));
        FGroups.push_back(g);
        i = j;
    }
}

CosineSteps::Run CosineSteps::RunOf(float a) const {
    const double d = a;
    if (d >= FLimit)
        return FOutside;
    int i = std::clamp(static_cast<int>(a * FScale), 0, Bins - 1);
    int g = FGroupOf[i];
    // The index may land a bin off at a group's edge.
    while (d < FGroups[g].Lo && g > 0)
        --g;
    while (d >= FGroups[g].Hi && g + 1 < static_cast<int>(FGroups.size()))
        ++g;
    Run run = FGroups[g].Inner;
    // `a` belongs to the group: it may be the one float between the float bound and Hi.
    if (!(a < run.Hi))
        run.Hi = std::nextafter(a, std::numeric_limits<float>::infinity());
    return run;
}
