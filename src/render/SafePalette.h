#pragma once
// Cell colours that stay apart for players with a colour-vision deficiency: the Okabe-Ito
// colours, each nudged a little so that no two come closer than a CIEDE2000 distance of 13
// under simulated protanopia, deuteranopia or tritanopia, and white. With them a game draws
// from these eight colours only, so any two figures on the field differ.
#include "render/CellStyles.h"

#include <array>

constexpr int SafeColorCount = 8;

constexpr std::array<TBaseColor, SafeColorCount> SafeColorA = {{
    {230, 159, 0},   // orange
    {86, 180, 249},  // sky blue
    {8, 158, 107},   // bluish green
    {255, 236, 82},  // yellow
    {0, 106, 178},   // blue
    {213, 86, 0},    // vermilion
    {188, 121, 167}, // reddish purple
    {255, 255, 255}, // white
}};
