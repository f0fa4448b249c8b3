#pragma once
// The ellipse and the strip add round(channel + cos(angle) * Brightness) per channel, with
// the cosine in double precision: one library cosine per pixel, far too slow for a large
// picture. But away from the few angles where cos * Brightness lies near a half, the result
// is just channel + the nearest whole number of cos * Brightness, which is the same over a
// whole range of angles. This table splits the pixel's argument into runs over which that
// whole number stays the same, or over which the pixel must take the exact way because such
// an angle lies near. The results stay those of the exact rule, bit for bit.
#include <cstdint>
#include <limits>
#include <vector>

class CosineSteps {
public:
    static constexpr int Exact = std::numeric_limits<int>::min();

    // Arguments lo <= a < hi all take the change N (or Exact).
    struct Run {
        float Lo, Hi;
        int N;
        bool Holds(float a) const { return a >= Lo && a < Hi; }
    };

    // `limit`: arguments at or above it are beyond the lit area (factor -1). `toAngle` turns
    // an argument into the angle; it must grow with the argument.
    CosineSteps(int brightness, float limit, double (*toAngle)(double));

    // The run that holds argument a >= 0.
    Run RunOf(float a) const;

private:
    struct Group {
        double Lo, Hi;
        Run Inner; // float bounds inside Lo..Hi
    };

    double FLimit, FWidth;
    float FScale;
    Run FOutside;
    std::vector<int> FGroupOf; // per bin
    std::vector<Group> FGroups;
};
