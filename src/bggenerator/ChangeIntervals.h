#pragma once
// The ellipse and the strip add round(channel + cos(angle) * Brightness) per channel, with
// the cosine in double precision: one library cosine per pixel, far too slow for a large
// picture. But cos * Brightness is monotone in the angle up to pi (and constant beyond), so
// the angles split into intervals over which the result is channel + one whole number,
// separated by narrow zones around the angles where cos * Brightness is near a half. This
// table holds those intervals as ranges of the key each layer computes per pixel (the angle
// itself, or its square), widened so that every float rounding is covered: a pixel whose
// key lies in a whole interval gets exactly what the plain rule gives it; a pixel in a zone
// takes the plain rule.
#include <climits>
#include <cstddef>
#include <limits>
#include <vector>

class ChangeIntervals {
public:
    static constexpr int Exact = INT_MIN;

    // Keys in Low <= key < High get Change (or the plain rule when Change is Exact).
    struct Interval {
        float Low, High;
        int Change;
    };

    // `keyOf(angle, up)`: the key of an angle, rounded up or down to a float; it must grow
    // with the angle.
    ChangeIntervals(int brightness, float (*keyOf)(double angle, bool up));

    // The interval holding `key`. Neighbouring pixels mostly fall into the same or a nearby
    // interval, so the search starts at the one found last.
    Interval Find(float key) const {
        // Mostly the one found last or one of the next two up or down (a zone lies between
        // two whole intervals).
        const int n = static_cast<int>(FUpper.size());
        for (int i = FLast > 1 ? FLast - 2 : 0, end = FLast + 3 < n ? FLast + 3 : n; i < end; ++i)
            if (key >= LowOf(i) && key < FUpper[static_cast<std::size_t>(i)]) {
                FLast = i;
                return {LowOf(i), FUpper[static_cast<std::size_t>(i)],
                        FChange[static_cast<std::size_t>(i)]};
            }
        return Search(key);
    }

private:
    float LowOf(int i) const {
        return i == 0 ? -std::numeric_limits<float>::infinity()
                      : FUpper[static_cast<std::size_t>(i - 1)];
    }
    Interval Search(float key) const;

    std::vector<float> FUpper; // interval i ends at FUpper[i]; the last one at infinity
    std::vector<int> FChange;
    mutable int FLast = 0;
};
