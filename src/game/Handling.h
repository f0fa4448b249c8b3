#pragma once
// How held keys act: the delay before a held shift repeats, the repeat interval and the
// fast-fall interval. The defaults are the intervals of the rules; a repeat of 0 ms sends the
// figure to the wall at once.
#include "game/GameFacts.h"

struct THandling {
    int ShiftDelay = ShiftRepeatInterval;
    int ShiftRepeat = ShiftRepeatInterval;
    int FallFast = FastFallInterval;

    bool operator==(const THandling&) const = default;
};

// The ranges a player may set, in ms. A timer needs a period, so fast fall starts at 1 ms.
constexpr int MinShiftDelay = 0;
constexpr int MaxShiftDelay = 300;
constexpr int MinShiftRepeat = 0;
constexpr int MaxShiftRepeat = 300;
constexpr int MinFallFast = 1;
constexpr int MaxFallFast = 300;

// The values brought into their ranges.
THandling ClampedHandling(THandling handling);

// The three values in one number (nine bits each), as a recording keeps them; unpacking gives
// nothing for a number that holds a value out of its range.
int PackedHandling(const THandling& handling);
bool UnpackHandling(long long packed, THandling& handling);
