#pragma once
// The row work of the four-corner blend and the hue and saturation change, shared by their
// effects and by the random colour field, which runs both over each row in one pass.
#include "render/EffectArea.h"

#include <cstdint>
#include <vector>

// Four-corner blend over the columns of an area: the corner values times the column weights
// are worked out once; a row multiplies them by its row weights.
class TCornerBlend {
public:
    // Corners in the order top-left, top-right, bottom-left, bottom-right; each R, G, B.
    TCornerBlend(const EffectArea& area, int X, int Y, int W, int H, const std::uint8_t (&rgb)[12]);
    // Writes the blended row `y` (a bitmap row number) to `p`, the area's first pixel.
    void Row(int y, std::uint8_t* p) const;
    // Only the row's bytes from .. to - 1 (counted from the area's first pixel).
    void Row(int y, std::uint8_t* p, int from, int to) const;

private:
    int FY, FH, FBytes;
    std::vector<float> FTopLeft, FTopRight, FBottomLeft, FBottomRight;
};

// Hue turn and saturation scaling of a run of pixels.
class THueSaturation {
public:
    THueSaturation(int Hue, int Saturation);
    // Recolours n pixels (blue, green, red bytes) in place.
    void Row(std::uint8_t* p, int n) const;
    // Pixel by pixel through RGBtoHSL and HSLtoRGB: the plain version, also used when the
    // hue shift is too large for the fast floor.
    void PlainRow(std::uint8_t* p, int n) const;
    // Chunks of pixels with the arithmetic arranged for vector code, on 4 lanes or, where
    // EightLanes() (AVX2), on 8. Hue shifts of 2^20 turns or more need PlainRow.
    void FastRow(std::uint8_t* p, int n, int lanes) const;
    static bool EightLanes();

private:
    float FShift, FFactor;
};
