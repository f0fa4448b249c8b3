#include "platform/Random.h"
#include "render/BitmapEffects.h"

#include <algorithm>
#include <array>
#include <cstdint>

void SetGenerator(TBitmap& bitmap, int X, int Y, int W, int H) {
    // Redraw all twelve until the corners span the full range: some byte 0 and some 255.
    std::array<std::uint8_t, 12> b{};
    do {
        for (std::uint8_t& v : b)
            v = static_cast<std::uint8_t>(Random(256));
    } while (std::find(b.begin(), b.end(), 0) == b.end() ||
             std::find(b.begin(), b.end(), 255) == b.end());
    SetGradient4(bitmap, X, Y, W, H, b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9],
                 b[10], b[11]);
    const int hue = Random(360);
    const int saturation = Random(20);
    SetHSL(bitmap, X, Y, W, H, hue, saturation);
}
