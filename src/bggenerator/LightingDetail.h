#pragma once
// What the ellipse and the strip share: their constants and the way a factor changes a pixel.
#include "bggenerator/Rounding.h"
#include "render/ByteMath.h"

#include <cmath>
#include <cstdint>

inline constexpr float Pi = 3.1415927f;
inline constexpr float TwoPi = 6.2831855f;
// The single-precision pi widened, as the strip's scale uses it.
inline constexpr double PiDouble = static_cast<double>(Pi);

// The exact rule for one pixel: v = c * Brightness in single precision, added to each
// channel, clamped, rounded half away from zero.
inline void AddFactor(std::uint8_t* p, double c, int brightness) {
    const float v = static_cast<float>(c * brightness);
    p[0] = AddClamped(p[0], v);
    p[1] = AddClamped(p[1], v);
    p[2] = AddClamped(p[2], v);
}

class TBitmap;

// The ways the layers can work, each giving the same bytes: the plain run search and
// addition on one thread (kept to test the others against); the four-key run search and wide
// addition; eight pixels at a time with their changes worked out directly, where the
// processor has eight lanes (LightingEightLanes()). Both fast ways share a large picture with
// a second thread.
enum class LightingWay { Plain, Runs, EightLanes };

bool LightingEightLanes();

void EllipseBy(LightingWay way, TBitmap& bitmap, int Brightness, int Width, int Height, int X,
               int Y, int Angle);
void StripBy(LightingWay way, TBitmap& bitmap, int Brightness, int Width, int X, int Y, int Angle);
