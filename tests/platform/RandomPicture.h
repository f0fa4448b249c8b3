#pragma once
// Random pictures for comparing fast pixel code with its plain version.
#include "platform/Bitmap.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

// Noise over the full range, over a narrow band, from a small palette (so that equal
// colours and the key colour repeat), or one flat colour: the cases where shortcuts go wrong.
inline TBitmap RandomPicture(std::mt19937& rng, int w, int h, TColor key = clFuchsia) {
    TBitmap bmp(w, h);
    const int kind = static_cast<int>(rng() % 4);
    const int lo = static_cast<int>(rng() % 256);
    const int band = 1 + static_cast<int>(rng() % 24);
    const TColor palette[] = {key, static_cast<TColor>(rng() & 0xFFFFFF),
                              static_cast<TColor>(rng() & 0xFFFFFF), key ^ 0x000100,
                              static_cast<TColor>(rng() & 0xFFFFFF)};
    const TColor flat = static_cast<TColor>(rng() & 0xFFFFFF);
    for (int y = 0; y < h; ++y) {
        std::uint8_t* p = bmp.ScanLine(y);
        for (int x = 0; x < w; ++x, p += 3) {
            TColor c = flat;
            if (kind == 0)
                c = static_cast<TColor>(rng() & 0xFFFFFF);
            else if (kind == 1)
                c = RGB(std::min(255, lo + static_cast<int>(rng() % band)),
                        std::min(255, lo + static_cast<int>(rng() % band)),
                        std::min(255, lo + static_cast<int>(rng() % band)));
            else if (kind == 2)
                c = palette[rng() % 5];
            p[0] = static_cast<std::uint8_t>(GetBValue(c));
            p[1] = static_cast<std::uint8_t>(GetGValue(c));
            p[2] = static_cast<std::uint8_t>(GetRValue(c));
        }
    }
    return bmp;
}

// An odd size: mostly small, sometimes large enough for the work to be split over threads.
inline int RandomSide(std::mt19937& rng, int small, int large) {
    return rng() % 5 == 0 ? large + static_cast<int>(rng() % 97)
                          : 1 + static_cast<int>(rng() % small);
}

// The first differing pixel as text, or "" when both are the same.
inline std::string FirstDifference(const TBitmap& a, const TBitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return "sizes differ";
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y))
                return "pixel " + std::to_string(x) + "," + std::to_string(y) + ": " +
                       std::to_string(a.Pixel(x, y)) + " vs " + std::to_string(b.Pixel(x, y));
    return "";
}
