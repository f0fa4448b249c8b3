#include "bggenerator/ChangeIntervals.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// How far cos * Brightness must stay from a half: covers rounding the change to single
// precision and adding it to a channel (together below 3e-4 for a brightness up to 1000).
constexpr double Margin = 5e-4;
// Extra room around each zone for the library's arc cosine.
constexpr double AngleSlack = 1e-9;
constexpr float Infinity = std::numeric_limits<float>::infinity();

} // namespace

ChangeIntervals::ChangeIntervals(int brightness, float (*keyOf)(double angle, bool up)) {
    const int b = std::abs(brightness);
    // So large that channel sums lose the margin: every pixel the plain way.
    if (b > 1000) {
        FUpper = {Infinity};
        FChange = {Exact};
        return;
    }
    const int sign = brightness > 0 ? 1 : -1;
    const auto add = [this](float upper, int change) {
        if (!FUpper.empty() && !(upper > FUpper.back()))
            return; // empty: an earlier zone reaches past it
        if (!FChange.empty() && FChange.back() == change)
            FUpper.back() = upper;
        else {
            FUpper.push_back(upper);
            FChange.push_back(change);
        }
    };
    // cos * b falls from b to -b; rounding halves away from zero is symmetric, so a negative
    // brightness has the same zones with the changes negated.
    for (int whole = b; whole > -b; --whole) {
        const double half = whole - 0.5;
        const double lo = std::acos(std::clamp((half + Margin) / b, -1.0, 1.0)) - AngleSlack;
        const double hi = std::acos(std::clamp((half - Margin) / b, -1.0, 1.0)) + AngleSlack;
        add(keyOf(std::max(lo, 0.0), false), sign * whole);
        add(keyOf(hi, true), Exact);
    }
    add(Infinity, -sign * b);
}

ChangeIntervals::Interval ChangeIntervals::Search(float key) const {
    const int n = static_cast<int>(FUpper.size());
    const int i =
        static_cast<int>(std::upper_bound(FUpper.begin(), FUpper.end(), key) - FUpper.begin());
    if (i >= n || !(key >= LowOf(i))) // not a number
        return {key, key, Exact};
    FLast = i;
    return {LowOf(i), FUpper[static_cast<std::size_t>(i)], FChange[static_cast<std::size_t>(i)]};
}
