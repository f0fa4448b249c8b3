/*
 * Keeps the three handling values within their ranges and converts them to and from one packed
 * number.
 */
#include "game/Handling.h"

#include <algorithm>

THandling ClampedHandling(THandling handling) {
    handling.ShiftDelay = std::clamp(handling.ShiftDelay, MinShiftDelay, MaxShiftDelay);
    handling.ShiftRepeat = std::clamp(handling.ShiftRepeat, MinShiftRepeat, MaxShiftRepeat);
    handling.FallFast = std::clamp(handling.FallFast, MinFallFast, MaxFallFast);
    return handling;
}

int PackedHandling(const THandling& handling) {
    // Nine bits hold up to 511, enough for the 300 ms limits; a larger or negative value would
    // spill into its neighbours, so clamp before packing.
    return handling.ShiftDelay | (handling.ShiftRepeat << 9) | (handling.FallFast << 18);
}

bool UnpackHandling(long long packed, THandling& handling) {
    if (packed < 0 || packed >= (1ll << 27))
        return false;
    const THandling unpacked{static_cast<int>(packed & 511), static_cast<int>((packed >> 9) & 511),
                             static_cast<int>(packed >> 18)};
    // A field that clamping would change, such as a fast fall of 0, refuses the whole number and
    // leaves the caller's handling as it was.
    if (!(ClampedHandling(unpacked) == unpacked))
        return false;
    handling = unpacked;
    return true;
}
