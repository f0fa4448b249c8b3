#include "game/Handling.h"

#include <algorithm>

THandling ClampedHandling(THandling handling) {
    handling.ShiftDelay = std::clamp(handling.ShiftDelay, MinShiftDelay, MaxShiftDelay);
    handling.ShiftRepeat = std::clamp(handling.ShiftRepeat, MinShiftRepeat, MaxShiftRepeat);
    handling.FallFast = std::clamp(handling.FallFast, MinFallFast, MaxFallFast);
    return handling;
}
