#pragma once
// The ellipse and the strip add round(channel + cos(angle) * Brightness) per channel, with
// the cosine in double precision: one library cosine per pixel, far too slow for a large
// picture. But away from the few angles where cos * Brightness lies near a half, the result
// is just channel + the nearest whole number of cos * Brightness, which is the same over a
// whole range of angles. This table gives that whole number for small ranges of the
// pixel's argument, or says that the range holds such an angle and the pixel must take the
// exact way. The results stay those of the exact rule, bit for bit.
#include <cstdint>
#include <limits>
#include <vector>

class CosineSteps {
public:
    static constexpr std::int16_t Exact = std::numeric_limits<std::int16_t>::min();

    // `limit`: arguments at or above it are beyond the lit area (factor -1). `toAngle` turns
    // an argument into the angle; it must grow with the argument.
    CosineSteps(int brightness, float limit, double (*toAngle)(double));

    // The whole-number change for argument a >= 0, or Exact.
    int Step(float a) const {
        if (a >= FLimit)
            return FOutside;
        return FTable[static_cast<int>(a * FScale)];
    }

private:
    float FLimit, FScale;
    int FOutside;
    std::vector<std::int16_t> FTable;
};
